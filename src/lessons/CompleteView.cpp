// A complete-the-answer step: its field, emptied, and its letter tiles (LessonQuestions.cpp
// types into it and judges it).

#include "lessons/LessonHanderl.h"
#include "lessons/StepView.h"

namespace lessons {

namespace {

class CompleteView final : public AnswerAreaView {
 public:
  void show(LessonHanderl& h) const override {
    h.Show_COM_Icon();
    h.EmptyCompleteText();
    h.ShowLetterTiles();
  }
  void hide(LessonHanderl& h) const override { engine::show(h.CompleteAnsPanel, false); }
};

}  // namespace

const StepView& completeView() { return theView<CompleteView>(); }

}  // namespace lessons
