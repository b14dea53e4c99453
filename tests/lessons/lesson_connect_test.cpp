// The connect question: its two rows in the connect order, the pair rules, the selection outline,
// the lines of the joined pairs, and the items that are pictures or sounds.

#include "lessons/LessonFixture.h"
#include "platform/engine/Input.h"
#include "platform/ui/LineWidget.h"
#include "platform/ui/Outline.h"

namespace lesson_tests {
namespace {

using engine::traceContains;

// Three pairs: a-A, b-B, c-C. First row shown c, a, b; second row shown B, C, A. With four places
// a row of three starts at place 1 (the shift of (4 - 3) / 2 is 0): row 1 is places 1 … 3 and
// row 2 places 5 … 7.
class Connect : public LessonFixture {
 protected:
  LessonHanderl& threePairs() {
    LessonHanderl& h = startLesson(lesson({paragraph(
        "MCH", "h", {{"Match", "a_SBR_b_SBR_c_SBR_A_SBR_B_SBR_C"}, {"next", "x_SBR_X"}})}));
    h.Model.paragraphs[0].steps[0].connectFirstRow = {2, 0, 1};
    h.Model.paragraphs[0].steps[0].connectSecondRow = {1, 2, 0};
    h.setUpScreenForCurrentParagraph();
    return h;
  }

 public:
  void runFrames(int n) { frames(n); }
};

std::string itemText(int place) {
  auto* item = engine::SceneManager::current()->find("ConnectItem" + std::to_string(place));
  return item->find("Label")->getComponent<engine::Text>()->text();
}

bool outlined(int place) {
  auto* item = engine::SceneManager::current()->find("ConnectItem" + std::to_string(place));
  return item->getComponent<engine::Outline>()->effectDistance != engine::Vec2{0, 0};
}

int linesDrawn(LessonHanderl& h) {
  int drawn = 0;
  for (engine::LineWidget* line : h.ConnectLinesArray) drawn += line->points.empty() ? 0 : 1;
  return drawn;
}

TEST_F(Connect, RowsShowThePartsInTheConnectOrder) {
  LessonHanderl& h = threePairs();
  EXPECT_TRUE(shown("ConnectPanel"));
  EXPECT_TRUE(traceContains("We show ....MCH ICON"));
  EXPECT_EQ(h.maxConnectNumber, 4);
  EXPECT_EQ(itemText(1), "c");
  EXPECT_EQ(itemText(2), "a");
  EXPECT_EQ(itemText(3), "b");
  EXPECT_FALSE(shown("ConnectItem4"));
  EXPECT_EQ(itemText(5), "B");
  EXPECT_EQ(itemText(6), "C");
  EXPECT_EQ(itemText(7), "A");
  EXPECT_FALSE(shown("ConnectItem8"));
  EXPECT_FALSE(shown("MCQ_Panel"));
}

TEST_F(Connect, RightAndWrongPairsUntilAllAreJoined) {
  LessonHanderl& h = threePairs();
  struct Tap {
    int first, second;
    bool right;
  };
  // a (2) with B (5) is wrong; a with A (7), c (1) with C (6), B with b (3) in the other order.
  const Tap taps[] = {{2, 5, false}, {2, 7, true}, {1, 6, true}, {5, 3, true}};
  int joined = 0;
  for (const Tap& tap : taps) {
    SCOPED_TRACE(testing::Message() << tap.first << " then " << tap.second);
    engine::clearTraceHistory();
    h.ClickOnConnectBoutton(tap.first);
    EXPECT_TRUE(outlined(tap.first));
    h.ClickOnConnectBoutton(tap.second);
    EXPECT_TRUE(traceContains(tap.right ? "Right Answer" : "Wrong Answer"));
    EXPECT_EQ(shown("right_AnswersCaseImageObject"), tap.right);
    EXPECT_EQ(shown("wrog_AnswersCaseImageObject"), !tap.right);
    EXPECT_FALSE(outlined(tap.first));
    EXPECT_FALSE(outlined(tap.second));
    joined += tap.right ? 1 : 0;
    EXPECT_EQ(h.ConnectedPairsCount(), joined);
    EXPECT_EQ(linesDrawn(h), joined);
  }
  EXPECT_TRUE(traceContains("All pairs connected"));

  // A joined item takes no new pair.
  engine::clearTraceHistory();
  h.ClickOnConnectBoutton(2);
  h.ClickOnConnectBoutton(5);
  EXPECT_FALSE(traceContains("Right Answer"));
  EXPECT_FALSE(traceContains("Wrong Answer"));

  // The next step starts without lines or pairs.
  openGuard();
  h.NextParagraph();
  EXPECT_EQ(linesDrawn(h), 0);
  EXPECT_EQ(h.ConnectedPairsCount(), 0);
}

// A connect question is answered by its first wrong pair, or by all its pairs joined: right at
// the first try only then. Some pairs joined and the step left is no answer.
TEST_F(Connect, TheScoreTakesTheQuestionWholeNotEachPair) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> taps;
    int answered, right;
  } cases[] = {
      {"all joined at once", {{2, 7}, {1, 6}, {3, 5}}, 1, 1},
      {"a wrong pair first", {{2, 5}, {2, 7}, {1, 6}, {3, 5}}, 1, 0},
      {"a wrong pair later", {{2, 7}, {1, 5}, {1, 6}, {3, 5}}, 1, 0},
      {"two of three joined", {{2, 7}, {1, 6}}, 0, 0},
  };
  for (const Case& c : cases) {
    LessonHanderl& h = threePairs();
    for (auto [first, second] : c.taps) {
      h.ClickOnConnectBoutton(first);
      h.ClickOnConnectBoutton(second);
    }
    EXPECT_EQ(h.AnsweredCount(), c.answered) << c.name;
    EXPECT_EQ(h.FirstTryRightCount(), c.right) << c.name;
    openGuard();
    h.NextParagraph();  // the next step counts on its own
    EXPECT_EQ(h.AnsweredCount(), c.answered) << c.name;
  }
}

