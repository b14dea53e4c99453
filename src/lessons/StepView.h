#pragma once
// What the lesson screen does for a kind of step beyond its header, text, picture and sounds: one
// view per kind, picked from the table by the paragraph's kind (stepView). A view shows and fills
// its question elements, lays them out again, says which answers answer the step, and hides them.
// A new kind of question is a view in a file of its own and a row of the table.

#include "lessons/LessonModel.h"

class LessonHanderl;

namespace lessons {

class StepView {
 public:
  virtual ~StepView() = default;
  // Shows the step's question elements, filled; the screen has hidden every view's first.
  virtual void show(LessonHanderl&) const {}
  // Fits them again to the places the screen was measured at last.
  virtual void layOut(LessonHanderl&) const {}
  // Hides them and puts them back at rest.
  virtual void hide(LessonHanderl&) const {}
  // Whether the step counts among the lesson's questions, and whether an answer effect (right or
  // not) is the step's answer, the one the score keeps first.
  virtual bool asks(const LessonStep&) const { return false; }
  virtual bool answers(const LessonHanderl&, bool /*right*/) const { return false; }
  // Answers of its own under or beside the picture, which move into its place without one.
  virtual bool hasAnswerArea() const { return false; }
  // A step without picture whose text grows over the picture's place.
  virtual bool textTakesPicturePlace() const { return false; }
  // A step whose text stands beside its picture where the screen has the two side by side.
  virtual bool textBesidePicture() const { return false; }
  // What the step shows under its picture, which the picture leaves room for.
  virtual float roomUnderPicture(const LessonHanderl&) const { return 0; }
  // The end of the step's sounds lets auto-play move on.
  virtual bool autoPlays() const { return false; }
};

// A question whose answers stand in the question area: each of its steps asks, and every answer
// effect answers it.
class AnswerAreaView : public StepView {
 public:
  bool asks(const LessonStep&) const override { return true; }
  bool answers(const LessonHanderl&, bool) const override { return true; }
  bool hasAnswerArea() const override { return true; }
};

// The one view of a class, made on first use.
template <typename View>
const StepView& theView() {
  static const View view;
  return view;
}

const StepView& plainView();
const StepView& trueFalseView();
const StepView& choiceView();
const StepView& completeView();
const StepView& connectView();
const StepView& traceView();

// The view of a kind: Video and Other have no view of their own and show nothing more.
const StepView& stepView(StepKind kind);

// Every view once, in the table's order: hiding all of them hides every question element.
void hideEveryView(LessonHanderl& h);

}  // namespace lessons
