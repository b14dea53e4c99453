#include "platform/text/ArabicRuns.h"

#include <cstddef>

namespace text {
namespace {

// Neutrals that resolve by their surroundings alone: not isolates, explicit codes, tabs (reset to
// the paragraph level) or brackets (resolved as pairs).
bool isPlainNeutral(FriBidiCharType type, FriBidiBracketType bracket) {
  return type == FRIBIDI_TYPE_WS || type == FRIBIDI_TYPE_CS || type == FRIBIDI_TYPE_ES ||
         type == FRIBIDI_TYPE_ET || (type == FRIBIDI_TYPE_ON && bracket == FRIBIDI_NO_BRACKET);
}

}  // namespace

void joinArabicRuns(std::span<const FriBidiCharType> types,
                    std::span<const FriBidiBracketType> brackets, std::span<FriBidiCharType> out) {
  const std::size_t n = types.size();
  for (std::size_t i = 0; i < n; ++i) {
    const bool afterArabic = i > 0 && out[i - 1] == FRIBIDI_TYPE_AL;
    if (afterArabic && types[i] == FRIBIDI_TYPE_NSM) {
      out[i] = FRIBIDI_TYPE_AL;
    } else if (afterArabic && isPlainNeutral(types[i], brackets[i])) {
      std::size_t end = i;
      while (end < n && isPlainNeutral(types[end], brackets[end])) ++end;
      const bool beforeArabic = end < n && types[end] == FRIBIDI_TYPE_AL;
      for (; i < end; ++i) out[i] = beforeArabic ? FRIBIDI_TYPE_AL : types[i];
      --i;
    } else {
      out[i] = types[i];
    }
  }
}

}  // namespace text
