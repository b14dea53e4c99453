/*
 * Converts digits between their one-byte ASCII and two-byte UTF-8 forms, copying other bytes
 * through, so a minus sign survives; countOf builds on the number overload.
 */
#include "arabic/ArabicDigits.h"

namespace arabic {

std::string arabicIndicDigits(std::string_view text) {
  std::string out;
  // Worst case: a text of digits only doubles in size.
  out.reserve(text.size() * 2);
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      // U+0660 + d is D9 A0+d in UTF-8.
      out += '\xD9';
      // For '7' this adds A0 + 7 = A7, giving D9 A7.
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

std::string westernDigits(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // U+0660..0669 are D9 A0..A9 in UTF-8, U+06F0..06F9 DB B0..B9.
    const auto lead = static_cast<unsigned char>(text[i]);
    // At the last byte next is 0, which fits neither range, so a cut-off sequence is copied
    // unchanged.
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (lead == 0xD9 && next >= 0xA0 && next <= 0xA9) {
      out += static_cast<char>('0' + (next - 0xA0));
      ++i;
    } else if (lead == 0xDB && next >= 0xB0 && next <= 0xB9) {
      out += static_cast<char>('0' + (next - 0xB0));
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string countOf(int current, int total) {
  return arabicIndicDigits(current) + " من " + arabicIndicDigits(total);
}

}  // namespace arabic
