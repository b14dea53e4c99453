// The lesson's score: first answers of the question steps, each item's first answer recorded in
// the answer history, and the progress recorded when a lesson whose last step was shown closes.

#include "catalog/LessonLetter.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonHanderl.h"
#include "lessons/LessonProgress.h"
#include "lessons/ReviewDay.h"
#include "lessons/StepView.h"
#include "lessons/TraceJudge.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Text.h"

using engine::cat;

void LessonHanderl::CountFirstAnswer(bool right) {
  if (!currentStep()) return;
  // A connect pair and a tracing stroke are items of their own, recorded where they are judged.
  if (currentKind() != lessons::StepKind::Connect && currentKind() != lessons::StepKind::Trace)
    RecordFirstAnswer(right);
  if (!lessons::stepView(currentKind()).answers(*this, right)) return;
  if (!answeredSteps_.insert(CurrentStep).second) return;
  if (right) ++firstTryRight_;
  Trace(cat("First answer of step ", CurrentStep, right ? " is right" : " is not right"));
}

lessons::ItemKey LessonHanderl::CurrentItem(int part) {
  using lessons::AnswerKind;
  const ReviewOrigin* origin = reviewOrigin();
  const int unit = origin ? origin->unit : UnitID, lesson = origin ? origin->lesson : lessonID;
  std::string item = cat("u", unit, "l", lesson, "p", fileIndex() + 1, "s", subTextIndex() + 1);
  if (part > 0) item += cat(":", part);
  AnswerKind kind = AnswerKind::TrueFalse;
  switch (currentKind()) {
    case lessons::StepKind::Choice: {
      // As IsImageMCQQestion tells, without its trace of the answers.
      const lessons::LessonStep* step = currentStep();
      const bool pictures = step && !step->answers.empty() &&
                            removeExtraSpaces(step->answers[0]) == Xml_is_ImageKeyword;
      kind = pictures ? AnswerKind::PictureChoice : AnswerKind::Choice;
      break;
    }
    case lessons::StepKind::Complete:
      kind = AnswerKind::Complete;
      break;
    case lessons::StepKind::Connect:
      kind = AnswerKind::Connect;
      break;
    case lessons::StepKind::Trace:
      kind = AnswerKind::Trace;
      break;
    default:
      break;
  }
  return {origin ? origin->letter : letterOfLesson(LessonName), kind, std::move(item)};
}

void LessonHanderl::RecordFirstAnswer(bool right, int part) {
  if (!currentStep()) return;
  lessons::ItemKey key = CurrentItem(part);
  // A lesson that teaches no letter has nothing to review.
  if (key.letter.empty() || !recordedItems_.insert(key.item).second) return;
  Trace(cat("Recorded ", key.letter, " ", lessons::kindName(key.kind), " ", key.item,
            right ? " right" : " wrong"));
  lessons::LessonProgress::recordAnswer({std::move(key), right, lessons::today()});
}

void LessonHanderl::RecordTraceAnswers(const lessons::TraceVerdict& verdict) {
  for (int stroke = 1; stroke <= verdict.strokesDone; ++stroke) RecordFirstAnswer(true, stroke);
  const bool faulted = verdict.fault != lessons::TraceFault::None &&
                       verdict.fault != lessons::TraceFault::Unfinished;
  if (faulted) RecordFirstAnswer(false, verdict.stroke + 1);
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
  // A review round has no letter of its own to go on from.
  engine::show(LessonEndNextLetter, !alphabetsEnd && !IsReview());
  engine::show(LessonEndPanel, true);
}

void LessonHanderl::RecordProgressIfFinished() {
  engine::show(LessonEndPanel, false);
  if (reachedLastStep_ && UnitID > 0 && lessonID > 0)
    lessons::LessonProgress::finish(UnitID - 1, lessonID - 1, StarsSoFar());
  answeredSteps_.clear();
  recordedItems_.clear();
  firstTryRight_ = 0;
  reachedLastStep_ = false;
  answerShownStep_ = -1;
}
