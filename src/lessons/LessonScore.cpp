// The lesson's score: first answers of the question steps, and the progress recorded when a
// lesson whose last step was shown closes.

#include "catalog/iStaticVars.h"
#include "lessons/LessonHanderl.h"
#include "lessons/LessonProgress.h"
#include "lessons/StepView.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Text.h"

using engine::cat;

void LessonHanderl::CountFirstAnswer(bool right) {
  if (!currentStep() || !lessons::stepView(currentKind()).answers(*this, right)) return;
  if (!answeredSteps_.insert(CurrentStep).second) return;
  if (right) ++firstTryRight_;
  Trace(cat("First answer of step ", CurrentStep, right ? " is right" : " is not right"));
}

// Every step a child can answer: a tracing step without strokes is shown as a plain one.
int LessonHanderl::QuestionStepsCount() const {
  int steps = 0;
  for (const lessons::LessonParagraph& p : Model.paragraphs)
    for (const lessons::LessonStep& step : p.steps)
      if (lessons::stepView(p.kind).asks(step)) ++steps;
  return steps;
}

int LessonHanderl::StarsSoFar() const {
  return lessons::LessonProgress::starsFor(firstTryRight_, AnsweredCount(), QuestionStepsCount());
}

void LessonHanderl::ShowLessonEnd() {
  reachedLastStep_ = true;
  const int stars = StarsSoFar();
  Trace(cat("The lesson is done: ", stars, " stars"));
  if (!LessonEndPanel) return;
  if (LessonEndStars) LessonEndStars->setText(lessons::LessonProgress::starsText(stars));
  // After the last lesson of the last unit, the alphabet's last letter, there is no next one.
  const bool alphabetsEnd = UnitID >= static_cast<int>(iStaticVars::units.size()) &&
                            !iStaticVars::lessonsNames.empty() &&
                            lessonID >= static_cast<int>(iStaticVars::lessonsNames.back().size());
  engine::show(LessonEndNextLetter, !alphabetsEnd);
  engine::show(LessonEndPanel, true);
}

void LessonHanderl::RecordProgressIfFinished() {
  engine::show(LessonEndPanel, false);
  if (reachedLastStep_ && UnitID > 0 && lessonID > 0)
    lessons::LessonProgress::finish(UnitID - 1, lessonID - 1, StarsSoFar());
  answeredSteps_.clear();
  firstTryRight_ = 0;
  reachedLastStep_ = false;
  answerShownStep_ = -1;
}
