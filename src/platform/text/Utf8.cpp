#include "platform/text/Utf8.h"

namespace engine {

// A sequence that is complete but names no character (an overlong form, a surrogate, a value
// beyond U+10FFFF) is one U+FFFD; a byte that starts no complete sequence is one U+FFFD and
// decoding goes on at the next byte.
char32_t utf8DecodeAt(std::string_view s, std::size_t& i) {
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

std::size_t utf8Length(std::string_view utf8) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size(); ++n) utf8DecodeAt(utf8, i);
  return n;
}

std::u32string utf8Decode(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) out.push_back(utf8DecodeAt(utf8, i));
  return out;
}

bool utf8Valid(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t at = i;
    if (utf8DecodeAt(utf8, i) == U'\uFFFD' && utf8.substr(at, i - at) != "\xEF\xBF\xBD")
      return false;
  }
  return true;
}

std::string utf8Encode(std::u32string_view cps) {
  std::string out;
  out.reserve(cps.size() * 2);
  for (char32_t cp : cps) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace engine
