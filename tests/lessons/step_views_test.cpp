#include "lessons/LessonFixture.h"
#include "lessons/StepView.h"

namespace lesson_tests {
namespace {

using engine::traceContains;
using lessons::StepKind;

const char* const Panels[] = {"TF_Panel",         "MCQ_Panel",    "MCQImgePanel",
                              "CompleteAnsPanel", "ConnectPanel", "TraceBoard"};

// Each kind's step shows its own question elements and no other view's, and says what it asks.
TEST_F(LessonFixture, EachKindShowsItsViewFromTheTable) {
  struct Case {
    std::string paragraph;
    StepKind kind;
    const char* panel;  // the only panel shown; none for a step without question elements
    bool autoPlays, asks;
  } cases[] = {
      {paragraph("NRL", "h", {{"t"}}), StepKind::Plain, nullptr, true, false},
      {paragraph("TF", "h", {{"t", "YES"}}), StepKind::TrueFalse, "TF_Panel", false, true},
      {paragraph("MCQ", "h", {{"t", "a_SBR_b"}}), StepKind::Choice, "MCQ_Panel", false, true},
      {paragraph("COM", "h", {{"t", "a"}}), StepKind::Complete, "CompleteAnsPanel", false, true},
      {paragraph("MCH", "h", {{"t", "a_SBR_A"}}), StepKind::Connect, "ConnectPanel", false, true},
      {traceParagraph({{"t"}}, "0.5,0.1 0.5,0.9"), StepKind::Trace, "TraceBoard", false, true},
      // A tracing step without strokes is shown, and counted, as a plain one would be.
      {paragraph("TRC", "h", {{"t"}}), StepKind::Trace, nullptr, false, false},
      {paragraph("VID", "h", {{"t"}}), StepKind::Video, nullptr, false, false},
      {paragraph("XYZ", "h", {{"t"}}), StepKind::Other, nullptr, false, false},
  };
  addPicture("P_3_1");  // the tracing board lies over the step's picture
  for (const Case& c : cases) {
    // After a step of every other kind, so that each view's hiding is seen too.
    LessonHanderl& h =
        startLesson(lesson({paragraph("TF", "h", {{"t", "YES"}}),
                            paragraph("MCH", "h", {{"t", "a_SBR_A"}}), c.paragraph}));
    h.CurrentParagraphID = 2;
    h.setUpScreenForCurrentParagraph();
    ASSERT_EQ(h.Model.paragraphs[2].kind, c.kind) << c.paragraph;
    for (const char* panel : Panels)
      EXPECT_EQ(shown(panel), c.panel && std::string(c.panel) == panel) << c.paragraph << panel;
    const lessons::StepView& view = lessons::stepView(c.kind);
    EXPECT_EQ(view.autoPlays(), c.autoPlays) << c.paragraph;
    EXPECT_EQ(h.WaiteforSoundEnd, c.autoPlays) << c.paragraph;
    EXPECT_EQ(view.asks(h.Model.paragraphs[2].steps[0]), c.asks) << c.paragraph;
    EXPECT_EQ(h.QuestionStepsCount(), 2 + c.asks) << c.paragraph;
    h.UnloadLesson();
  }
}

// Answers move into the picture's place only for the kinds whose answers stand in the question
// area; a connect question's right pair answers it only when it is the last.
TEST_F(LessonFixture, WhatAnAnswerIsDependsOnTheKind) {
  for (StepKind kind : {StepKind::TrueFalse, StepKind::Choice, StepKind::Complete})
    EXPECT_TRUE(lessons::stepView(kind).hasAnswerArea());
  for (StepKind kind :
       {StepKind::Plain, StepKind::Connect, StepKind::Trace, StepKind::Video, StepKind::Other})
    EXPECT_FALSE(lessons::stepView(kind).hasAnswerArea());

  LessonHanderl& h = startLesson(lesson(
      {paragraph("MCH", "h", {{"Match", "a_SBR_b_SBR_A_SBR_B"}}), paragraph("NRL", "h", {{"t"}})}));
  h.Model.paragraphs[0].steps[0].connectFirstRow = {0, 1};
  h.Model.paragraphs[0].steps[0].connectSecondRow = {0, 1};
  h.setUpScreenForCurrentParagraph();
  const lessons::StepView& connect = lessons::stepView(StepKind::Connect);
  EXPECT_TRUE(connect.answers(h, false));
  EXPECT_FALSE(connect.answers(h, true));
  h.ClickOnConnectBoutton(2);  // a and A: rows of two take places 2, 3 and 6, 7
  h.ClickOnConnectBoutton(6);
  EXPECT_FALSE(traceContains("First answer of step 1 is right"));
  h.ClickOnConnectBoutton(3);
  h.ClickOnConnectBoutton(7);
  EXPECT_TRUE(connect.answers(h, true));
  EXPECT_TRUE(traceContains("First answer of step 1 is right"));
  EXPECT_FALSE(lessons::stepView(StepKind::Plain).answers(h, true));
}

}  // namespace
}  // namespace lesson_tests
