#pragma once
// How wide a run of text is at a font size, in the weight it is drawn in (a bold line is wider,
// and its breaks must be found with its own widths). The backend installs the measure of its real
// fonts; until then (and in tests that need no fonts) an estimate of half the font size per
// character stands in, so layout code always has a measure.

#include <memory>
#include <string_view>

namespace engine {

class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  virtual float width(std::string_view utf8, int fontSize, bool bold = false) const = 0;
  virtual float lineHeight(int fontSize) const = 0;

  static const TextMeasure& current();
  static void install(std::shared_ptr<const TextMeasure> measure);  // nullptr restores the estimate
};

}  // namespace engine
