#pragma once
// The unescape of regular-expression texts: backslash sequences become the characters they stand
// for. Recognised: \a \b \t \n \v \f \r \e; \0 to \7 starting up to three octal digits (the value
// taken modulo 256); \xHH and \uHHHH with exactly that many hex digits (a surrogate pair written
// as two \u sequences is one character); \cX for the control character of the letter X (or of @
// [ \ ] ^ _); and a backslash before ASCII punctuation or a space stands for that character.
//
// The regular-expression rules reject a backslash before a letter, digit or underscore that names
// no escape, too few hex digits, a lone surrogate and a backslash at the end. A backslash before
// a non-ASCII character is rejected too: for letters the rules reject it, and keeping it as
// written loses nothing of the text.

#include <string>
#include <string_view>

namespace arabic {

struct Unescaped {
  // Every accepted sequence decoded, every rejected one kept as written.
  std::string text;
  // Some sequence was rejected; callers that follow the rules strictly show the text as written.
  bool rejected = false;
};

Unescaped unescape(std::string_view text);

// The layout's rule: only a rejected sequence is kept as written, the rest is still unescaped.
std::string regexUnescape(std::string_view text);

}  // namespace arabic
