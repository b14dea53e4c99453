// Each kind of question records its items' first answers in the history kept with the progress,
// and a review round made from that history plays the due questions as their lesson shows them.

#include <gtest/gtest.h>

#include <filesystem>

#include "LessonFixture.h"
#include "catalog/AppSettings.h"
#include "lessons/LessonHanderl.h"
#include "lessons/LessonProgress.h"
#include "lessons/ReviewDay.h"
#include "lessons/ReviewRound.h"
#include "platform/store/DataFolder.h"

namespace {

using lessons::AnswerKind;
using lessons::ItemKey;
using lessons::LessonProgress;
using namespace lesson_tests;

constexpr const char* Today = "2027-01-04";

class Recorded : public LessonFixture {
 protected:
  void SetUp() override {
    LessonFixture::SetUp();
    data_ = testing_support::makeTempDir("huroof-answers-");
    saved_ = engine::DataFolder::path();
    engine::DataFolder::setPath(data_);
    LessonProgress::load();
    AppSettings::current().Today = Today;
  }
  void TearDown() override {
    LessonProgress::reset();
    engine::DataFolder::setPath(saved_);
    std::filesystem::remove_all(data_);
    LessonFixture::TearDown();
  }
  void next(LessonHanderl& h) {
    openGuard();
    h.NextParagraph();
  }
  int placeOf(LessonHanderl& h, const std::string& label) {
    for (int p = 1; p <= 2 * h.maxConnectNumber; ++p)
      if (engine::SceneObject* item = find("ConnectItem" + std::to_string(p));
          item && item->activeSelf() &&
          item->find("Label")->getComponent<engine::Text>()->text() == label)
        return p;
    return 0;
  }
  // A lesson of the ba with one question of each kind, each answered wrong or right at first.
  LessonHanderl& playEveryKind() {
    for (const char* name : {"P_3_1_1", "P_3_1_2", "P_3_1_3", "P_3_1_4", "P_6_1"}) addPicture(name);
    writeLesson(lesson({paragraph("TF", "h", {{"q", "YES"}}),
                        paragraph("MCQ", "h", {{"q", "a_SBR_b_SBR_c"}}),
                        paragraph("MCQ", "h", {{"q", "IS_IMAGE_SBR_x_SBR_y_SBR_z"}}),
                        paragraph("COM", "h", {{"q", "باب"}}),
                        paragraph("MCH", "h", {{"Match", "a_SBR_b_SBR_A_SBR_B"}}),
                        traceParagraph({{"NULLTEXT"}}, "0.3,0.2 0.3,0.8;0.7,0.2 0.7,0.8")}));
    LessonHanderl& h = openScreen();
    h.StrartLesson("Unit", "حرف الباء");
    h.ClickOnFalseBoutton();  // wrong first; the right one after it is no first answer
    h.ClickOnTrueBoutton();
    next(h);
    h.ClickOnMCQBoutton(h.Get_Radomized_Right_Answer_ID() + 1);
    next(h);
    h.ClickOnMCQBoutton(h.Get_Radomized_Right_Answer_ID() == 0 ? 2 : 1);
    next(h);
    h.ClickOnShowMyAnswer();  // a shown answer is a wrong one
    h.ClickOnCheckMyAnswer();
    next(h);
    h.ClickOnConnectBoutton(placeOf(h, "a"));  // a with B: the pair of a is missed
    h.ClickOnConnectBoutton(placeOf(h, "B"));
    h.ClickOnConnectBoutton(placeOf(h, "a"));
    h.ClickOnConnectBoutton(placeOf(h, "A"));
    h.ClickOnConnectBoutton(placeOf(h, "B"));  // chosen from the second row: the pair of b
    h.ClickOnConnectBoutton(placeOf(h, "b"));
    next(h);
    frames(2);                                              // the picture's fitter sizes the board
    penStroke({{0.3f, 0.2f}, {0.3f, 0.5f}, {0.3f, 0.8f}});  // the first stroke right
    penStroke({{0.7f, 0.8f}, {0.7f, 0.5f}, {0.7f, 0.2f}});  // the second the wrong way
    return h;
  }
  std::filesystem::path data_, saved_;
};

TEST_F(Recorded, EveryKindRecordsItsItemsFirstAnswersWithTheLetterAndTheDay) {
  LessonHanderl& h = playEveryKind();
  const int day = *lessons::dayOfDate(Today);
  struct Expected {
    AnswerKind kind;
    const char* item;
    bool right;
  } expected[] = {
      {AnswerKind::TrueFalse, "u1l1p1s1", false},     {AnswerKind::Choice, "u1l1p2s1", true},
      {AnswerKind::PictureChoice, "u1l1p3s1", false}, {AnswerKind::Complete, "u1l1p4s1", false},
      {AnswerKind::Connect, "u1l1p5s1:1", false},     {AnswerKind::Connect, "u1l1p5s1:2", true},
      {AnswerKind::Trace, "u1l1p6s1:1", true},        {AnswerKind::Trace, "u1l1p6s1:2", false},
  };
  h.UnloadLesson();
  LessonProgress::load();  // as the next run reads them
  const auto& answers = LessonProgress::history().answers();
  ASSERT_EQ(answers.size(), std::size(expected));
  for (std::size_t i = 0; i < answers.size(); ++i) {
    SCOPED_TRACE(expected[i].item);
    EXPECT_EQ(answers[i].key, (ItemKey{"ب", expected[i].kind, expected[i].item}));
    EXPECT_EQ(answers[i].right, expected[i].right);
    EXPECT_EQ(answers[i].day, day);
  }
}

TEST_F(Recorded, AReviewRoundPlaysTheDueQuestionsAsTheirLessonShowsThem) {
  LessonHanderl& h = playEveryKind();
  h.UnloadLesson();
  const lessons::LessonRecord played = LessonProgress::of(0, 0);
  const int day = *lessons::dayOfDate(Today);
  // What was missed today is due today; the connect step's missed pair brings the step back.
  const auto items = lessons::drawReviewRound(LessonProgress::history(), day, 3);
  ASSERT_EQ(items.size(), 5u);
  ASSERT_TRUE(h.StartReview(items));
  ASSERT_EQ(h.Model.paragraphs.size(), 5u);
  EXPECT_EQ(h.Model.totalSteps, 5);
  for (std::size_t k = 0; k < items.size(); ++k) {
    const lessons::LessonParagraph& p =
        h.Model.paragraphs[static_cast<std::size_t>(h.Model.order[k])];
    ASSERT_EQ(p.steps.size(), 1u);
    const lessons::StepKind kinds[] = {lessons::StepKind::TrueFalse, lessons::StepKind::Choice,
                                       lessons::StepKind::Choice,    lessons::StepKind::Complete,
                                       lessons::StepKind::Connect,   lessons::StepKind::Trace};
    const int paragraph = items[k].item[5] - '0';
    EXPECT_EQ(p.kind, kinds[paragraph - 1]) << items[k].item;
  }
  // Each question is answered as in its lesson, its answer recorded under its lesson's name;
  // the picture choice shows its lesson's pictures.
  for (std::size_t k = 0; k < items.size(); ++k) {
    if (k > 0) next(h);
    const lessons::LessonStep* step = h.Model.step(static_cast<int>(k), 0);
    ASSERT_NE(step, nullptr);
    switch (h.Model.shown(static_cast<int>(k))->kind) {
      case lessons::StepKind::TrueFalse:
        h.ClickOnTrueBoutton();
        break;
      case lessons::StepKind::Choice:
        EXPECT_TRUE(shown("ImageChoice1"));
        h.ClickOnMCQBoutton(h.Get_Radomized_Right_Answer_ID() + 1);
        EXPECT_TRUE(shown("Praise"));
        break;
      default:
        break;
    }
  }
  next(h);  // the closing step, with no next letter
  EXPECT_TRUE(shown("LessonEndPanel"));
  EXPECT_FALSE(shown("EndNextLetterBTN"));
  h.UnloadLesson();
  EXPECT_FALSE(h.IsReview());
  EXPECT_EQ(LessonProgress::of(0, 0), played);  // a review finishes no lesson
  const lessons::AnswerHistory& history = LessonProgress::history();
  for (const char* item : {"u1l1p1s1", "u1l1p3s1"}) {
    SCOPED_TRACE(item);
    const ItemKey key{"ب", item[5] == '1' ? AnswerKind::TrueFalse : AnswerKind::PictureChoice,
                      item};
    EXPECT_FALSE(history.due(key, day));  // right now: tomorrow's
    EXPECT_TRUE(history.due(key, day + 1));
  }
}

TEST(ReviewDay, DatesReadAsDaysAndAnythingElseIsRefused) {
  EXPECT_EQ(lessons::dayOfDate("1970-01-01"), 0);
  EXPECT_EQ(lessons::dayOfDate("1970-01-02"), 1);
  EXPECT_EQ(lessons::dayOfDate("2027-01-04"), 20822);
  EXPECT_EQ(lessons::dayOfDate("2024-02-29"), 19782);
  for (const char* bad : {"", "2027-1-4", "2027-02-30", "2027-13-01", "today", "2027-01-04x",
                          "1969-12-31", "2027-01-0"})
    EXPECT_EQ(lessons::dayOfDate(bad), std::nullopt) << bad;
}

}  // namespace
