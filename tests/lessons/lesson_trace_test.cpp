// The tracing step on the lesson screen: its strokes read from the data file, traced with the
// pointer through the real event system, judged after each pen stroke.

#include "lessons/LessonFixture.h"
#include "lessons/TraceBoard.h"
#include "lessons/TraceStrokes.h"

namespace lesson_tests {
namespace {

using engine::traceContains;

TEST(TraceStrokes, TheDataFileForm) {
  const auto strokes = lessons::parseTraceStrokes(" 0.8,0.2  0.8,0.9 ; 0.5,1");
  ASSERT_TRUE(strokes);
  ASSERT_EQ(strokes->size(), 2u);
  EXPECT_EQ((*strokes)[0], (lessons::TracePath{{0.8f, 0.2f}, {0.8f, 0.9f}}));
  EXPECT_EQ((*strokes)[1], (lessons::TracePath{{0.5f, 1.f}}));
  // Off the picture, not a number at all (the renderer's casts overflowed on them), or more
  // than a letter has: 40,000 one-point strokes froze the step for 5 s.
  std::string manyStrokes = "0,0", manyPoints = "0,0";
  for (std::size_t i = 0; i < lessons::MaxTraceStrokes; ++i) manyStrokes += ";0,0";
  for (std::size_t i = 0; i < lessons::MaxTracePoints; ++i) manyPoints += " 0,0";
  for (const std::string& bad :
       {std::string(""), std::string("0.8,0.2;"), std::string("0.8"), std::string("0.8,0.2,0.1"),
        std::string("a,b"), std::string("0.8,0.2x"), std::string("0.5,1.1"),
        std::string("-0.1,0.5"), std::string("nan,0.5"), std::string("0.5,inf"),
        std::string("1e39,0"), std::string("0,-1e30"), manyStrokes, manyPoints})
    EXPECT_FALSE(lessons::parseTraceStrokes(bad)) << bad.substr(0, 40);
  EXPECT_TRUE(lessons::parseTraceStrokes(manyStrokes.substr(4)));
  EXPECT_TRUE(lessons::parseTraceStrokes(manyPoints.substr(4)));
}

// A letter of a stroke down and a dot on its left, over the step's picture.
class Tracing : public LessonFixture {
 protected:
  LessonHanderl& traceLesson(const std::string& strokes = "0.7,0.2 0.7,0.5 0.7,0.8;0.3,0.5") {
    addPicture("P_1_1");
    LessonHanderl& h = startLesson(lesson({traceParagraph({{"NULLTEXT"}, {"after"}}, strokes)}));
    frames(2);  // the picture's fitter sizes the board
    return h;
  }

  engine::Rect rectOf(const std::string& name) {
    return find(name)->getComponent<engine::LayoutRect>()->worldRect();
  }
};

TEST_F(Tracing, TheLetterTracedInOrderEarnsStars) {
  LessonHanderl& h = traceLesson();
  EXPECT_TRUE(traceContains("We show ....TRC ICON"));
  EXPECT_TRUE(shown("TraceBoard"));
  EXPECT_TRUE(shown("StartPoint1"));
  EXPECT_TRUE(shown("StartPoint2"));
  // Numbered in the digits the rest of the lesson shows.
  EXPECT_EQ(find("StartPoint2")->find("Number")->getComponent<engine::Text>()->text(), "٢");

  penStroke({{0.7f, 0.2f}, {0.7f, 0.35f}, {0.7f, 0.5f}, {0.7f, 0.65f}, {0.7f, 0.8f}});
  EXPECT_TRUE(traceContains("Trace: stroke 2 unfinished, stars 0"));
  EXPECT_FALSE(shown("StartPoint1"));  // a stroke done loses its guide
  EXPECT_EQ(h.LetterTraceBoard->pen().size(), 1u);

  penStroke({{0.3f, 0.5f}, {0.31f, 0.5f}});
  EXPECT_TRUE(traceContains("Trace: stroke 3 none, stars 3"));
  EXPECT_TRUE(traceContains("Right Answer"));
  EXPECT_TRUE(shown("right_AnswersCaseImageObject"));
  // The mark stands on the letter's top left corner, where the child looks, not where the
  // screen keeps it for answers that have no place of their own.
  const engine::Rect board = rectOf("TraceBoard"), mark = rectOf("right_AnswersCaseImageObject");
  EXPECT_NEAR(mark.center().x, board.left() + 12, 0.5f);
  EXPECT_NEAR(mark.center().y, board.top() - 12, 0.5f);
  EXPECT_TRUE(shown("TraceStarsText"));
  EXPECT_EQ(h.TraceStarsText->text(), "★★★");
  // The pen strokes stay drawn as freehand lines.
  EXPECT_NE(find("TraceBoard")->find("Ink"), nullptr);
}

TEST_F(Tracing, AWrongStartOrDirectionTakesTheStrokeBackAndShowsItsArrowAgain) {
  struct Case {
    const char* name;
    std::vector<engine::Vec2> pen;
    const char* line;
  } cases[] = {
      {"the dot first", {{0.3f, 0.5f}, {0.31f, 0.5f}}, "Trace: stroke 1 wrong start, stars 0"},
      {"upwards",
       {{0.7f, 0.8f}, {0.7f, 0.5f}, {0.7f, 0.2f}},
       "Trace: stroke 1 wrong direction, stars 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LessonHanderl& h = traceLesson();
    engine::clearTraceHistory();
    penStroke(c.pen);
    EXPECT_TRUE(traceContains(c.line));
    EXPECT_TRUE(traceContains("Wrong Answer"));
    EXPECT_TRUE(shown("wrog_AnswersCaseImageObject"));
    const engine::Rect board = rectOf("TraceBoard"), mark = rectOf("wrog_AnswersCaseImageObject");
    EXPECT_NEAR(mark.center().x, board.left() + 12, 0.5f);
    EXPECT_NEAR(mark.center().y, board.top() - 12, 0.5f);
    EXPECT_TRUE(h.LetterTraceBoard->pen().empty());
    EXPECT_EQ(find("TraceBoard")->find("Ink"), nullptr);
    EXPECT_TRUE(shown("StartPoint1"));
    // The first wrong stroke is the step's first answer.
    EXPECT_EQ(h.AnsweredCount(), 1);
    EXPECT_EQ(h.FirstTryRightCount(), 0);
    // The prompt is said again.
    EXPECT_EQ(h.Sound_Player->PathesList.back(), "AppData/xml0/units/unit1/lesson1/S_1_1");
    h.UnloadLesson();
  }
}

TEST_F(Tracing, AStepWithoutStrokesIsShownAsAPlainStep) {
  for (const char* strokes : {"", "not strokes"}) {
    SCOPED_TRACE(strokes);
    LessonHanderl& h = traceLesson(strokes);
    EXPECT_TRUE(traceContains("No strokes to trace in this step"));
    EXPECT_FALSE(shown("TraceBoard"));
    EXPECT_TRUE(shown("ImageContainer"));
    h.UnloadLesson();
    engine::clearTraceHistory();
  }
}

TEST_F(Tracing, TheNextStepTakesTheBoardAway) {
  LessonHanderl& h = traceLesson();
  penStroke({{0.7f, 0.2f}, {0.7f, 0.5f}, {0.7f, 0.8f}});
  openGuard();
  h.NextParagraph();
  EXPECT_FALSE(shown("TraceBoard"));
  EXPECT_TRUE(h.LetterTraceBoard->pen().empty());
}

}  // namespace
}  // namespace lesson_tests
