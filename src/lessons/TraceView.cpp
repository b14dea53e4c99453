// A tracing step: the board over the letter, and the stars it earns (LessonTrace.cpp judges it).

#include <algorithm>

#include "lessons/LessonHanderl.h"
#include "lessons/StepView.h"
#include "lessons/TraceBoard.h"
#include "lessons/TraceStrokes.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"

namespace lessons {

namespace {

class TraceView final : public StepView {
 public:
  void show(LessonHanderl& h) const override { h.ShowTraceQuestion(); }
  void hide(LessonHanderl& h) const override {
    h.LetterTraceBoard->clearBoard();
    engine::show(&h.LetterTraceBoard->object(), false);
    engine::show(&h.TraceStarsText->object(), false);
  }
  // Without strokes it is shown as a plain step, and asks nothing.
  bool asks(const LessonStep& step) const override {
    return parseTraceStrokes(step.strokes).has_value();
  }
  bool answers(const LessonHanderl&, bool) const override { return true; }
  // The stars hang below the letter, above the navigation bar.
  float roomUnderPicture(const LessonHanderl& h) const override {
    const auto* rect = h.TraceStarsText->object().getComponent<engine::LayoutRect>();
    return rect ? std::max(0.f, -rect->offsetMin.y) : 0.f;
  }
};

}  // namespace

const StepView& traceView() { return theView<TraceView>(); }

}  // namespace lessons
