#pragma once
// UTF-8 helpers for text layout: code point counts and decoding.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::size_t utf8Length(std::string_view utf8);
// Decodes to code points; malformed bytes become U+FFFD.
std::u32string utf8Decode(std::string_view utf8);
std::string utf8Encode(std::u32string_view codePoints);

}  // namespace engine
