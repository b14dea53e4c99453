#pragma once
// UTF-8: code point counts, decoding and encoding. The one decoder of the app: every text read
// from a file, the network or the keyboard is decoded here.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Decodes the code point that starts at byte i of the text and moves i past it, as utf8Decode
// does for each code point in turn; i must be before the end. Inline, since every loop over the
// characters of a text calls it once a character.
// A sequence that is complete but names no character (an overlong form, a surrogate, a value
// beyond U+10FFFF) is one U+FFFD; a byte that starts no complete sequence is one U+FFFD and
// decoding goes on at the next byte.
inline char32_t utf8DecodeAt(std::string_view s, std::size_t& i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  std::size_t extra = c < 0x80           ? 0
                      : (c >> 5) == 0x6  ? 1
                      : (c >> 4) == 0xE  ? 2
                      : (c >> 3) == 0x1E ? 3
                                         : 4;
  char32_t cp = c & (0x7F >> extra);
  bool complete = extra < 4 && i + extra < s.size();
  for (std::size_t k = 1; complete && k <= extra; ++k) {
    complete = (byte(i + k) & 0xC0) == 0x80;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (!complete) {
    ++i;
    return U'\uFFFD';
  }
  i += extra + 1;
  // The smallest value each length may carry: "\xC0\xAF" is an overlong "/".
  static constexpr char32_t shortest[] = {0, 0x80, 0x800, 0x10000};
  if (cp < shortest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return U'\uFFFD';
  return cp;
}

// The number of code points utf8Decode gives.
std::size_t utf8Length(std::string_view utf8);
// Decodes to code points. Ill-formed sequences (overlong forms, surrogates, values beyond
// U+10FFFF, stray or missing continuation bytes) become U+FFFD.
std::u32string utf8Decode(std::string_view utf8);
std::string utf8Encode(std::u32string_view codePoints);
// Whether the bytes are well-formed UTF-8 throughout (an encoded U+FFFD is well-formed).
bool utf8Valid(std::string_view utf8);

}  // namespace engine
