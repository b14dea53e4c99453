/*
 * Loads lesson files without a lesson screen: the text is parsed into a document, and the loader
 * turns that into either a whole model or a reason for refusing it. Settings passed to the loader
 * stand in for what the screen would supply, such as the picture folder, the number of buttons and
 * the type keywords, and its messages go to a callback instead of the trace. The last test returns
 * to the screen, to check that a failed start does not touch the lesson already there.
 */
#include <algorithm>
#include <stdexcept>

#include "lessons/LessonFile.h"
#include "lessons/LessonFixture.h"
#include "lessons/LessonModelLoader.h"

namespace lesson_tests {
namespace {

using engine::traceContains;
using lessons::StepKind;

// Fixture for loads without a screen. Each load() starts with an empty list of lines, so after it
// the list holds the messages of that load alone, and an empty list means the loader said nothing.
class ModelLoader : public LessonFixture {
 protected:
  // The file loaded without a lesson screen, its lines kept in `lines`.
  engine::Result<lessons::LessonModel> load(const std::string& xml,
                                            const lessons::LessonLoadSettings& settings = {}) {
    lines.clear();
    auto document = lessons::parseLessonFile(xml);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return one. A text that is not well-formed therefore does not belong in load().
    EXPECT_TRUE(document) << document.error();
    // The document is moved into the loader. The callback holds `this`, which is fine as long as
    // it is called while the fixture lives.
    return lessons::loadLessonModel(std::move(document).take(), settings,
                                    [this](std::string line) { lines.push_back(std::move(line)); });
  }
  std::vector<std::string> lines;
};

// Walks over the list's own length, so no index can leave it, and compares the count last: {0, 1}
// for n = 3 passes the loop and fails there.
bool isPermutation(std::vector<int> v, std::size_t n) {
  std::sort(v.begin(), v.end());
  for (std::size_t i = 0; i < v.size(); ++i)
    if (v[i] != static_cast<int>(i)) return false;
  return v.size() == n;
}

TEST_F(ModelLoader, AGoodLessonIsReadWhole) {
  addPicture("P_2_1");
  lessons::LessonLoadSettings settings;
  // The folder the picture above is expected in; the loader has no screen to take it from.
  settings.pictureFolder = "AppData/xml0/units/unit1/lesson1";
  settings.letterTiles = 4;
  auto model = load(
      lesson({paragraph("NRL", "  A   title ", {{"An explanation"}, {"NULLTEXT"}}),
              paragraph("MCQ", "NULLTEXT", {{"q", "one_SBR_two_SBR_three"}}),
              paragraph("MCH", "h", {{"m", "a_SBR_b_SBR_A_SBR_B_SBR_x"}}),
              paragraph("COM", "h", {{"c", "ب"}}), traceParagraph({{"t"}}, "0.5,0.1 0.5,0.9")}),
      settings);
  ASSERT_TRUE(model) << model.error();
  const auto& p = model->paragraphs;
  ASSERT_EQ(p.size(), 5u);
  // 2 + 1 + 1 + 1 + 1: the first paragraph has two steps, the others one each.
  EXPECT_EQ(model->totalSteps, 6);
  EXPECT_EQ(model->order, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(p[0].kind, StepKind::Plain);
  EXPECT_EQ(p[0].header, "A title");
  ASSERT_EQ(p[0].steps.size(), 2u);
  // The placeholder is kept as text in the model and is not turned into an empty string.
  EXPECT_EQ(p[0].steps[1].text, "NULLTEXT");
  EXPECT_TRUE(p[0].steps[0].choiceOrder.empty());
  EXPECT_FALSE(p[0].steps[0].picture);

  const lessons::LessonStep& choice = p[1].steps[0];
  EXPECT_EQ(choice.answers, (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_TRUE(isPermutation(choice.choiceOrder, 3));
  ASSERT_TRUE(choice.picture);  // P_2_1: the file index and the sub-text, 1-based
  EXPECT_EQ(choice.picture.size().width, 512);
  ASSERT_TRUE(choice.picture.texture());
  // The first width comes with the picture as found, this one from its decoded pixels; the two
  // have to agree.
  EXPECT_EQ(choice.picture.texture()->width, 512);

  // Five parts make two rows of two.
  EXPECT_TRUE(isPermutation(p[2].steps[0].connectFirstRow, 2));
  EXPECT_TRUE(isPermutation(p[2].steps[0].connectSecondRow, 2));
  // As many tiles as the settings ask for. The right letter lies at no fixed place among them,
  // hence the search.
  EXPECT_EQ(p[3].steps[0].tiles.size(), 4u);
  EXPECT_NE(std::find(p[3].steps[0].tiles.begin(), p[3].steps[0].tiles.end(), "ب"),
            p[3].steps[0].tiles.end());
  EXPECT_EQ(p[4].kind, StepKind::Trace);
  EXPECT_EQ(p[4].steps[0].strokes, "0.5,0.1 0.5,0.9");

  // The lines as the lesson screen writes them, the orders in their joined form.
  ASSERT_GE(lines.size(), 5u);
  // Both of the first lines count paragraphs. The size is asserted first because a shorter list
  // would be read past its end here.
  EXPECT_EQ(lines[0], "Number of Units: 5");
  EXPECT_EQ(lines[1], "Total Paragraph Count: 5");
  EXPECT_EQ(lines[2], "----------------NEW Paragraph--------------");
  EXPECT_EQ(lines[3], "Type: NRL");
  // The header as written, with its spaces, while the model above holds "A title".
  EXPECT_EQ(lines[4], "Header:   A   title ");
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "The Mirged Array is: " + lessons::joinOrder(choice.choiceOrder, "_SBR_")),
            lines.end());
}

TEST_F(ModelLoader, KindsComeFromTheKeywordsOfTheSettings) {
  struct Case {
    const char* type;
    StepKind kind;
  } cases[] = {{"NRL", StepKind::Plain},    {"TF", StepKind::TrueFalse}, {"MCQ", StepKind::Choice},
               {"COM", StepKind::Complete}, {"MCH", StepKind::Connect},  {"TRC", StepKind::Trace},
               {"VID", StepKind::Video},    {"XYZ", StepKind::Other},    {"mcq", StepKind::Other}};
  const lessons::LessonLoadSettings settings;
  // The keyword has to match exactly, including its case: "mcq" is as unknown as "XYZ", and both
  // give Other.
  for (const Case& c : cases) EXPECT_EQ(settings.kindOf(c.type), c.kind) << c.type;
  lessons::LessonLoadSettings renamed;
  // The assignment replaces the whole table, so the usual keywords are gone and MCQ falls to
  // Other.
  renamed.kindKeywords = {{"CHOICE", StepKind::Choice}};
  EXPECT_EQ(renamed.kindOf("CHOICE"), StepKind::Choice);
  EXPECT_EQ(renamed.kindOf("MCQ"), StepKind::Other);
}

TEST_F(ModelLoader, AChoiceStepShufflesNoMorePartsThanButtons) {
  lessons::LessonLoadSettings settings;
  settings.choiceButtons = 2;
  auto model = load(lesson({paragraph("MCQ", "h", {{"q", "a_SBR_b_SBR_c_SBR_d"}})}), settings);
  ASSERT_TRUE(model);
  // The order is cut to the two buttons and so holds 0 and 1 only, while the answers keep all four
  // parts.
  EXPECT_TRUE(isPermutation(model->paragraphs[0].steps[0].choiceOrder, 2));
  EXPECT_EQ(model->paragraphs[0].steps[0].answers.size(), 4u);
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "More choices than choice buttons, only the first 2 are shown: paragraph 1 "
                      "sub text 1"),
            lines.end());
}

// A fault is found before anything is read or said: the reason is all the caller gets.
TEST_F(ModelLoader, AFaultyFileGivesItsReasonAndNoLines) {
  const std::string good = paragraph("NRL", "h", {{"t"}});
  // Ends before the HeaderAnimation and CulculateAns tags. The case that uses it has no sub-text
  // either, yet the reason names CulculateAns, so that tag is checked first.
  const std::string head = "<Paragraph><Type>NRL</Type><Header>h</Header>";
  struct Case {
    std::string xml;
    std::string reason;
  } cases[] = {
      {lesson({good, head + "<HeaderAnimation>a</HeaderAnimation></Paragraph>"}),
       "Paragraph 2 has no CulculateAns"},
      {lesson({good,
               "<Paragraph><Header>h</Header><HeaderAnimation>a</HeaderAnimation>"
               "<CulculateAns>c</CulculateAns><Text1>t</Text1></Paragraph>"}),
       "Paragraph 2 has no Type"},
      {lesson({good, paragraph("TF", "h", {})}), "Paragraph 2 has no sub text"},
      {lesson({good, paragraph("TF", "h", {{" \t "}})}), "Paragraph 2 has no sub text"},
      {lesson({}), "Lesson file has no Paragraph"},
  };
  for (const Case& c : cases) {
    auto model = load(c.xml);
    ASSERT_FALSE(model) << c.reason;
    EXPECT_EQ(model.error(), c.reason);
    // In most cases the first paragraph is good, and still no line about it may come: the whole
    // file is checked before the first message.
    EXPECT_TRUE(lines.empty()) << c.reason;
  }
}

// A file that fails after a lesson was taken leaves that lesson as it was, on the screen too.
TEST_F(ModelLoader, AFailedStartLeavesTheLessonLoadedBefore) {
  LessonHanderl& h = startLesson(lesson({paragraph("TF", "first", {{"a", "YES"}, {"b", "NO"}})}));
  const std::vector<std::string> texts = h.AllSubTextTXT_2D_List[0];
  // Kept to show that a failed start neither removes the old listeners nor adds a second set.
  const std::size_t listeners = h.NextButton->onClick.listenerCount();
  // The old lesson has one paragraph with two steps and the new file two paragraphs, so the counts
  // below tell which of them is loaded.
  writeLesson(lesson({paragraph("NRL", "h", {{"t"}}), paragraph("NRL", "h", {})}));
  engine::clearTraceHistory();
  EXPECT_THROW(h.StrartLesson("Unit", "Other"), std::runtime_error);
  EXPECT_TRUE(traceContains("Paragraph 2 has no sub text"));
  // The message that opens a successful load; it must be missing because the fault is found
  // earlier.
  EXPECT_FALSE(traceContains("Number of Units: 2"));
  EXPECT_EQ(h.Model.paragraphs.size(), 1u);
  EXPECT_EQ(h.TotalSteps, 2);
  EXPECT_EQ(h.AllSubTextTXT_2D_List[0], texts);
  EXPECT_EQ(h.NextButton->onClick.listenerCount(), listeners);
  EXPECT_EQ(h.HeaderTextObject->text(), "first");
  // The first step's answer is YES, so pressing True is right, provided the old step and its
  // listeners are still in place.
  h.TrueButton->press();  // the first lesson's question still answers
  EXPECT_TRUE(traceContains("Right Answer"));
}

}  // namespace
}  // namespace lesson_tests
