// A connect step: its two rows and the lines of the pairs joined (LessonConnect.cpp).

#include "lessons/LessonHanderl.h"
#include "lessons/StepView.h"

namespace lessons {

namespace {

class ConnectView final : public StepView {
 public:
  void show(LessonHanderl& h) const override { h.ShowConnectQuestion(); }
  void layOut(LessonHanderl& h) const override {
    h.fitConnectPlaces();
    h.drawConnectLines();
  }
  void hide(LessonHanderl& h) const override { h.hideConnectQuestion(); }
  bool asks(const LessonStep&) const override { return true; }
  // A right pair is part of the answer; the question is answered when the last one is joined.
  bool answers(const LessonHanderl& h, bool right) const override {
    return !right || h.AllPairsConnected();
  }
};

}  // namespace

const StepView& connectView() { return theView<ConnectView>(); }

}  // namespace lessons
