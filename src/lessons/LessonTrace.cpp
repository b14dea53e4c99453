// The tracing step: the letter's picture with its strokes' start points and arrows, traced with
// the pen and judged after every pen stroke against the checkpoints, in order. A wrong start, a
// wrong direction or a stroke far off takes the stroke back, shows that stroke's arrow again and
// says the step's prompt again; the whole letter traced gives one to three stars.

#include <pugixml.hpp>

#include "lessons/LessonHanderl.h"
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

std::string starsText(int stars) {
  std::string text;
  for (int i = 0; i < 3; ++i) text += i < stars ? "★" : "☆";
  return text;
}

}  // namespace

// The element is read from the kept document, so data files without it load as before.
std::string LessonHanderl::GetCurrentStrokesText() {
  if (!LessonXml || !currentStepLoaded()) return "";
  pugi::xml_node paragraph = LessonXml->document_element().child("Paragraph");
  for (int i = 0; paragraph && i < fileIndex(); ++i)
    paragraph = paragraph.next_sibling("Paragraph");
  return removeExtraSpaces(
      paragraph.child(cat("Strokes", CurrentSubTextOfParagraphID + 1).c_str()).text().get());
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
      show(&TraceStarsText->object(), true);
      TraceStarsText->setText(starsText(verdict.stars));
      chosenAnswer_ = &LetterTraceBoard->object();
      AnswersEffect(true);
      return;
  }
}
