#pragma once
// UTF-8: code point counts, decoding and encoding. The one decoder of the app: every text read
// from a file, the network or the keyboard is decoded here.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Decodes the code point that starts at byte i of the text and moves i past it, as utf8Decode
// does for each code point in turn; i must be before the end.
char32_t utf8DecodeAt(std::string_view utf8, std::size_t& i);
// The number of code points utf8Decode gives.
std::size_t utf8Length(std::string_view utf8);
// Decodes to code points. Ill-formed sequences (overlong forms, surrogates, values beyond
// U+10FFFF, stray or missing continuation bytes) become U+FFFD.
std::u32string utf8Decode(std::string_view utf8);
std::string utf8Encode(std::u32string_view codePoints);
// Whether the bytes are well-formed UTF-8 throughout (an encoded U+FFFD is well-formed).
bool utf8Valid(std::string_view utf8);

}  // namespace engine
