/*
 * Holds the one text measure that all callers share, set up on first use so that one is there
 * before a backend installs its own.
 */
#include "platform/ui/TextMeasure.h"

#include "platform/text/Utf8.h"

namespace engine {
namespace {

class EstimatedMeasure : public TextMeasure {
 public:
  float width(std::string_view utf8, int fontSize, bool) const override {
    // Counts code points, not bytes: three two-byte letters at size 20 are 30 wide.
    return 0.5f * fontSize * static_cast<float>(utf8Length(utf8));
  }
  float lineHeight(int fontSize) const override { return 1.25f * fontSize; }
};

std::shared_ptr<const TextMeasure>& installed() {
  static std::shared_ptr<const TextMeasure> measure = std::make_shared<EstimatedMeasure>();
  return measure;
}

}  // namespace

const TextMeasure& TextMeasure::current() { return *installed(); }

void TextMeasure::install(std::shared_ptr<const TextMeasure> measure) {
  installed() = measure ? std::move(measure) : std::make_shared<EstimatedMeasure>();
}

}  // namespace engine
