// The tracing step: the letter's picture with its strokes' start points and arrows, traced with
// the pen and judged after every pen stroke against the checkpoints, in order. A wrong start, a
// wrong direction or a stroke far off takes the stroke back, shows that stroke's arrow again and
// says the step's prompt again; the whole letter traced is the step's answer, and the stars below
// it are the lesson's.

#include "lessons/LessonHanderl.h"
#include "lessons/LessonProgress.h"
#include "lessons/TraceBoard.h"
#include "lessons/TraceStrokes.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Text.h"

using engine::cat;
using engine::show;

namespace {

const char* faultName(lessons::TraceFault fault) {
  switch (fault) {
    case lessons::TraceFault::None:
      return "none";
    case lessons::TraceFault::WrongStart:
      return "wrong start";
    case lessons::TraceFault::WrongDirection:
      return "wrong direction";
    case lessons::TraceFault::FarOff:
      return "far off";
    case lessons::TraceFault::Unfinished:
      return "unfinished";
  }
  return "";
}

}  // namespace

std::string LessonHanderl::GetCurrentStrokesText() {
  if (!Model.document) return "";
  const lessons::LessonStep* step = currentStep();
  return step ? step->strokes : "";
}

void LessonHanderl::ShowTraceQuestion() {
  const std::optional<std::vector<lessons::TracePath>> strokes =
      lessons::parseTraceStrokes(GetCurrentStrokesText());
  if (!strokes) {
    Trace("No strokes to trace in this step");
    return;
  }
  Trace("We show ....TRC ICON");
  show(&LetterTraceBoard->object(), true);
  LetterTraceBoard->setLetter(*strokes);
}

void LessonHanderl::JudgeTrace() {
  const lessons::TraceVerdict verdict =
      lessons::judgeTrace(LetterTraceBoard->letter(), LetterTraceBoard->pen());
  Trace(cat("Trace: stroke ", verdict.stroke + 1, " ", faultName(verdict.fault), ", stars ",
            verdict.stars));
  RecordTraceAnswers(verdict);
  switch (verdict.fault) {
    case lessons::TraceFault::WrongStart:
    case lessons::TraceFault::WrongDirection:
    case lessons::TraceFault::FarOff:
      Trace("Wrong Answer");
      LetterTraceBoard->eraseLastPenStroke();
      LetterTraceBoard->showGuides(verdict.strokesDone, verdict.stroke);
      chosenAnswer_ = &LetterTraceBoard->object();  // the mark stands on the letter
      AnswersEffect(false);
      StopingSoundPlayer();
      SendSoundsToPlay();  // the step's prompt again
      return;
    case lessons::TraceFault::Unfinished:
      LetterTraceBoard->showGuides(verdict.strokesDone, -1);
      return;
    case lessons::TraceFault::None:
      Trace("Right Answer");
      LetterTraceBoard->showGuides(verdict.strokesDone, -1);
      chosenAnswer_ = &LetterTraceBoard->object();
      AnswersEffect(true);
      // The lesson's stars with this letter counted, as the closing step and the list show them.
      show(&TraceStarsText->object(), true);
      TraceStarsText->setText(lessons::LessonProgress::starsText(StarsSoFar()));
      return;
  }
}
