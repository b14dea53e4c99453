/*
 * Decodes backslash sequences in one pass from left to right. unescape copies the plain text
 * between backslashes and asks readEscape about each one; an accepted sequence goes out as UTF-8,
 * and after a rejected one the scan resumes one byte on. Decoded output is never scanned again, so
 * an escaped backslash followed by n gives a backslash and an n, not a line feed.
 */
#include "arabic/Unescape.h"

#include <cctype>
#include <optional>

#include "platform/text/Utf8.h"

namespace arabic {
namespace {

bool isAsciiWordChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// An empty view gives 0, not a failure, and a shorter view gives a smaller number, so the callers
// check the length themselves.
std::optional<char32_t> hexValue(std::string_view digits) {
  char32_t value = 0;
  for (char c : digits) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 16 + static_cast<char32_t>(std::isdigit(static_cast<unsigned char>(c))
                                                   ? c - '0'
                                                   : std::tolower(c) - 'a' + 10);
  }
  return value;
}

bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// One escape starting at the backslash text[at]: the character and the bytes it took, or nothing
// when the rules reject it.
struct Escape {
  char32_t character;
  std::size_t length;
};

std::optional<Escape> readEscape(std::string_view text, std::size_t at) {
  // Past this check at + 2 is at most text.size(), so taking a substr from there cannot throw.
  if (at + 1 >= text.size()) return std::nullopt;
  char c = text[at + 1];
  if (c >= '0' && c <= '7') {
    std::size_t end = at + 1;
    char32_t value = 0;
    // Takes at most three digits: \101 gives 65, and \777 gives 511, which the mask cuts to 255.
    while (end < text.size() && end < at + 4 && text[end] >= '0' && text[end] <= '7')
      value = value * 8 + static_cast<char32_t>(text[end++] - '0');
    return Escape{value & 0xFF, end - at};
  }
  switch (c) {
    case 'a':
      return Escape{0x07, 2};
    case 'b':
      return Escape{0x08, 2};
    case 't':
      return Escape{0x09, 2};
    case 'n':
      return Escape{0x0A, 2};
    case 'v':
      return Escape{0x0B, 2};
    case 'f':
      return Escape{0x0C, 2};
    case 'r':
      return Escape{0x0D, 2};
    case 'e':
      return Escape{0x1B, 2};
    case 'x':
      if (auto v = hexValue(text.substr(at + 2, 2)); v && at + 4 <= text.size())
        return Escape{*v, 4};
      return std::nullopt;
    case 'u': {
      auto v = at + 6 <= text.size() ? hexValue(text.substr(at + 2, 4)) : std::nullopt;
      if (!v) return std::nullopt;
      if (isHighSurrogate(*v) && text.compare(at + 6, 2, "\\u") == 0 && at + 12 <= text.size()) {
        auto low = hexValue(text.substr(at + 8, 4));
        if (low && isLowSurrogate(*low))
          return Escape{0x10000 + ((*v - 0xD800) << 10) + (*low - 0xDC00), 12};
      }
      // A surrogate that gets here has no partner, and UTF-8 has no valid form for one alone.
      if (isHighSurrogate(*v) || isLowSurrogate(*v)) return std::nullopt;
      return Escape{*v, 6};
    }
    case 'c': {
      if (at + 2 >= text.size()) return std::nullopt;
      char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at + 2])));
      // \cj is raised to J, 0x4A, and gives 0x0A; the range keeps results within 0 to 31.
      if (letter < '@' || letter > '_') return std::nullopt;
      return Escape{static_cast<char32_t>(letter - '@'), 3};
    }
    default:
      // Bytes from 0x80 up belong to a multi-byte UTF-8 character; taking one alone would split
      // it.
      if (isAsciiWordChar(c) || static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
      return Escape{static_cast<char32_t>(c), 2};
  }
}

}  // namespace

Unescaped unescape(std::string_view text) {
  Unescaped out;
  out.text.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t at = text.find('\\'); at != std::string_view::npos;
       at = text.find('\\', start)) {
    out.text.append(text.substr(start, at - start));
    if (auto escape = readEscape(text, at)) {
      out.text += engine::utf8Encode(std::u32string(1, escape->character));
      start = at + escape->length;
    } else {
      // Kept as written: the backslash stays and what follows it is read as plain text.
      out.text += '\\';
      out.rejected = true;
      start = at + 1;
    }
  }
  out.text.append(text.substr(start));
  return out;
}

std::string regexUnescape(std::string_view text) { return unescape(text).text; }

}  // namespace arabic
