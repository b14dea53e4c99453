// A true/false step: its panel of two buttons (LessonQuestions.cpp judges them).

#include "lessons/LessonHanderl.h"
#include "lessons/StepView.h"

namespace lessons {

namespace {

class TrueFalseView final : public AnswerAreaView {
 public:
  void show(LessonHanderl& h) const override {
    h.Show_Tf_Icon();
    h.Trace("Seted to true------------------");
  }
  void hide(LessonHanderl& h) const override { engine::show(h.TF_Panel, false); }
};

}  // namespace

const StepView& trueFalseView() { return theView<TrueFalseView>(); }

}  // namespace lessons
