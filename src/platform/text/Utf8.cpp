/*
 * Turns UTF-8 into code points and back; reading steps through utf8DecodeAt, which moves the index
 * on by at least one byte, so the loops end on malformed input too.
 */
#include "platform/text/Utf8.h"

namespace engine {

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
    // U+FFFD can come from a bad sequence or stand in the text itself, so the bytes just read
    // decide: EF BF BD is the character, anything else an error.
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
      // U+0628 splits into 0x18 and 0x28, giving the bytes D8 A8.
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
