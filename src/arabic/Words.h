#pragma once
// Word and line pieces of a text. Splitting keeps empty pieces (two spaces in a row give an empty
// word between them) and joining puts one separator between pieces, so a split followed by a join
// gives the text back with every space where it was.

#include <string>
#include <string_view>
#include <vector>

namespace arabic {

std::vector<std::string> splitAt(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

// The words of one line in the opposite order, each word's letters untouched.
std::string reverseWords(std::string_view line);

// The lines of a text, cut at "\r\n", "\n" or "\r" (the breaks themselves are dropped).
std::vector<std::string> paragraphs(std::string_view text);

}  // namespace arabic
