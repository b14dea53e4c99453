// Moves through the lesson: the six moves behind the move guard, the step counter and auto-play.

#include <algorithm>

#include "lessons/LessonHanderl.h"
#include "lessons/SoundPlayer.h"
#include "platform/engine/Trace.h"

using engine::cat;

// Takes a place on screen, not a file index, and gives 0 outside the lesson, so callers can loop
// or compare without a check.
int LessonHanderl::subTextCount(int presentationIndex) const {
  const lessons::LessonParagraph* p = Model.shown(presentationIndex);
  return p ? static_cast<int>(p->steps.size()) : 0;
}

const lessons::LessonStep* LessonHanderl::currentStep() const {
  const lessons::LessonStep* step = Model.step(CurrentParagraphID, CurrentSubTextOfParagraphID);
  if (!step)
    engine::traceError(cat("No such lesson step: paragraph ", CurrentParagraphID, " sub text ",
                           CurrentSubTextOfParagraphID));
  return step;
}

lessons::StepKind LessonHanderl::currentKind() const {
  const lessons::LessonParagraph* p = Model.shown(CurrentParagraphID);
  return p ? p->kind : lessons::StepKind::Other;
}

// More than a test: when open, it restarts the frame count that update() checks and makes a
// pending auto-play wait out of date. This happens even if the move then finds nowhere to go. With
// a limit of 3 frames, moves open again on the third update.
bool LessonHanderl::moveGuardOpen() {
  // Without a loaded lesson there is nowhere to move.
  if (!canGoNextOrPrevLesson || Model.paragraphs.empty()) return false;
  CurrntNumberofFrameWaitttingAfterNextParagraph = 0;
  ++autoPlayWait_;
  return true;
}

bool LessonHanderl::IsThereMore_SubPragraphs() {
  return CurrentSubTextOfParagraphID < subTextCount(CurrentParagraphID) - 1;
}

// Gives the step number of the current paragraph's first sub-text. With 3, 2 and 4 steps in shown
// order, paragraph 2 starts at 1 + 3 + 2 = 6. A negative index skips the loop and gives 1.
int LessonHanderl::getGurrentStep() {
  engine::trace("++++--------> 1 ");
  int step = 1;
  // Bounded by the paragraphs loaded: the index is a bound field and may hold anything.
  const int before = std::min(CurrentParagraphID, static_cast<int>(Model.order.size()));
  for (int k = 0; k < before; ++k) {
    engine::trace(cat("++++--------> Add ", subTextCount(k)));
    step += subTextCount(k);
  }
  engine::trace(cat("++++--------> return ", step));
  return step;
}

void LessonHanderl::NextParagraph() {
  if (!moveGuardOpen()) return;
  Trace("You Click Next");
  Trace(cat("AllSubTextTXT_2D_List in the current paragraph: ", subTextCount(CurrentParagraphID)));
  WaiteforSoundEnd = false;
  if (IsThereMore_SubPragraphs()) {
    ++CurrentSubTextOfParagraphID;
    ++CurrentStep;
  } else if (CurrentParagraphID >= static_cast<int>(Model.paragraphs.size()) - 1) {
    Trace("No More Paragraphes or sub pragraphes");
    // The position stays on the last step, so the counters still describe a real one.
    ShowLessonEnd();
    return;
  } else {
    ++CurrentParagraphID;
    CurrentSubTextOfParagraphID = 0;
    ++CurrentStep;
  }
  setUpScreenForCurrentParagraph();
  // No paragraph has the index -1, so a wait that compares it with the current paragraph gives up.
  CurrentIDBeforWating = -1;
}

void LessonHanderl::PrevParagraph() {
  if (!moveGuardOpen()) return;
  WaiteforSoundEnd = false;
  if (CurrentSubTextOfParagraphID > 0) {
    --CurrentSubTextOfParagraphID;
    --CurrentStep;
  } else if (CurrentParagraphID <= 0) {
    Trace("You are in the start");
    return;
  } else {
    --CurrentParagraphID;
    --CurrentStep;
    // Read after the paragraph index has moved: going back into a paragraph of 3 steps lands on
    // sub-text 2.
    CurrentSubTextOfParagraphID = subTextCount(CurrentParagraphID) - 1;
  }
  setUpScreenForCurrentParagraph();
  CurrentIDBeforWating = -1;
}

void LessonHanderl::SkipForwardSubParagraphs() {
  if (!moveGuardOpen()) return;
  WaiteforSoundEnd = false;
  if (CurrentParagraphID >= static_cast<int>(Model.paragraphs.size()) - 1) {
    Trace("No More Paragraphes");
    return;
  }
  ++CurrentParagraphID;
  // Counted afresh because the jump may start from the middle of a paragraph, where adding 1 would
  // be wrong.
  CurrentStep = getGurrentStep();
  CurrentSubTextOfParagraphID = 0;
  setUpScreenForCurrentParagraph();
  CurrentIDBeforWating = -1;
}

void LessonHanderl::SkipBackSubParagraphs() {
  if (!moveGuardOpen()) return;
  WaiteforSoundEnd = false;
  if (CurrentParagraphID <= 0) {
    Trace("You are in the start");
    return;
  }
  --CurrentParagraphID;
  CurrentStep = getGurrentStep();
  CurrentSubTextOfParagraphID = 0;
  setUpScreenForCurrentParagraph();
  CurrentIDBeforWating = -1;
}

// The current paragraph again from its first sub-text, in one screen set-up, whatever its place
// in the lesson.
void LessonHanderl::RepeateParagraph() {
  if (!moveGuardOpen()) return;
  WaiteforSoundEnd = false;
  // Must come before the sub-text is zeroed: step 6 at sub-text 2 goes back to step 4.
  CurrentStep -= CurrentSubTextOfParagraphID;
  CurrentSubTextOfParagraphID = 0;
  setUpScreenForCurrentParagraph();
  CurrentIDBeforWating = -1;
}

void LessonHanderl::SetAutoPlay(bool _AutoPlay) { AutoPlay = _AutoPlay; }

void LessonHanderl::update() {
  if (AutoPlay && WaiteforSoundEnd && Sound_Player && Sound_Player->EndOfAllSound) {
    // Cleared so that one end of the sounds starts one wait, not another on each following update.
    WaiteforSoundEnd = false;
    CurrentIDBeforWating = CurrentParagraphID;
    ++autoPlayWait_;
    startRoutine(WaitingNextParagraph());
  }
  SpeakPressedChoices();
  ++CurrntNumberofFrameWaitttingAfterNextParagraph;
  canGoNextOrPrevLesson =
      CurrntNumberofFrameWaitttingAfterNextParagraph >= NumberofFrameWaitttingAfterNextParagraph;
}

engine::Routine LessonHanderl::WaitingNextParagraph() {
  // Remembers which wait this is. A later move, screen set-up or wait raises the counter, and this
  // one then ends without advancing. The test is made after both pauses, since either leaves time
  // for a move or for auto-play to be switched off.
  const int wait = autoPlayWait_;
  auto stillDue = [this, wait] {
    return wait == autoPlayWait_ && CurrentIDBeforWating == CurrentParagraphID && AutoPlay;
  };
  co_await engine::WaitSeconds{static_cast<double>(shiftInAutoPlayInSceond)};
  if (!stillDue()) co_return;
  // Below about 20 frames a second the move guard outlasts the wait; the advance waits for it
  // instead of being refused for good.
  co_await engine::WaitUntil{[this] { return canGoNextOrPrevLesson; }};
  if (!stillDue()) co_return;
  WaiteforSoundEnd = false;
  NextParagraph();
}
