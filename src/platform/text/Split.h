#pragma once
// Pieces of a text between separators. Splitting keeps empty pieces (two separators in a row give
// an empty piece between them, a text without the separator is one piece) and joining puts one
// separator between pieces, so a split followed by a join gives the text back unchanged.

#include <string>
#include <string_view>
#include <vector>

namespace text {

std::vector<std::string> splitAt(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

}  // namespace text
