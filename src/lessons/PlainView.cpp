// A plain step: its header, text, picture and sounds, and auto-play when they have ended.

#include "lessons/StepView.h"

namespace lessons {

namespace {

class PlainView final : public StepView {
 public:
  bool textTakesPicturePlace() const override { return true; }
  bool textBesidePicture() const override { return true; }
  bool autoPlays() const override { return true; }
};

}  // namespace

const StepView& plainView() { return theView<PlainView>(); }

}  // namespace lessons