TEST_F(Connect, ALineRunsBetweenTheCentresOfItsPair) {
  LessonHanderl& h = threePairs();
  h.ClickOnConnectBoutton(2);
  h.ClickOnConnectBoutton(7);
  engine::LineWidget* line = h.ConnectLinesArray[0];  // pair a-A
  ASSERT_EQ(line->points.size(), 2u);
  auto* lineRect = line->object().getComponent<engine::LayoutRect>();
  auto centre = [&](int place) {
    return lineRect->toLocal(find("ConnectItem" + std::to_string(place))
                                 ->getComponent<engine::LayoutRect>()
                                 ->worldRect()
                                 .center());
  };
  EXPECT_EQ(line->points[0], centre(2));
  EXPECT_EQ(line->points[1], centre(7));
  EXPECT_GT(line->points[0].y, line->points[1].y);  // the first row lies above the second
}

TEST_F(Connect, SelectingAgainAndASecondTapOnTheSameItem) {
  LessonHanderl& h = threePairs();
  // Another item of the same row takes the selection over.
  h.ClickOnConnectBoutton(1);
  h.ClickOnConnectBoutton(2);
  EXPECT_FALSE(outlined(1));
  EXPECT_TRUE(outlined(2));
  h.ClickOnConnectBoutton(7);  // a with A
  EXPECT_TRUE(traceContains("Right Answer"));
  EXPECT_EQ(h.ConnectedPairsCount(), 1);

  // A second tap on the chosen item lets go of it: the next tap starts a new choice.
  engine::clearTraceHistory();
  h.ClickOnConnectBoutton(5);
  h.ClickOnConnectBoutton(5);
  EXPECT_FALSE(outlined(5));
  h.ClickOnConnectBoutton(6);
  EXPECT_TRUE(outlined(6));
  EXPECT_FALSE(traceContains("Wrong Answer"));
  EXPECT_EQ(h.ConnectedPairsCount(), 1);

  // An empty place is no item.
  h.ClickOnConnectBoutton(4);
  EXPECT_TRUE(outlined(6));
}

// The centre of an item in window pixels.
engine::Vec2 windowCentre(int place) {
  auto* item = engine::SceneManager::current()->find("ConnectItem" + std::to_string(place));
  const engine::Rect r = engine::Canvas::of(*item)->rectToWindow(
      item->getComponent<engine::LayoutRect>()->worldRect());
  return {r.x + r.width / 2, r.y + r.height / 2};
}

