/*
 * Writes small lesson files, starts them on the lesson screen and compares the lists the screen
 * fills with what the file said. lesson() and paragraph() build the XML; startLesson() goes from
 * that text to a loaded screen, while writeLesson(), openScreen() and StrartLesson() take the same
 * way in steps, where a test has to change a setting or expect a refusal. Shuffled orders are
 * checked as permutations, since their values differ from run to run. The screen's messages are
 * read from the trace history, which keeps growing, so the tests that walk through a table of
 * files clear it before each one.
 */
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <stdexcept>

#include "lessons/LessonFixture.h"
#include "lessons/LessonText.h"
#include "platform/text/Split.h"

namespace lesson_tests {
namespace {

using Loader = LessonFixture;
using engine::traceContains;

// Turns an order text back into numbers: "2_SBR_0_SBR_1" gives {2, 0, 1}. std::stoi throws on a
// part that is no number, so a "NULLTEXT" where an order belongs fails the test.
std::vector<int> numbers(const std::string& orderText) {
  std::vector<int> out;
  for (const std::string& part : text::splitAt(orderText, "_SBR_")) out.push_back(std::stoi(part));
  return out;
}

// True when v holds 0 … n-1 once each. It takes a copy because it sorts: {2, 0, 1} becomes 0, 1, 2
// and passes, {0, 2, 2} fails at index 1. The size is compared before v[i] is read, so a short
// list is never read past its end.
bool isPermutation(std::vector<int> v, int n) {
  std::sort(v.begin(), v.end());
  for (int i = 0; i < n; ++i)
    if (static_cast<int>(v.size()) != n || v[i] != i) return false;
  return true;
}

// Text inside `depth` nested elements.
std::string nested(int depth) {
  // A depth of 2 gives <b><b>t</b></b>. The string is built in loops, so the helper itself does
  // not recurse, however deep the nesting asked for.
  std::string xml;
  for (int k = 0; k < depth; ++k) xml += "<b>";
  xml += "t";
  for (int k = 0; k < depth; ++k) xml += "</b>";
  return xml;
}

TEST_F(Loader, FourStepExampleFillsTheModel) {
  // The name counts from 1: paragraph 2, sub-text 2, part 1, which is the part written IS_IMAGE
  // below.
  addPicture("P_2_2_1");
  LessonHanderl& h = startLesson(lesson({
      paragraph("NRL", "A title", {{"An explanation"}, {"NULLTEXT"}}),
      paragraph("MCQ", "NULLTEXT",
                {{"A question", "one_SBR_two_SBR_three"}, {"Which?", "IS_IMAGE_SBR_x_SBR_y"}}),
  }));
  EXPECT_EQ(h.CountOfParagraphes, 2);
  // Two sub-texts in each of two paragraphs. The one that reads NULLTEXT counts too: only a
  // missing or blank text is no step.
  EXPECT_EQ(h.TotalSteps, 4);
  EXPECT_EQ(h.NumberOfTextPartesForEachParagraph_Array, (std::vector<int>{2, 2}));
  EXPECT_EQ(h.AllParagraphesType_Array, (std::vector<std::string>{"NRL", "MCQ"}));
  EXPECT_EQ(h.AllParagraphsHedersTXT_Array, (std::vector<std::string>{"A title", "NULLTEXT"}));
  EXPECT_EQ(h.AnswersTextForParagraphes_2D_List[1][0], "one_SBR_two_SBR_three");
  // A paragraph without choices still gets an entry for each sub-text, filled with NULLTEXT, so
  // the same pair of indexes fits all the lists.
  EXPECT_EQ(h.RandomIdsForMCQChoswes_2D_List[0],
            (std::vector<std::string>{"NULLTEXT", "NULLTEXT"}));
  EXPECT_TRUE(isPermutation(numbers(h.RandomIdsForMCQChoswes_2D_List[1][0]), 3));
  EXPECT_TRUE(isPermutation(numbers(h.RandomIdsForMCQChoswes_2D_List[1][1]), 3));
  EXPECT_EQ(h.RandomIdsForConnectPartes_2D_List[1][1], "NULLTEXT");
  // Invariants: every inner list as long as its paragraph's count.
  for (int i = 0; i < 2; ++i) {
    const std::size_t n = h.NumberOfTextPartesForEachParagraph_Array[i];
    EXPECT_EQ(h.AllSubTextTXT_2D_List[i].size(), n);
    EXPECT_EQ(h.AllSubTextAnimation_2D_List[i].size(), n);
    EXPECT_EQ(h.AnswersTextForParagraphes_2D_List[i].size(), n);
    EXPECT_EQ(h.ImageForParagraphes_2D_List[i].size(), n);
    EXPECT_EQ(h.RandomIdsForMCQChoswes_2D_List[i].size(), n);
    EXPECT_EQ(h.RandomIdsForConnectPartes_2D_List[i].size(), n);
  }
  EXPECT_TRUE(traceContains("tempLessonPath: AppData/xml0/units/unit1/lesson1/data"));
  EXPECT_TRUE(traceContains("Lesson handelr recive UnitID 1 LessonID 1 Lesson name: Lesson"));
  // Despite its wording this line gives the number of paragraphs, the same 2 as the line after it.
  EXPECT_TRUE(traceContains("Number of Units: 2"));
  EXPECT_TRUE(traceContains("Total Paragraph Count: 2"));
  EXPECT_TRUE(traceContains("Type: MCQ"));
  EXPECT_TRUE(traceContains("CurrentNumberOfParag: 2"));
}

TEST_F(Loader, ValuesAreCleanedAndRawValuesTraced) {
  LessonHanderl& h =
      startLesson(lesson({paragraph(" NRL ", "  a   b  ", {{"x \t y", "  NULLTEXT  "}})}));
  EXPECT_EQ(h.AllParagraphesType_Array[0], "NRL");
  EXPECT_EQ(h.AllParagraphsHedersTXT_Array[0], "a b");
  // The tab is gone but the spaces on both sides of it stay, so two are expected here, while the
  // three plain spaces inside the header shrink to one.
  EXPECT_EQ(h.AllSubTextTXT_2D_List[0][0], "x  y");
  EXPECT_EQ(h.AnswersTextForParagraphes_2D_List[0][0], "NULLTEXT");
  // The trace takes each value before it is cleaned, so the outer spaces and the tab must still be
  // there.
  EXPECT_TRUE(traceContains("Type:  NRL "));
  EXPECT_TRUE(traceContains("Header:   a   b  "));
  EXPECT_TRUE(traceContains("x \t y"));
}

TEST_F(Loader, SubTextListEndsAtTheFirstMissingOrEmptyText) {
  const std::string head =
      "<Paragraph><Type>NRL</Type><Header>h</Header><HeaderAnimation>a</HeaderAnimation>"
      "<CulculateAns>c</CulculateAns>";
  const std::string one = "<Text1>t1</Text1><TextAnimation1>a</TextAnimation1><Ans1>x</Ans1>";
  struct Case {
    std::string body;
    int count;
    // Cases that end at a missing tag and cases that end at a blank text are told apart by the
    // line expected here, though the count is 1 in all of them.
    std::string line;
    std::string lastRaw;  // the raw value of the last text read, traced as written
  } cases[] = {
      // The answer of sub-text 2 is missing; sub-text 3 is never read.
      {one + "<Text2>t2</Text2><TextAnimation2>a</TextAnimation2>"
             "<Text3>t3</Text3><TextAnimation3>a</TextAnimation3><Ans3>x</Ans3>",
       1, "CurrentNumberOfParag: 1", "t2"},
      // A gap: sub-text 2 is absent, 3 present.
      {one + "<Text3>t3</Text3><TextAnimation3>a</TextAnimation3><Ans3>x</Ans3>", 1,
       "CurrentNumberOfParag: 1", "t1"},
      // A blank text ends the list.
      {one + "<Text2>   </Text2><TextAnimation2>a</TextAnimation2><Ans2>x</Ans2>", 1,
       "Number Of Text Partes for current paragraph: 1", "   "},
      {one + "<Text2></Text2><TextAnimation2>a</TextAnimation2><Ans2>x</Ans2>", 1,
       "Number Of Text Partes for current paragraph: 1", ""},
  };
  for (const Case& c : cases) {
    // Two cases expect the same line, so one left from the case before would pass for the new one.
    engine::clearTraceHistory();
    // The paragraph is spelled out by hand here, because the cases leave out single tags that
    // belong to a whole sub-text.
    LessonHanderl& h = startLesson("<L>" + head + c.body + "</Paragraph></L>");
    EXPECT_EQ(h.NumberOfTextPartesForEachParagraph_Array[0], c.count) << c.body;
    EXPECT_EQ(h.TotalSteps, c.count);
    EXPECT_TRUE(traceContains(c.line)) << c.body;
    EXPECT_TRUE(traceContains(c.lastRaw)) << c.body;
    // Two of the bodies hold a good third sub-text. It must not show up even in the trace: reading
    // stops at the gap and does not look behind it.
    EXPECT_FALSE(traceContains("t3"));
  }
}

TEST_F(Loader, KindsAndOrderTexts) {
  LessonHanderl& h = startLesson(lesson({
      paragraph("MCH", "h", {{"five", "a_SBR_b_SBR_c_SBR_d_SBR_e"}, {"one", "a"}}),
      paragraph("TF", "h", {{"t", "YES"}}),
      paragraph("XYZ", "h", {{"t"}}),
      paragraph("MCQ", "h", {{"q", "a_SBR_b_SBR_c_SBR_d"}}),
  }));
  // XYZ is no known kind, yet the paragraph is loaded and its type kept as written; an unknown
  // type is no reason to refuse a file.
  EXPECT_EQ(h.AllParagraphesType_Array, (std::vector<std::string>{"MCH", "TF", "XYZ", "MCQ"}));
  // Five parts: two rows of two numbers.
  const auto rows = text::splitAt(h.RandomIdsForConnectPartes_2D_List[0][0], "_SBR_");
  // Both rows stand in one flat text with the same separator throughout, so the first half of the
  // numbers is row one and the second half row two. With 5 / 2 = 2 pairs that makes 2 + 2 numbers.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(isPermutation({std::stoi(rows[0]), std::stoi(rows[1])}, 2));
  EXPECT_TRUE(isPermutation({std::stoi(rows[2]), std::stoi(rows[3])}, 2));
  // One part: two empty rows.
  EXPECT_EQ(h.RandomIdsForConnectPartes_2D_List[0][1], "_SBR_");
  // Each kind fills its own order list only: a connect step has no choice order, and a
  // true-or-false step has no connect order.
  EXPECT_EQ(h.RandomIdsForMCQChoswes_2D_List[0][0], "NULLTEXT");
  EXPECT_EQ(h.RandomIdsForConnectPartes_2D_List[1][0], "NULLTEXT");
  EXPECT_TRUE(isPermutation(numbers(h.RandomIdsForMCQChoswes_2D_List[3][0]), 4));
  EXPECT_TRUE(traceContains("The Mirged Array is: " + h.RandomIdsForMCQChoswes_2D_List[3][0]));
}

TEST_F(Loader, ShuffleYieldsEveryOrderOfItsLength) {
  LessonHanderl& h = openScreen();
  std::set<std::vector<int>> seen;
  // There are 3! = 6 orders. If they are equally likely, the chance that 300 draws miss one of
  // them is about 6 * (5/6)^300, or 1e-23, so a failure here points to the shuffle and not to bad
  // luck.
  for (int k = 0; k < 300; ++k) {
    std::vector<int> p = h.GenerateRandomIntArray(3, -1);
    ASSERT_TRUE(isPermutation(p, 3));
    seen.insert(p);
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_TRUE(h.GenerateRandomIntArray(0, -1).empty());
  EXPECT_TRUE(isPermutation(h.GenerateRandomIntArray(4, 2), 4));  // a fill value in range ends too
  EXPECT_EQ(h.convertIntArrayToStringWithSeperator({2, 0, 1}), "2_SBR_0_SBR_1");
  EXPECT_EQ(h.convertIntArrayToStringWithSeperator({}), "");

  std::vector<int> list{9};
  // The upper bound is not part of the range: 0 to 2 offers just 0 and 1, too few for three
  // different numbers. The call then says so and leaves the list as it was, here {9}.
  h.GenerateRandumUniqeIntArray(list, 0, 2, 3);
  EXPECT_EQ(list, std::vector<int>{9});
  EXPECT_TRUE(traceContains("Can't Generate random array"));
  // Five numbers out of 0 … 4 just fit. The old 9 must be gone, as the list is replaced and not
  // added to.
  h.GenerateRandumUniqeIntArray(list, 0, 5, 5);
  EXPECT_TRUE(isPermutation(list, 5));
}

TEST_F(Loader, PresentationOrderFollowsCanRandom) {
  std::vector<std::string> paragraphs;
  for (int i = 0; i < 4; ++i) paragraphs.push_back(paragraph("NRL", "h", {{"t"}}));
  writeLesson(lesson(paragraphs));
  LessonHanderl& h = openScreen();
  h.StrartLesson("U", "L");
  // With CanRandom left as it is, the paragraphs come in the order of the file.
  EXPECT_EQ(h.randomParagraphsIIDsList, (std::vector<int>{0, 1, 2, 3}));

  h.CanRandom = true;
  std::set<std::vector<int>> orders;
  for (int k = 0; k < 200; ++k) {
    h.UnloadLesson();
    h.StrartLesson("U", "L");
    ASSERT_TRUE(isPermutation(h.randomParagraphsIIDsList, 4));
    orders.insert(h.randomParagraphsIIDsList);
  }
  // 4! = 24, so each order of the four paragraphs has to turn up among the 200 starts.
  EXPECT_EQ(orders.size(), 24u);
}

// A step's picture is only found and its header checked when the lesson starts; its pixels come
// when the step is first shown. A picture broken past a good header is told so when its step
// comes, and that step shows no picture.
TEST_F(Loader, AStepsPictureIsDecodedWhenItsStepIsFirstShown) {
  addPicture("P_1_1");
  // The data ends soon after the IHDR part: there is a size to read, 64 wide as checked below, but
  // nothing to make pixels from.
  std::vector<std::uint8_t> cut = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                   0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  for (std::uint8_t b : {0, 0, 0, 64, 0, 0, 0, 48, 8, 6, 0, 0, 0, 0, 0, 0, 0}) cut.push_back(b);
  // Binary mode keeps the '\n' bytes of the signature from being changed on Windows. The stream is
  // a temporary, so the file is written out and closed at the end of this statement, before the
  // lesson starts.
  std::ofstream(lessonFolder() / "P_1_2.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(cut.data()), static_cast<std::streamsize>(cut.size()));
  // Counts afresh at each call, so the same lambda serves before and after the move to the second
  // step.
  auto decodeFailures = [] {
    const auto& history = engine::traceHistory();
    return std::count_if(history.begin(), history.end(), [](const std::string& line) {
      return line.starts_with("Picture could not be decoded: ");
    });
  };
  LessonHanderl& h = startLesson(lesson({paragraph("NRL", "h", {{"a"}, {"b"}})}));
  // The broken picture counts as found, because its header alone decides that at the start.
  ASSERT_TRUE(h.ImageForParagraphes_2D_List[0][1]);
  EXPECT_EQ(h.ImageForParagraphes_2D_List[0][1].size().width, 64);
  EXPECT_EQ(decodeFailures(), 0);
  ASSERT_TRUE(h.ImageContainerComponent->texture);
  EXPECT_EQ(h.ImageContainerComponent->texture->width, 512);

  h.canGoNextOrPrevLesson = true;
  h.NextParagraph();
  EXPECT_EQ(decodeFailures(), 1);
  // The container is hidden, so the first step's picture does not stay up beside the second step's
  // text.
  EXPECT_FALSE(h.ImageContainer->activeSelf());
}

TEST_F(Loader, PicturePathsUseTheFileIndex) {
  addPicture("P_3_1");
  addPicture("P_1_2");
  LessonHanderl& h = startLesson(lesson({
      paragraph("NRL", "h", {{"a"}, {"b"}}),
      paragraph("NRL", "h", {{"c"}}),
      paragraph("NRL", "h", {{"d"}}),
  }));
  // A picture that does not exist is no fault: the lesson loads and the entry is simply empty.
  EXPECT_FALSE(h.ImageForParagraphes_2D_List[0][0]);
  ASSERT_TRUE(h.ImageForParagraphes_2D_List[0][1]);
  EXPECT_EQ(h.ImageForParagraphes_2D_List[0][1].size().width, 512);
  EXPECT_FALSE(h.ImageForParagraphes_2D_List[1][0]);
  EXPECT_TRUE(h.ImageForParagraphes_2D_List[2][0]);

  // Shown first, the third paragraph still takes its pictures from P_3_.
  h.UnloadLesson();
  h.CanRandom = true;
  // Each start shuffles anew, so the lesson is started again until file index 2 comes first, about
  // one start in three.
  do {
    h.UnloadLesson();
    h.StrartLesson("U", "L");
  } while (h.randomParagraphsIIDsList[0] != 2);
  // The picture lists are indexed by the place in the file too, not by the order of showing: index
  // 2 is still the third paragraph, though it is now shown first.
  EXPECT_TRUE(h.ImageForParagraphes_2D_List[2][0]);
  EXPECT_FALSE(h.ImageForParagraphes_2D_List[0][0]);
}

TEST_F(Loader, FaultyFilesAreRefusedAndLeaveNothingLoaded) {
  const std::string good = paragraph("NRL", "h", {{"t"}});
  // The depth in the nesting case is the 40000 <b> elements plus the three around them: the
  // sub-text, its paragraph and the root. In the size case the 1024 * 1024 letters already come to
  // 1 MiB before the markup is added.
  struct Case {
    std::string xml;
    // Compared with the start of a trace line, because some messages go on with details such as
    // the parser's reason or the size.
    std::string line;
  } cases[] = {
      {lesson({good,
               "<Paragraph><Header>h</Header><HeaderAnimation>a</HeaderAnimation>"
               "<CulculateAns>c</CulculateAns></Paragraph>"}),
       "Paragraph 2 has no Type"},
      {lesson({"<Paragraph><Type>NRL</Type><Header>h</Header><HeaderAnimation>a"
               "</HeaderAnimation></Paragraph>"}),
       "Paragraph 1 has no CulculateAns"},
      {lesson({good, paragraph("TF", "h", {})}), "Paragraph 2 has no sub text"},
      {lesson({good, paragraph("TF", "h", {{"  "}})}), "Paragraph 2 has no sub text"},
      {lesson({}), "Lesson file has no Paragraph"},
      {"<Lesson><Paragraph>", "Lesson file is not well-formed XML: "},
      // Hostile sizes, refused before the walk that would crash or freeze on them.
      {lesson({paragraph("NRL", "h", {{nested(40000)}})}),
       "Lesson file nests elements too deeply: 40003 levels, at most 32"},
      {lesson({paragraph("NRL", "h", {{std::string(1024 * 1024, 'a')}})}),
       "Lesson file is too large: "},
  };
  // One screen takes all the files in turn, so a refusal must also leave it able to try the next
  // one. No lesson was loaded on it before, which is why the counts are expected to be 0.
  LessonHanderl& h = openScreen();
  for (const Case& c : cases) {
    writeLesson(c.xml);
    engine::clearTraceHistory();
    EXPECT_THROW(h.StrartLesson("U", "L"), std::runtime_error) << c.line;
    const auto& history = engine::traceHistory();
    EXPECT_TRUE(std::any_of(history.begin(), history.end(), [&](const std::string& l) {
      return l.starts_with(c.line);
    })) << c.line;
    EXPECT_EQ(h.TotalSteps, 0);
    EXPECT_EQ(h.CountOfParagraphes, 0);
    EXPECT_TRUE(h.AllSubTextTXT_2D_List.empty());
    // A refused file must not get as far as connecting the buttons.
    EXPECT_EQ(h.NextButton->onClick.listenerCount(), 0u);
  }
  std::filesystem::remove(lessonFolder() / "data.xml");
  EXPECT_THROW(h.StrartLesson("U", "L"), std::runtime_error);
  EXPECT_TRUE(traceContains("Lesson file not found: AppData/xml0/units/unit1/lesson1/data"));
  // The unit and the name are set before the file is looked for, so they stay even when it is not
  // there.
  EXPECT_EQ(h.UnitID, 1);
  EXPECT_EQ(h.LessonName, "L");
}

TEST_F(Loader, UnloadEmptiesTheModel) {
  LessonHanderl& h = startLesson(lesson({paragraph("NRL", "h", {{"a"}, {"b"}})}));
  // Makes sure that there was something to remove; otherwise the zeros below would prove nothing.
  EXPECT_GT(h.NextButton->onClick.listenerCount(), 0u);
  h.UnloadLesson();
  EXPECT_EQ(h.UnitID, 0);
  EXPECT_EQ(h.lessonID, 0);
  EXPECT_EQ(h.LessonName, "");
  EXPECT_EQ(h.CountOfParagraphes, 0);
  EXPECT_EQ(h.TotalSteps, 0);
  // These two lists go back to a single empty entry, not to no entries, unlike the lists of
  // sub-texts and pictures.
  EXPECT_EQ(h.AllParagraphesType_Array, std::vector<std::string>{""});
  EXPECT_EQ(h.NumberOfTextPartesForEachParagraph_Array, std::vector<int>{0});
  EXPECT_TRUE(h.AllSubTextTXT_2D_List.empty());
  EXPECT_TRUE(h.ImageForParagraphes_2D_List.empty());
  // A listener left behind would still run after the next start, beside those that start adds, and
  // one press would act twice.
  for (engine::Button* b :
       {h.NextButton, h.PrevButton, h.NextParagraphButton, h.PrevParagraphButton, h.TrueButton,
        h.FalseButton, h.ShowMyAnsweButton, h.CheckMyAnsweButton})
    EXPECT_EQ(b->onClick.listenerCount(), 0u);
  for (engine::Button* b : h.ChoosesTextBTN_CompArray) EXPECT_EQ(b->onClick.listenerCount(), 0u);
  for (engine::Button* b : h.ChoRawImageBTNsArray) EXPECT_EQ(b->onClick.listenerCount(), 0u);
  // A move without a lesson does nothing.
  openGuard();
  // Nothing is compared here: the test passes if both moves return with no paragraphs to move
  // through.
  h.NextParagraph();
  h.PrevParagraph();
}

}  // namespace
}  // namespace lesson_tests
