#include "lessons/LessonFixture.h"
#include "platform/engine/Input.h"
#include "platform/text/Split.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"

namespace lesson_tests {
namespace {

using engine::cat;
using engine::traceContains;
using Questions = LessonFixture;

// k counts from 0, while the scene names count from 1: k = 1 is "ChoiceButton2".
std::string choiceText(LessonHanderl& h, int k) {
  return h.ChoosesTextBTNArray[k]->getComponentInChildren<engine::Text>()->text();
}

// Compares exactly, with no tolerance, so it fits colours that were assigned as they are and not
// ones worked out by blending.
bool sameColor(engine::Color a, engine::Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Adds the two answer sounds to the fixture's folder, for tests that look at the clip being
// played.
class AnswerSounds : public Questions {
 protected:
  // The audio folder is made first because copy_file does not create directories. It also throws
  // when the target exists, so the fixture must start without these two files.
  void SetUp() override {
    Questions::SetUp();
    std::filesystem::create_directories(root_ / "audio");
    for (const char* name : {"rightAns", "wrongAns"})
      std::filesystem::copy_file(HUROOF_SOURCE_DIR "/assets/audio/" + std::string(name) + ".ogg",
                                 root_ / "audio" / (std::string(name) + ".ogg"));
  }
  // Dereferences h_, so it may be called only once a lesson screen is there.
  engine::AudioSource& effects() { return *h_->right_wrong_SoundEffectAudioSource; }
};

TEST_F(AnswerSounds, TextChoicesInTheirOrderWithMarksColoursAndSounds) {
  LessonHanderl& h = startLesson(
      lesson({paragraph("MCQ", "h", {{"q", "one_SBR_two_SBR_three"}, {"q2", "x_SBR_y"}})}));
  h.Model.paragraphs[0].steps[0].choiceOrder = {2, 0, 1};
  h.setUpScreenForCurrentParagraph();
  EXPECT_EQ(choiceText(h, 0), "three");
  EXPECT_EQ(choiceText(h, 1), "one");
  EXPECT_EQ(choiceText(h, 2), "two");
  EXPECT_FALSE(shown("ChoiceButton4"));
  EXPECT_EQ(h.Get_Radomized_Right_Answer_ID(), 1);

  find("ChoiceButton2")->getComponent<engine::Button>()->press();
  EXPECT_TRUE(traceContains("You Click on MCQ button No.: 2"));
  EXPECT_TRUE(traceContains("Right Answer"));
  EXPECT_TRUE(shown("right_AnswersCaseImageObject"));
  EXPECT_FALSE(shown("wrog_AnswersCaseImageObject"));
  EXPECT_EQ(effects().clip()->name(), "rightAns");
  EXPECT_TRUE(effects().isPlaying());

  engine::clearTraceHistory();
  find("ChoiceButton1")->getComponent<engine::Button>()->press();
  EXPECT_TRUE(traceContains("Wrong Answer"));
  EXPECT_FALSE(shown("right_AnswersCaseImageObject"));
  EXPECT_TRUE(shown("wrog_AnswersCaseImageObject"));
  EXPECT_EQ(effects().clip()->name(), "wrongAns");

  // Both colours stay until the next step; normal, highlighted, pressed and selected change (a
  // choice a finger left selected keeps its colour), the disabled colour does not.
  const engine::ColorBlock right = h.ChoosesTextBTN_CompArray[1]->colors;
  const engine::ColorBlock wrong = h.ChoosesTextBTN_CompArray[0]->colors;
  EXPECT_TRUE(sameColor(right.normalColor, h.RightColorChosesTEXT_BUTON));
  EXPECT_TRUE(sameColor(right.highlightedColor, h.RightColorChosesTEXT_BUTON));
  EXPECT_TRUE(sameColor(right.pressedColor, h.RightColorChosesTEXT_BUTON));
  EXPECT_TRUE(sameColor(wrong.normalColor, h.WrongColorChosesTEXT_BUTON));
  EXPECT_TRUE(sameColor(wrong.disabledColor, engine::ColorBlock{}.disabledColor));
  EXPECT_TRUE(sameColor(wrong.selectedColor, h.WrongColorChosesTEXT_BUTON));

  openGuard();
  h.NextParagraph();
  for (engine::Button* b : h.ChoosesTextBTN_CompArray)
    EXPECT_TRUE(sameColor(b->colors.normalColor, h.DefColorChosesTEXT_BUTON));
  EXPECT_FALSE(shown("right_AnswersCaseImageObject"));
  EXPECT_FALSE(shown("wrog_AnswersCaseImageObject"));
}

TEST_F(Questions, PictureChoicesShowTheChoicePicturesOfTheFileIndex) {
  for (const char* name : {"P_2_1_1", "P_2_1_2", "P_2_1_3"}) addPicture(name);
  LessonHanderl& h = startLesson(lesson({
      paragraph("NRL", "h", {{"a"}}),
      paragraph("MCQ", "h", {{"Which?", " IS_IMAGE _SBR_b_SBR_c"}}),
  }));
  openGuard();
  h.NextParagraph();
  h.Model.paragraphs[1].steps[0].choiceOrder = {1, 2, 0};
  engine::clearTraceHistory();
  h.setUpScreenForCurrentParagraph();
  EXPECT_TRUE(shown("MCQImgePanel"));
  EXPECT_FALSE(shown("MCQ_Panel"));
  const std::string base = "MCQ image path: AppData/xml0/units/unit1/lesson1/P_2_1_";
  EXPECT_TRUE(traceContains(base + "2"));
  EXPECT_TRUE(traceContains(base + "3"));
  EXPECT_TRUE(traceContains(base + "1"));
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(h.ChoosesImageComponnetArray[k]->texture) << k;
  EXPECT_FALSE(shown("ImageChoice4"));
  // The right one is the third choice, which shows the picture ending in "_1".
  h.ChoRawImageBTNsArray[2]->press();
  EXPECT_TRUE(shown("right_AnswersCaseImageObject"));
  h.ChoRawImageBTNsArray[0]->press();
  EXPECT_TRUE(shown("wrog_AnswersCaseImageObject"));
}

// A missing choice picture was a blank white box that could be tapped and might be the right one
// (issue 12): a picture question with a missing picture is not asked.
TEST_F(Questions, APictureQuestionWithAMissingPictureIsNotAsked) {
  for (const char* missing : {"P_1_1_1", "P_1_1_3"}) {  // the right one, a wrong one
    SCOPED_TRACE(missing);
    for (const char* name : {"P_1_1_1", "P_1_1_2", "P_1_1_3"})
      if (std::string(name) != missing) addPicture(name);
    // The second round needs this, as the first one added P_1_1_3. In the first round there is
    // nothing to delete, and remove just returns false.
    std::filesystem::remove(lessonFolder() / (std::string(missing) + ".png"));
    engine::clearTraceHistory();
    LessonHanderl& h =
        startLesson(lesson({paragraph("MCQ", "h", {{"Which?", "IS_IMAGE_SBR_b_SBR_c"}})}));
    EXPECT_TRUE(
        traceContains(engine::cat("MCQ image not found, the question is not asked: "
                                  "AppData/xml0/units/unit1/lesson1/",
                                  missing)));
    EXPECT_FALSE(shown("MCQImgePanel"));
    // Covers the choices whose pictures do exist as well: none of them may stay visible or keep a
    // texture.
    for (int k = 0; k < 4; ++k) {
      EXPECT_FALSE(h.ChoosesImageComponnetArray[k]->object().activeInHierarchy()) << k;
      EXPECT_FALSE(h.ChoosesImageComponnetArray[k]->texture) << k;
    }
    EXPECT_TRUE(shown("ParegraphSubTextObject"));  // the step itself is still shown
  }
}

TEST_F(Questions, MoreChoicesThanButtonsKeepsTheRightOneOnAButton) {
  LessonHanderl& h =
      startLesson(lesson({paragraph("MCQ", "h", {{"q", "r_SBR_b_SBR_c_SBR_d_SBR_e_SBR_f"}})}));
  EXPECT_TRUE(traceContains(
      "More choices than choice buttons, only the first 4 are shown: paragraph 1 sub text 1"));
  // The order is left as the lesson drew it, so the right answer may be on any of the four
  // buttons. The bounds are ASSERTs because the value then indexes the button array.
  const int right = h.Get_Radomized_Right_Answer_ID();
  ASSERT_GE(right, 0);
  ASSERT_LT(right, 4);
  EXPECT_EQ(choiceText(h, right), "r");
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(shown("ChoiceButton" + std::to_string(k + 1)));
}

// A long run of blanks once crashed the answer check (a regular expression recursed once per
// blank); the field now holds an answer's length, and the check is linear in what it gets.
TEST_F(Questions, CompleteTheAnswerTakesLongTypingWithoutCrashing) {
  LessonHanderl& h = startLesson(lesson({paragraph("COM", "h", {{"q", "Baa"}})}));
  // The field keeps the first 64 characters, all blanks here, so "Baa" is cut off and the check
  // finds a wrong answer.
  h.CompleteInputTextField->setText(std::string(30000, ' ') + "Baa");
  EXPECT_EQ(h.CompleteInputTextField->text(), std::string(64, ' '));
  h.CheckMyAnsweButton->press();
  EXPECT_TRUE(traceContains("Wrong Answer"));
  // Called directly, the comparison gets all 30003 characters; it ignores the leading blanks and
  // accepts the answer.
  EXPECT_TRUE(h.comapirAnswers(std::string(30000, ' ') + "Baa", "Baa"));
}

// Both step indexes are bound fields: a script may set any value, and every answer and move then
// writes an error line instead of reading outside the lesson.
TEST_F(Questions, AnswersAtAStepOutsideTheLessonAreErrorLines) {
  // The lesson has one paragraph with one sub text, so only 0, 0 is valid. The cases lie just past
  // the end, below zero and at the largest 32-bit int, where adding 1 before a range check would
  // overflow.
  struct Case {
    int paragraph, subText;
  } cases[] = {{1, 0}, {-1, 0}, {0, 5}, {0, -1}, {2147483647, 0}};
  for (const Case& c : cases) {
    // A fresh lesson for each case, since the one before was left with indexes outside its range.
    LessonHanderl& h = startLesson(lesson({paragraph("MCQ", "h", {{"q", "a_SBR_b"}})}));
    h.CurrentParagraphID = c.paragraph;
    h.CurrentSubTextOfParagraphID = c.subText;
    engine::clearTraceHistory();
    h.ClickOnCheckMyAnswer();
    h.ClickOnMCQBoutton(1);
    h.ClickOnTrueBoutton();
    h.ShowRightAnsInComplteCase();
    h.setUpScreenForCurrentParagraph();
    h.getGurrentStep();
    h.ShowConnectQuestion();
    h.ClickOnConnectBoutton(1);
    h.GetCurrentStrokesText();
    EXPECT_TRUE(
        traceContains(cat("No such lesson step: paragraph ", c.paragraph, " sub text ", c.subText)))
        << c.paragraph << " " << c.subText;
  }
}

// The stored answer is matched with its case: "yes" equals neither YES nor NO, so both buttons
// give the wrong mark.
TEST_F(Questions, TrueFalse) {
  struct Case {
    const char* answer;
    bool trueRight;
    bool falseRight;
  } cases[] = {{"YES", true, false}, {"NO", false, true}, {"yes", false, false}};
  for (const Case& c : cases) {
    LessonHanderl& h = startLesson(lesson({paragraph("TF", "h", {{"s", c.answer}})}));
    h.TrueButton->press();
    EXPECT_TRUE(traceContains("You click on true button"));
    EXPECT_EQ(shown("right_AnswersCaseImageObject"), c.trueRight) << c.answer;
    EXPECT_EQ(shown("wrog_AnswersCaseImageObject"), !c.trueRight) << c.answer;
    h.FalseButton->press();
    EXPECT_TRUE(traceContains("You click on false button"));
    EXPECT_EQ(shown("right_AnswersCaseImageObject"), c.falseRight) << c.answer;
    EXPECT_TRUE(traceContains("----->The 0 Answer is: " + std::string(c.answer)));
  }
}

TEST_F(Questions, CompleteTheAnswer) {
  // An empty field counts as a wrong answer, not as an error. With several accepted answers,
  // matching one is enough.
  struct Case {
    const char* answer;
    const char* typed;
    bool right;
    const char* fieldAfter;
  } cases[] = {
      {"Baa", "  bAA ", true, "Baa"},  // case and blanks: right, field shows the stored form
      {"two words", "TWO   words", true, "two words"},
      {"Baa", "", false, ""},
      {"Baa", "Ba", false, "Ba"},
      {"a_SBR_Bee", " bee", true, " bee"},  // several accepted answers: the field keeps the typing
      {"a_SBR_Bee", "c", false, "c"},
  };
  for (const Case& c : cases) {
    LessonHanderl& h = startLesson(lesson({paragraph("COM", "h", {{"q", c.answer}})}));
    EXPECT_TRUE(shown("CompleteAnsPanel"));
    h.CompleteInputTextField->setText(c.typed);
    engine::clearTraceHistory();
    h.CheckMyAnsweButton->press();
    EXPECT_EQ(shown("right_AnswersCaseImageObject"), c.right) << c.typed;
    EXPECT_EQ(h.CompleteInputTextField->text(), c.fieldAfter) << c.typed;
    EXPECT_TRUE(traceContains(std::string(c.answer).find("_SBR_") == std::string::npos
                                  ? "Is Singel Ans!"
                                  : "Is Mulit Ans!"));
  }
  // Two steps, so that the last check can show that moving on empties the field.
  LessonHanderl& h = startLesson(lesson({paragraph("COM", "h", {{"q", "Baa"}, {"q", "x"}})}));
  h.ShowMyAnsweButton->press();
  EXPECT_TRUE(traceContains("You Click on Show My Answer"));
  EXPECT_EQ(h.CompleteInputTextField->text(), "Baa");
  h.CheckMyAnsweButton->press();
  // A shown answer is checked as right but earns no mark, sound or praise.
  EXPECT_FALSE(shown("right_AnswersCaseImageObject"));
  EXPECT_FALSE(shown("wrog_AnswersCaseImageObject"));
  EXPECT_TRUE(traceContains(
      "You Click on Check My Answer And your answer is: Baa And right answer is: Baa"));
  EXPECT_TRUE(traceContains("The answer was shown: no reward"));
  openGuard();
  h.NextParagraph();
  EXPECT_EQ(h.CompleteInputTextField->text(), "");
}

// A text choice is said aloud when a finger comes down on it, before any answer; the answer comes
// with the click, and a finger slid off the choice gives none.
TEST_F(Questions, ATextChoiceIsSpokenWhenPressedAndAnsweredOnlyWhenReleasedOnIt) {
  LessonHanderl& h = startLesson(lesson({paragraph("MCQ", "h", {{"q", "one_SBR_two_SBR_three"}})}));
  // Lets a layout pass run, so that the rectangle read below is the final one.
  frames(1);
  // The order is read instead of set, so the test holds for whatever was drawn. If place 1 holds
  // part 0, the second button must say S_1_1_1.
  const auto order = text::splitAt(h.RandomIdsForMCQChoswes_2D_List[0][0], "_SBR_");
  engine::SceneObject& choice = *h.ChoosesTextBTNArray[1];
  // The pointer works in window coordinates, so the choice's rectangle is converted before its
  // centre is pressed.
  const engine::Rect r = engine::Canvas::of(choice)->rectToWindow(
      choice.getComponent<engine::LayoutRect>()->worldRect());
  engine::clearTraceHistory();
  engine::Input::pressPointer({r.x + r.width / 2, r.y + r.height / 2});
  frames(2);
  // Its own sound, by the answer part it shows: S_paragraph_step_part.
  const std::string said =
      cat("Say choice 2: AppData/xml0/units/unit1/lesson1/S_1_1_", std::stoi(order[1]) + 1);
  EXPECT_GE(traceIndex(said), 0) << said;
  frames(5);
  // Searches on from just after the first hit; -1 means that holding the finger down did not
  // repeat the sound.
  EXPECT_EQ(traceIndex(said, traceIndex(said) + 1), -1) << "said once per press";
  engine::Input::releasePointer({1, 1});  // slid off: no answer
  frames(2);
  EXPECT_FALSE(traceContains("You Click on MCQ button No.: 2"));
  EXPECT_FALSE(shown("right_AnswersCaseImageObject") || shown("wrog_AnswersCaseImageObject"));
}

}  // namespace
}  // namespace lesson_tests
