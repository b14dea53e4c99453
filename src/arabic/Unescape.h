#pragma once
// The unescape of regular-expression texts: backslash sequences become the characters they stand
// for. Recognised: \a \b \t \n \v \f \r \e; \0 to \7 starting up to three octal digits (the value
// taken modulo 256); \xHH and \uHHHH with exactly that many hex digits (a surrogate pair written
// as two \u sequences is one character); \cX for the control character of the letter X (or of @
// [ \ ] ^ _); and a backslash before ASCII punctuation or a space stands for that character.
//
// Where the regular-expression rules would reject the whole text (a backslash before a letter,
// digit or underscore that names no escape, too few hex digits, a lone surrogate, a backslash at
// the end), only that sequence is kept as written and the rest is still unescaped. A backslash
// before a non-ASCII character is kept too: for letters the rules reject it, and keeping it for
// the rest loses nothing of the text.

#include <string>
#include <string_view>

namespace arabic {

std::string regexUnescape(std::string_view text);

}  // namespace arabic
