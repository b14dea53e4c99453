#pragma once
// The text measure of the real fonts: widths are the sum of the glyph advances at the font size,
// one glyph after the other, as the renderer draws them.

#include <memory>

#include "platform/backend/Fonts.h"
#include "platform/ui/TextMeasure.h"

namespace engine {

class FontMeasure : public TextMeasure {
 public:
  explicit FontMeasure(std::shared_ptr<const Fonts> fonts) : fonts_(std::move(fonts)) {}
  float width(std::string_view utf8, int fontSize, bool bold) const override;
  float lineHeight(int fontSize) const override;

 private:
  std::shared_ptr<const Fonts> fonts_;
};

// Installs the measure of the shared fonts as TextMeasure::current().
void installFontMeasure();

}  // namespace engine
