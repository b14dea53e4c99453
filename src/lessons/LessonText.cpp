/*
 * Cleans and reads strings from lesson data by plain scans, each function working on its argument
 * alone and returning a new value.
 */
#include "lessons/LessonText.h"

#include <charconv>

#include "arabic/Unescape.h"

namespace lessons {
std::string removeExtraSpaces(std::string_view text) {
  // One pass, linear in the text: a run of blanks keeps its first blank.
  std::string out;
  out.reserve(text.size());
  for (std::size_t k = 0; k < text.size(); ++k)
    if (text[k] != ' ' || k == 0 || text[k - 1] != ' ') out += text[k];
  std::erase(out, '\t');
  const auto first = out.find_first_not_of(' ');
  // A text of blanks alone ends here; substr would throw if given npos as its start.
  if (first == std::string::npos) return {};
  const auto last = out.find_last_not_of(' ');
  return out.substr(first, last - first + 1);
}

std::string withoutBlanks(std::string_view text) {
  std::string out(text);
  std::erase(out, ' ');
  return out;
}

std::optional<std::string> regexUnescape(std::string_view text) {
  arabic::Unescaped unescaped = arabic::unescape(text);
  if (unescaped.rejected) return std::nullopt;
  return std::move(unescaped.text);
}

int parsedIndex(std::string_view entry) {
  // from_chars leaves value untouched when no number is read or it overflows, so -1 survives; "2x"
  // gives 2.
  int value = -1;
  std::from_chars(entry.data(), entry.data() + entry.size(), value);
  return value;
}

}  // namespace lessons
