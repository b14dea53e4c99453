#include "arabic/Words.h"

#include <algorithm>

namespace arabic {

std::string reverseWords(std::string_view line) {
  std::vector<std::string> words = splitAt(line, " ");
  std::reverse(words.begin(), words.end());
  return join(words, " ");
}

std::vector<std::string> paragraphs(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at = text.find_first_of("\r\n"); at != std::string_view::npos;
       at = text.find_first_of("\r\n", start)) {
    lines.emplace_back(text.substr(start, at - start));
    start = at + (text.compare(at, 2, "\r\n") == 0 ? 2 : 1);
  }
  lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace arabic
