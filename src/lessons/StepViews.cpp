// The table of step views by kind.

#include <vector>

#include "lessons/StepView.h"

namespace lessons {

namespace {

// The base class itself serves as a view, since its defaults show and hide nothing.
const StepView& bare() { return theView<StepView>(); }

struct Row {
  StepKind kind;
  const StepView* view;
};

const std::vector<Row>& table() {
  // Filled on the first call; the pointers stay good because theView keeps each view in a static
  // of its own.
  static const std::vector<Row> rows{
      {StepKind::Plain, &plainView()},     {StepKind::TrueFalse, &trueFalseView()},
      {StepKind::Choice, &choiceView()},   {StepKind::Complete, &completeView()},
      {StepKind::Connect, &connectView()}, {StepKind::Trace, &traceView()},
      {StepKind::Video, &bare()},          {StepKind::Other, &bare()},
  };
  return rows;
}

}  // namespace

// A kind without a row gets the bare view, so callers always have a view to call.
const StepView& stepView(StepKind kind) {
  for (const Row& row : table())
    if (row.kind == kind) return *row.view;
  return bare();
}

void hideEveryView(LessonHanderl& h) {
  for (const Row& row : table()) row.view->hide(h);
}

}  // namespace lessons