void dragPointer(Connect& t, engine::Vec2 from, engine::Vec2 to) {
  engine::Input::movePointer({from.x, from.y});
  t.runFrames(1);
  engine::Input::pressPointer({from.x, from.y});
  t.runFrames(1);
  for (float k : {0.3f, 0.6f, 1.f}) {
    engine::Input::movePointer({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
    t.runFrames(1);
  }
  engine::Input::releasePointer({to.x, to.y});
  t.runFrames(1);
}

TEST_F(Connect, DraggingFromOneItemToAnotherJoinsThem) {
  LessonHanderl& h = threePairs();
  frames(1);
  dragPointer(*this, windowCentre(2), windowCentre(5));  // a to B: wrong
  EXPECT_TRUE(traceContains("Wrong Answer"));
  dragPointer(*this, windowCentre(7), windowCentre(2));  // A to a, from the second row
  EXPECT_TRUE(traceContains("Right Answer"));
  EXPECT_EQ(h.ConnectedPairsCount(), 1);
  EXPECT_EQ(linesDrawn(h), 1);

  // A drag that ends where it began is a tap: it chooses the item.
  dragPointer(*this, windowCentre(1), {windowCentre(1).x + 5, windowCentre(1).y});
  EXPECT_TRUE(outlined(1));
  // One that ends off every item leaves the choice as it is.
  dragPointer(*this, windowCentre(3), {20, 360});
  EXPECT_TRUE(outlined(1));
  EXPECT_EQ(h.ConnectedPairsCount(), 1);
}

TEST_F(Connect, ShortRowsTakeTheMiddlePlaces) {
  EXPECT_EQ(LessonHanderl{}.ShiftIfConnectLesThanMax(4, 2), 1);
  EXPECT_EQ(LessonHanderl{}.ShiftIfConnectLesThanMax(4, 3), 0);
  EXPECT_EQ(LessonHanderl{}.ShiftIfConnectLesThanMax(4, 4), 0);
  EXPECT_EQ(LessonHanderl{}.ShiftIfConnectLesThanMax(5, 2), 1);

  // Two pairs in rows of four: places 2, 3 and 6, 7, and each row's middle on the panel's.
  LessonHanderl& h =
      startLesson(lesson({paragraph("MCH", "h", {{"Match", "a_SBR_b_SBR_A_SBR_B"}})}));
  h.Model.paragraphs[0].steps[0].connectFirstRow = {0, 1};
  h.Model.paragraphs[0].steps[0].connectSecondRow = {1, 0};
  h.setUpScreenForCurrentParagraph();
  for (int place : {1, 4, 5, 8}) EXPECT_FALSE(shown("ConnectItem" + std::to_string(place)));
  EXPECT_EQ(itemText(2), "a");
  EXPECT_EQ(itemText(3), "b");
  EXPECT_EQ(itemText(6), "B");
  EXPECT_EQ(itemText(7), "A");
  auto middle = [&](int a, int b) {
    auto x = [&](int place) {
      return find("ConnectItem" + std::to_string(place))
          ->getComponent<engine::LayoutRect>()
          ->worldRect()
          .center()
          .x;
    };
    return (x(a) + x(b)) / 2;
  };
  const float panelMiddle =
      find("ConnectPanel")->getComponent<engine::LayoutRect>()->worldRect().center().x;
  EXPECT_FLOAT_EQ(middle(2, 3), panelMiddle);

  // Three of four places: the row moves by half a place to stay in the middle.
  threePairs();
  EXPECT_FLOAT_EQ(middle(1, 3), panelMiddle);
  EXPECT_FLOAT_EQ(middle(5, 7), panelMiddle);
}

TEST_F(Connect, OddPartCounts) {
  struct Case {
    const char* answer;
    int pairs;
  };
  // Five parts make two pairs (the fifth is not read); one part makes none.
  const Case cases[] = {{"a_SBR_b_SBR_A_SBR_B_SBR_extra", 2}, {"alone", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    LessonHanderl& h = startLesson(lesson({paragraph("MCH", "h", {{"Match", c.answer}})}));
    int shownItems = 0;
    for (int place = 1; place <= 8; ++place)
      shownItems += shown("ConnectItem" + std::to_string(place)) ? 1 : 0;
    EXPECT_EQ(shownItems, 2 * c.pairs);
    for (int place = 1; place <= 8; ++place) EXPECT_NE(itemText(place), "extra");
    h.UnloadLesson();
  }
}

TEST_F(Connect, PictureAndSoundItems) {
  addPicture("P_1_1_1", 64, 64);
  addSound("S_1_1_3");
  LessonHanderl& h = startLesson(
      lesson({paragraph("MCH", "h", {{"Match", " IS_IMAGE _SBR_two_SBR_IS_SOUND_SBR_TWO"}})}));
  h.Model.paragraphs[0].steps[0].connectFirstRow = {0, 1};
  h.Model.paragraphs[0].steps[0].connectSecondRow = {0, 1};
  h.setUpScreenForCurrentParagraph();
  // Rows of two take places 2, 3 and 6, 7.
  EXPECT_TRUE(find("ConnectItem2")->find("Picture")->activeSelf());
  EXPECT_NE(find("ConnectItem2")->find("Picture")->getComponent<engine::RawImage>()->texture,
            nullptr);
  EXPECT_EQ(itemText(2), "");
  EXPECT_FALSE(find("ConnectItem3")->find("Picture")->activeSelf());
  EXPECT_EQ(itemText(6), "♪");
  EXPECT_TRUE(traceContains("Connect image path: AppData/xml0/units/unit1/lesson1/P_1_1_1"));
  EXPECT_TRUE(traceContains("Connect sound path: AppData/xml0/units/unit1/lesson1/S_1_1_3"));

  // A tap on a sound plays it, and it still pairs with its picture.
  engine::clearTraceHistory();
  h.ClickOnConnectBoutton(6);
  EXPECT_EQ(h.Sound_Player->PathesList,
            std::vector<std::string>{"AppData/xml0/units/unit1/lesson1/S_1_1_3"});
  h.ClickOnConnectBoutton(2);
  EXPECT_TRUE(traceContains("Right Answer"));
}

}  // namespace
}  // namespace lesson_tests
