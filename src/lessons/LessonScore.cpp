// The lesson's score: first answers of the question steps, and the progress recorded when a
// lesson whose last step was shown closes.

#include <algorithm>

#include "lessons/LessonHanderl.h"
#include "lessons/LessonProgress.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Text.h"

using engine::cat;

namespace {

bool isScoredKind(const LessonHanderl& h, const std::string& kind) {
  return kind == h.TF_ParagraphKeyWord || kind == h.MCQ_ParagraphKeyWord ||
         kind == h.COM_ParagraphKeyWord;
}

}  // namespace

void LessonHanderl::CountFirstAnswer(bool right) {
  // Connect and tracing steps give their effect per pair and per stroke; they are not scored.
  if (!currentStepLoaded() || !isScoredKind(*this, currentKind())) return;
  if (!answeredSteps_.insert(CurrentStep).second) return;
  if (right) ++firstTryRight_;
  Trace(cat("First answer of step ", CurrentStep, right ? " is right" : " is not right"));
}

int LessonHanderl::QuestionStepsCount() const {
  int steps = 0;
  const int paragraphs = std::min<int>(AllParagraphesType_Array.size(),
                                       NumberOfTextPartesForEachParagraph_Array.size());
  for (int p = 0; p < paragraphs; ++p) {
    if (isScoredKind(*this, AllParagraphesType_Array[p]))
      steps += NumberOfTextPartesForEachParagraph_Array[p];
  }
  return steps;
}

int LessonHanderl::StarsSoFar() const {
  return lessons::LessonProgress::starsFor(firstTryRight_, QuestionStepsCount());
}

void LessonHanderl::ShowLessonEnd() {
  reachedLastStep_ = true;
  Trace(cat("The lesson is done: ", StarsSoFar(), " stars"));
  if (!LessonEndPanel) return;
  if (LessonEndStars) {
    std::string shown;
    for (int s = 0; s < 3; ++s) shown += s < StarsSoFar() ? "★" : "☆";
    LessonEndStars->setText(shown);
  }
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
