#include "arabic/Words.h"

#include <algorithm>

namespace arabic {

// Reversed byte for byte, the text holds the words in the opposite order, each spelled backwards;
// each word reversed again reads as it did. No word is copied out on its own, which for a long
// paragraph was a string for every word.
std::string reverseWords(std::string_view line) {
  std::string reversed(line.rbegin(), line.rend());
  for (auto word = reversed.begin(); word != reversed.end();) {
    auto end = std::find(word, reversed.end(), ' ');
    std::reverse(word, end);
    word = end == reversed.end() ? end : end + 1;
  }
  return reversed;
}

std::vector<std::string> paragraphs(std::string_view text) {
  std::vector<std::string> lines;
  auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
  for (auto start = text.begin();;) {
    auto at = std::find_if(start, text.end(), isBreak);
    lines.emplace_back(start, at);
    if (at == text.end()) break;
    start =
        at + (std::string_view(at, static_cast<std::size_t>(text.end() - at)).starts_with("\r\n")
                  ? 2
                  : 1);
  }
  return lines;
}

}  // namespace arabic
