// A multiple-choice step: its text or picture choices in the order shuffled at load
// (LessonQuestions.cpp fills and judges them).

#include "lessons/LessonHanderl.h"
#include "lessons/StepView.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace lessons {

namespace {

class ChoiceView final : public AnswerAreaView {
 public:
  void show(LessonHanderl& h) const override {
    h.Show_MCQ_Icon();
    h.SetMCQText();
  }
  // The text choices back in their colour at rest.
  void hide(LessonHanderl& h) const override {
    for (int i = 0; i < h.maxButtonNumber && i < static_cast<int>(h.ChoosesTextBTNArray.size());
         ++i) {
      if (i < static_cast<int>(h.ChoosesTextBTN_CompArray.size()))
        h.ChangeBouttonColor(h.ChoosesTextBTN_CompArray[i], h.DefColorChosesTEXT_BUTON);
      engine::show(h.ChoosesTextBTNArray[i], false);
    }
    engine::show(h.MCQ_Panel, false);
    for (engine::RawImage* picture : h.ChoosesImageComponnetArray)
      if (picture) engine::show(&picture->object(), false);
    engine::show(h.MCQImgePanel, false);
  }
};

}  // namespace

const StepView& choiceView() { return theView<ChoiceView>(); }

}  // namespace lessons
