#pragma once
// Text rules of lesson data files: the cleaning of every value read, the blank-free test for the
// "no text" keyword, answer parts, and the unescaping of backslash sequences in shown texts.

#include <optional>
#include <string>
#include <string_view>

namespace lessons {

// Runs of two or more blanks become one, tabs go, then leading and trailing blanks go. Line
// breaks and other white space stay. Collapsing comes first, so "a \t b" keeps two blanks.
std::string removeExtraSpaces(std::string_view text);

// The text with every blank removed: "NULL TEXT" is "NULLTEXT".
std::string withoutBlanks(std::string_view text);

// Decodes the backslash sequences of regular-expression escaping (arabic::unescape). Nothing when
// any sequence is rejected, so that the screen shows such a text as written.
std::optional<std::string> regexUnescape(std::string_view text);

// A part number of a shuffled order ("2"); -1 when the entry does not start with one.
int parsedIndex(std::string_view entry);

}  // namespace lessons
