#include <functional>
#include <random>

#include "arabic/ArabicDigits.h"
#include "lessons/LessonFixture.h"

namespace lesson_tests {
namespace {

using engine::traceContains;

// Paragraphs of 3, 4, 2 and 1 sub-texts: 10 steps.
std::string fourParagraphs() {
  return lesson({
      paragraph("NRL", "p1", {{"a"}, {"b"}, {"c"}}),
      paragraph("TF", "p2", {{"a", "YES"}, {"b", "NO"}, {"c", "YES"}, {"d", "NO"}}),
      paragraph("NRL", "p3", {{"a"}, {"b"}}),
      paragraph("COM", "p4", {{"a", "x"}}),
  });
}

class Navigation : public LessonFixture {
 protected:
  struct Position {
    int paragraph, sub, step;
    friend bool operator==(const Position&, const Position&) = default;
  };
  Position at() const {
    return {h_->CurrentParagraphID, h_->CurrentSubTextOfParagraphID, h_->CurrentStep};
  }
  void go(Position p) {
    h_->CurrentParagraphID = p.paragraph;
    h_->CurrentSubTextOfParagraphID = p.sub;
    h_->CurrentStep = p.step;
  }
  int expectedStep() const {
    int step = 1;
    for (int k = 0; k < h_->CurrentParagraphID; ++k)
      step += h_->NumberOfTextPartesForEachParagraph_Array[h_->randomParagraphsIIDsList[k]];
    return step + h_->CurrentSubTextOfParagraphID;
  }
  using Move = void (LessonHanderl::*)();
};

TEST_F(Navigation, MovesAtBothEndsAndInside) {
  startLesson(fourParagraphs());
  struct Case {
    const char* name;
    Move move;
    Position from;
    Position to;
    const char* line;  // written when the move finds nothing to do
  } cases[] = {
      {"next inside", &LessonHanderl::NextParagraph, {0, 0, 1}, {0, 1, 2}, nullptr},
      {"next across", &LessonHanderl::NextParagraph, {0, 2, 3}, {1, 0, 4}, nullptr},
      {"next at end",
       &LessonHanderl::NextParagraph,
       {3, 0, 10},
       {3, 0, 10},
       "No More Paragraphes or sub pragraphes"},
      {"prev inside", &LessonHanderl::PrevParagraph, {1, 2, 6}, {1, 1, 5}, nullptr},
      {"prev across", &LessonHanderl::PrevParagraph, {2, 0, 8}, {1, 3, 7}, nullptr},
      {"prev at start",
       &LessonHanderl::PrevParagraph,
       {0, 0, 1},
       {0, 0, 1},
       "You are in the start"},
      {"skip forward", &LessonHanderl::SkipForwardSubParagraphs, {0, 0, 1}, {1, 0, 4}, nullptr},
      {"skip forward mid", &LessonHanderl::SkipForwardSubParagraphs, {1, 2, 6}, {2, 0, 8}, nullptr},
      {"skip forward at end",
       &LessonHanderl::SkipForwardSubParagraphs,
       {3, 0, 10},
       {3, 0, 10},
       "No More Paragraphes"},
      {"skip back", &LessonHanderl::SkipBackSubParagraphs, {2, 1, 9}, {1, 0, 4}, nullptr},
      {"skip back at start",
       &LessonHanderl::SkipBackSubParagraphs,
       {0, 2, 3},
       {0, 2, 3},
       "You are in the start"},
  };
  for (const Case& c : cases) {
    go(c.from);
    h_->WaiteforSoundEnd = true;
    h_->CurrntNumberofFrameWaitttingAfterNextParagraph = 50;
    openGuard();
    engine::clearTraceHistory();
    std::invoke(c.move, h_);
    EXPECT_EQ(at(), c.to) << c.name;
    EXPECT_FALSE(h_->WaiteforSoundEnd && c.line) << c.name;
    EXPECT_EQ(h_->CurrntNumberofFrameWaitttingAfterNextParagraph, 0) << c.name;
    if (c.line) {
      EXPECT_TRUE(traceContains(c.line)) << c.name;
      EXPECT_FALSE(traceContains("We hide....All Question elements")) << c.name;
    } else {
      EXPECT_EQ(h_->CurrentIDBeforWating, -1) << c.name;
      EXPECT_EQ(wordsOf(*h_->CurentStepText), arabic::countOf(c.to.step, 10)) << c.name;
    }
  }
  engine::clearTraceHistory();
  go({0, 2, 3});
  openGuard();
  h_->NextParagraph();
  EXPECT_EQ(engine::traceHistory()[0], "You Click Next");
  EXPECT_EQ(engine::traceHistory()[1], "AllSubTextTXT_2D_List in the current paragraph: 3");
}

TEST_F(Navigation, SkipForwardWritesTheStepSum) {
  startLesson(fourParagraphs());
  openGuard();
  engine::clearTraceHistory();
  h_->SkipForwardSubParagraphs();
  const int first = traceIndex("++++--------> 1 ");
  ASSERT_GE(first, 0);
  EXPECT_EQ(engine::traceHistory()[first + 1], "++++--------> Add 3");
  EXPECT_EQ(engine::traceHistory()[first + 2], "++++--------> return 4");
  EXPECT_EQ(h_->CurrentStep, 4);
}

TEST_F(Navigation, GuardHoldsMovesFor100Frames) {
  startLesson(fourParagraphs());
  frames(99);
  h_->NextParagraph();
  EXPECT_EQ(h_->CurrentStep, 1);  // refused, the guard was not re-armed
  frames(1);
  h_->NextParagraph();
  EXPECT_EQ(h_->CurrentStep, 2);
  frames(1);
  h_->NextParagraph();  // within 100 frames of the last move: refused, not re-armed
  EXPECT_EQ(h_->CurrentStep, 2);
  EXPECT_EQ(h_->CurrntNumberofFrameWaitttingAfterNextParagraph, 1);
  frames(99);
  h_->NextParagraph();
  EXPECT_EQ(h_->CurrentStep, 3);
  // The buttons go through the same guard.
  frames(100);
  EXPECT_TRUE(h_->NextButton->interactable());  // last sub-text of paragraph 0: on to the next
  h_->NextParagraphButton->press();
  EXPECT_EQ(h_->CurrentStep, 4);
  frames(1);
  h_->NextButton->press();
  EXPECT_EQ(h_->CurrentStep, 4);
}

// Next is open wherever a step or the closing step follows, Prev wherever a step lies behind, so
// both cross paragraph borders; the paragraph jumps keep to the lesson's paragraphs.
TEST_F(Navigation, ButtonStatesFollowThePosition) {
  startLesson(fourParagraphs());
  struct Case {
    const char* name;
    Position at;
    std::vector<bool> states;  // next paragraph, next, previous paragraph, previous
  } cases[] = {
      {"first step", {0, 0, 1}, {true, true, false, false}},
      {"inside the first paragraph", {0, 1, 2}, {true, true, false, true}},
      {"end of the first paragraph", {0, 2, 3}, {true, true, false, true}},
      {"start of the second", {1, 0, 4}, {true, true, true, true}},
      {"end of a middle paragraph", {2, 1, 9}, {true, true, true, true}},
      {"the last step", {3, 0, 10}, {false, true, true, true}},
  };
  for (const Case& c : cases) {
    go(c.at);
    h_->setUpScreenForCurrentParagraph();
    EXPECT_EQ((std::vector<bool>{
                  h_->NextParagraphButton->interactable(), h_->NextButton->interactable(),
                  h_->PrevParagraphButton->interactable(), h_->PrevButton->interactable()}),
              c.states)
        << c.name;
  }
}

// A child who taps only the big arrows goes through every step to the closing step, and back.
TEST_F(Navigation, TheNextButtonAloneReachesTheClosingStepAndPrevComesBack) {
  startLesson(fourParagraphs());
  for (int step = 2; step <= 10; ++step) {
    frames(100);
    h_->NextButton->press();
    ASSERT_EQ(h_->CurrentStep, step);
    EXPECT_FALSE(shown("LessonEndPanel")) << step;
  }
  frames(100);
  h_->NextButton->press();
  EXPECT_TRUE(shown("LessonEndPanel"));

  startLesson(fourParagraphs());
  go({3, 0, 10});
  h_->setUpScreenForCurrentParagraph();
  for (int step = 9; step >= 1; --step) {
    frames(100);
    h_->PrevButton->press();
    ASSERT_EQ(h_->CurrentStep, step);
  }
  EXPECT_EQ(at(), (Position{0, 0, 1}));
  EXPECT_FALSE(h_->PrevButton->interactable());
}

TEST_F(Navigation, StepCounterKeepsItsInvariantUnderRandomMoves) {
  for (bool shuffled : {false, true}) {
    writeLesson(fourParagraphs());
    openScreen();
    h_->CanRandom = shuffled;
    h_->StrartLesson("U", "L");
    const Move moves[] = {&LessonHanderl::NextParagraph, &LessonHanderl::PrevParagraph,
                          &LessonHanderl::SkipForwardSubParagraphs,
                          &LessonHanderl::SkipBackSubParagraphs, &LessonHanderl::RepeateParagraph};
    std::mt19937 random(3);
    for (int k = 0; k < 400; ++k) {
      openGuard();
      std::invoke(moves[random() % 5], h_);
      ASSERT_GE(h_->CurrentParagraphID, 0);
      ASSERT_LT(h_->CurrentParagraphID, h_->CountOfParagraphes);
      ASSERT_GE(h_->CurrentSubTextOfParagraphID, 0);
      ASSERT_LT(h_->CurrentSubTextOfParagraphID,
                h_->NumberOfTextPartesForEachParagraph_Array
                    [h_->randomParagraphsIIDsList[h_->CurrentParagraphID]]);
      ASSERT_EQ(h_->CurrentStep, expectedStep()) << "move " << k;
    }
  }
}

// The repeat shows the current paragraph again from its first sub-text, in one set-up. It made a
// next and a previous move, which on a lesson of one paragraph went forward instead (issue 12).
TEST_F(Navigation, RepeatShowsTheParagraphAgainFromItsFirstSubText) {
  struct Case {
    const char* name;
    std::string xml;
    Position from;
    Position to;
  } cases[] = {
      {"middle", fourParagraphs(), {1, 2, 6}, {1, 0, 4}},
      {"first sub-text", fourParagraphs(), {1, 0, 4}, {1, 0, 4}},
      {"last paragraph, first sub-text", fourParagraphs(), {3, 0, 10}, {3, 0, 10}},
      {"one paragraph at sub-text 0",
       lesson({paragraph("NRL", "h", {{"a"}, {"b"}})}),
       {0, 0, 1},
       {0, 0, 1}},
      {"one paragraph at its last sub-text",
       lesson({paragraph("NRL", "h", {{"a"}, {"b"}})}),
       {0, 1, 2},
       {0, 0, 1}},
      {"one paragraph of one sub-text",
       lesson({paragraph("NRL", "h", {{"a"}})}),
       {0, 0, 1},
       {0, 0, 1}},
  };
  for (const Case& c : cases) {
    startLesson(c.xml);
    go(c.from);
    openGuard();
    engine::clearTraceHistory();
    h_->RepeateParagraph();
    EXPECT_EQ(at(), c.to) << c.name;
    int setUps = 0;
    for (const std::string& line : engine::traceHistory())
      setUps += line == "We hide....All Question elements";
    EXPECT_EQ(setUps, 1) << c.name;
    EXPECT_EQ(traceIndex("You are in the start"), -1) << c.name;
  }
  h_->canGoNextOrPrevLesson = false;
  engine::clearTraceHistory();
  h_->RepeateParagraph();
  EXPECT_TRUE(engine::traceHistory().empty());
}

// No sound files. Frames 1 to 3 skip the first step's three paths, frame 4 raises the end of all
// sounds, and frame 5 (the lesson screen runs before its sound player) starts the wait of five
// seconds, which ends 300 frames later.
TEST_F(Navigation, AutoPlayAdvancesPlainStepsAfterTheirSoundsAndTheWait) {
  startLesson(fourParagraphs(), true);
  frames(4);
  EXPECT_TRUE(h_->Sound_Player->EndOfAllSound);
  EXPECT_TRUE(h_->WaiteforSoundEnd);
  frames(1);
  EXPECT_FALSE(h_->WaiteforSoundEnd);
  EXPECT_EQ(h_->CurrentIDBeforWating, 0);
  frames(299);
  EXPECT_EQ(h_->CurrentStep, 1);
  frames(1);
  EXPECT_EQ(h_->CurrentStep, 2);
  EXPECT_EQ(h_->CurrentIDBeforWating, -1);
  // One sound path at sub-text 1: skip, end, wait.
  frames(3 + 299);
  EXPECT_EQ(h_->CurrentStep, 2);
  frames(1);
  EXPECT_EQ(h_->CurrentStep, 3);
  frames(303);
  EXPECT_EQ(h_->CurrentStep, 4);  // into the true/false paragraph
  frames(1000);
  EXPECT_EQ(h_->CurrentStep, 4);  // questions wait for the learner
}

// A wait belongs to the step that began it. The first step's wait, still running when the
// learner moved on and the second step's own wait began, advanced the second step about 1.5 s
// after its sounds ended (issue 12).
TEST_F(Navigation, AnOlderWaitDoesNotCutTheNextStepsWaitShort) {
  startLesson(fourParagraphs(), true);
  frames(5);    // the first step's wait began: it ends in frame 305
  frames(200);  // frame 205
  openGuard();
  h_->NextParagraph();  // step 2: its one sound path is skipped and its own wait begins by frame
                        // 210
  frames(110);          // frame 315, past the end of the first wait
  EXPECT_EQ(h_->CurrentStep, 2);
  frames(200);  // frame 515, past the end of the second step's own wait
  EXPECT_EQ(h_->CurrentStep, 3);
}

// Below 20 frames a second the 100-frame guard outlasts the five-second wait. The refused advance
// stopped auto-play for good (issue 12); it now waits for the guard.
TEST_F(Navigation, AtLowFrameRatesAutoPlayAdvancesWhenTheGuardOpens) {
  backend_ = std::make_unique<engine::HeadlessBackend>(1280, 720, 15);
  engine::FrameLoop::setBackend(backend_.get());
  startLesson(fourParagraphs(), true);
  frames(5 + 75 + 5);  // the wait began in frame 5 and ended 75 frames later, the guard is shut
  EXPECT_EQ(h_->CurrentStep, 1);
  frames(100 - 85);  // the guard opens in frame 100
  EXPECT_EQ(h_->CurrentStep, 2);
  frames(100);
  EXPECT_EQ(h_->CurrentStep, 3);
}

TEST_F(Navigation, AutoPlayCancellations) {
  struct Case {
    const char* name;
    std::function<void()> duringWait;
  } cases[] = {
      // Into the true/false paragraph, which starts no wait of its own.
      {"learner skips",
       [this] {
         openGuard();
         h_->SkipForwardSubParagraphs();
       }},
      {"auto-play off", [this] { h_->SetAutoPlay(false); }},
  };
  for (const Case& c : cases) {
    startLesson(fourParagraphs(), true);
    frames(5 + 100);  // the wait began in frame 5 and ends in frame 305
    const int step = (c.duringWait(), h_->CurrentStep);
    frames(250);
    EXPECT_EQ(h_->CurrentStep, step) << c.name;
    EXPECT_FALSE(h_->WaiteforSoundEnd) << c.name;
    // Switching auto-play on again does not bring the advance back.
    h_->SetAutoPlay(true);
    frames(400);
    EXPECT_EQ(h_->CurrentStep, step) << c.name;
  }
}

TEST_F(Navigation, AutoPlayStopsAtTheLastStepAndStartsWhenSwitchedOn) {
  startLesson(lesson({paragraph("NRL", "h", {{"a"}})}), true);
  frames(5 + 300);
  EXPECT_TRUE(traceContains("No More Paragraphes or sub pragraphes"));
  EXPECT_FALSE(h_->WaiteforSoundEnd);

  // Switched on after the sounds ended, with no wait begun: the wait starts in the next frame.
  startLesson(lesson({paragraph("NRL", "h", {{"a"}, {"b"}})}), false);
  frames(10);
  EXPECT_TRUE(h_->WaiteforSoundEnd);
  h_->SetAutoPlay(true);
  frames(1);
  EXPECT_FALSE(h_->WaiteforSoundEnd);
  EXPECT_EQ(h_->CurrentIDBeforWating, 0);
  frames(300);
  EXPECT_EQ(h_->CurrentStep, 2);
}

// What a plain step of the previous lesson left behind never advances the next lesson's first step.
TEST_F(Navigation, LessonStartDropsWhatThePreviousLessonLeft) {
  struct Case {
    const char* name;
    bool autoPlay;
    int framesBeforeClosing;
  } cases[] = {
      {"flag of a step whose sounds were not awaited", false, 0},
      {"wait begun before the lesson was closed", true, 5},
  };
  for (const Case& c : cases) {
    startLesson(lesson({paragraph("NRL", "h", {{"a"}, {"b"}})}), c.autoPlay);
    EXPECT_TRUE(h_->WaiteforSoundEnd) << c.name;
    frames(c.framesBeforeClosing);
    h_->UnloadLesson();
    writeLesson(lesson({paragraph("TF", "h", {{"a", "YES"}, {"b", "NO"}})}));
    h_->StrartLesson("U", "L");
    h_->SetAutoPlay(true);
    frames(500);
    EXPECT_EQ(h_->CurrentStep, 1) << c.name;
  }
}

}  // namespace
}  // namespace lesson_tests
