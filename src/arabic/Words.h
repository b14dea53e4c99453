#pragma once
// Word and line pieces of a text. Words are split and joined at single spaces with the engine's
// text::splitAt and text::join, so a split followed by a join keeps every space where it was.

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Split.h"

namespace arabic {

using text::join;
using text::splitAt;

// The words of one line in the opposite order, each word's letters untouched.
std::string reverseWords(std::string_view line);

// The lines of a text, cut at "\r\n", "\n" or "\r" (the breaks themselves are dropped).
std::vector<std::string> paragraphs(std::string_view text);

}  // namespace arabic
