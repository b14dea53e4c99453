/*
 * Measures text for layout by decoding its UTF-8 and summing whole-pixel advances from the shared
 * font chain.
 */
#include "platform/backend/FontMeasure.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace engine {

float FontMeasure::width(std::string_view utf8, int fontSize, bool bold) const {
  // A font size of 0 or below is measured as 1.
  return static_cast<float>(fonts_->width(utf8Decode(utf8), std::max(1, fontSize), bold));
}

float FontMeasure::lineHeight(int fontSize) const {
  return static_cast<float>(fonts_->lineHeight(std::max(1, fontSize)));
}

void installFontMeasure() { TextMeasure::install(std::make_shared<FontMeasure>(sharedFonts())); }

}  // namespace engine
