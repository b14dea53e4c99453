/*
 * Swaps ASCII digits for Arabic-Indic ones byte by byte; multi-byte UTF-8 characters stay whole,
 * since none of their bytes falls between '0' and '9'.
 */
#include "arabic/ArabicDigits.h"

namespace arabic {

std::string arabicIndicDigits(std::string_view text) {
  std::string out;
  // Room for the longest result, a text of digits alone.
  out.reserve(text.size() * 2);
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      // U+0660 + d is D9 A0+d in UTF-8.
      out += '\xD9';
      out += static_cast<char>(0xA0 + (c - '0'));
    } else {
      out += c;
    }
  }
  return out;
}

std::string arabicIndicDigits(long long number) {
  return arabicIndicDigits(std::to_string(number));
}

std::string countOf(int current, int total) {
  return arabicIndicDigits(current) + " من " + arabicIndicDigits(total);
}

}  // namespace arabic
