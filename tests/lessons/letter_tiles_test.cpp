// The keyboard of letter tiles of a complete-the-answer step: which letters it offers, typing the
// answer with the tiles alone, deleting, and the field's limit.

#include "lessons/LessonFixture.h"
#include "lessons/LetterTiles.h"
#include "platform/text/Split.h"
#include "platform/text/Utf8.h"

namespace lesson_tests {
namespace {

using engine::traceContains;
using Tiles = LessonFixture;

std::string tileText(const LessonHanderl& h, int k) {
  return wordsOf(*h.LetterTilesArray[k]->getComponentInChildren<engine::Text>());
}

// The tile showing `letter`, 0-based; -1 when none does.
int tileOf(const LessonHanderl& h, const std::string& letter) {
  for (int k = 0; k < static_cast<int>(h.LetterTilesArray.size()); ++k)
    if (h.LetterTilesArray[k]->activeInHierarchy() && tileText(h, k) == letter) return k;
  return -1;
}

void tap(const LessonHanderl& h, const std::string& letter) {
  const int k = tileOf(h, letter);
  ASSERT_GE(k, 0) << letter;
  h.LetterTilesArray[k]->getComponent<engine::Button>()->press();
}

TEST(TileLetters, HoldTheAnswersLettersAndOthersThatAreNoAnswer) {
  struct Case {
    const char* answer;  // parts joined by _SBR_, the first is the answer the tiles spell
    int count;
    std::vector<std::string> preferred;
    std::vector<std::string> offered;  // letters the tiles must hold
    std::vector<std::string> never;    // letters they must not
  } cases[] = {
      {"ب_SBR_باء", 4, {}, {"ب"}, {}},
      // ا alone is an accepted answer too: it would be a second right tile.
      {"أ_SBR_ا_SBR_ألف", 4, {}, {"أ"}, {"ا"}},
      {"Baa", 4, {}, {"B", "a"}, {}},
      {"two words", 8, {}, {"t", "w", "o", "r", "d", "s"}, {" "}},
      {"باب", 3, {}, {"ب", "ا"}, {}},
      // The letters the lesson names come first, the answer's own and an accepted one aside.
      {"ح_SBR_حاء", 4, {"ج", "خ", "ح", "ع"}, {"ح", "ج", "خ", "ع"}, {}},
      {"أ_SBR_ا_SBR_ألف", 4, {"ا", "ل", "د", "ر"}, {"أ", "ل", "د", "ر"}, {"ا"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    const auto accepted = text::splitAt(c.answer, "_SBR_");
    lessons::seedRandom(3);
    const std::vector<std::string> tiles =
        lessons::tileLetters(accepted[0], accepted, c.count, c.preferred);
    ASSERT_EQ(static_cast<int>(tiles.size()), c.count);
    for (const auto& letter : c.offered)
      EXPECT_EQ(std::count(tiles.begin(), tiles.end(), letter), 1) << letter;
    for (const auto& letter : c.never)
      EXPECT_EQ(std::count(tiles.begin(), tiles.end(), letter), 0) << letter;
    for (const auto& letter : tiles) EXPECT_EQ(engine::utf8Length(letter), 1u) << letter;
    // The same seed draws the same tiles.
    lessons::seedRandom(3);
    EXPECT_EQ(lessons::tileLetters(accepted[0], accepted, c.count, c.preferred), tiles);
  }
  // More letters than tiles: the tiles could not spell it.
  EXPECT_TRUE(lessons::tileLetters("abcde", {"abcde"}, 4).empty());
}

TEST(TileLetters, KnowTheLetterANameNames) {
  struct Case {
    const char* name;
    const char* letter;
  } cases[] = {{"بَاء", "ب"}, {"أَلِف", "ا"}, {"يَاء", "ي"}, {"زاي", "ز"},
               {"بَطَّةٌ", ""},  {"", ""},     {"باءٌ ", ""}};
  for (const Case& c : cases) EXPECT_EQ(lessons::letterNamed(c.name), c.letter) << c.name;
  EXPECT_EQ(lessons::alphabetLetters().size(), 28u);
}

// A lesson that names letters in a choice question offers them on the tiles and says each name.
TEST_F(Tiles, TheLettersTheLessonNamesAreOfferedAndSaid) {
  for (int c = 1; c <= 4; ++c) addSound("S_1_1_" + std::to_string(c));
  LessonHanderl& h = startLesson(lesson({
      paragraph("MCQ", "h", {{"q", "حَاء_SBR_جِيم_SBR_خَاء_SBR_عَيْن"}}),
      paragraph("COM", "h", {{"q", "ح_SBR_حاء"}}),
  }));
  openGuard();
  h.SkipForwardSubParagraphs();
  ASSERT_TRUE(shown("CompleteAnsPanel"));
  const char* named[] = {"ح", "ج", "خ", "ع"};
  for (int c = 0; c < 4; ++c) {
    SCOPED_TRACE(named[c]);
    const int k = tileOf(h, named[c]);
    ASSERT_GE(k, 0);
    tap(h, named[c]);
    EXPECT_TRUE(traceContains("Say letter tile " + std::to_string(k + 1) +
                              ": AppData/xml0/units/unit1/lesson1/S_1_1_" + std::to_string(c + 1)));
  }
}

TEST_F(Tiles, TypeTheAnswerWithTilesAloneDeleteAndCheck) {
  LessonHanderl& h =
      startLesson(lesson({paragraph("COM", "h", {{"q", "Baa"}, {"q", "ب_SBR_باء"}})}));
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(shown("LetterTile" + std::to_string(k + 1)));
  EXPECT_TRUE(shown("DeleteTileButton"));
  tap(h, "a");
  tap(h, "B");
  EXPECT_EQ(h.CompleteInputTextField->text(), "aB");
  h.DeleteTileButton->press();
  h.DeleteTileButton->press();
  h.DeleteTileButton->press();  // an empty field stays empty
  EXPECT_EQ(h.CompleteInputTextField->text(), "");
  tap(h, "B");
  tap(h, "a");
  tap(h, "a");
  EXPECT_TRUE(
      traceContains("You Click on letter tile No.: " + std::to_string(tileOf(h, "a") + 1) + " a"));
  h.CheckMyAnsweButton->press();
  EXPECT_TRUE(shown("right_AnswersCaseImageObject"));

  // The next step has tiles of its own, an empty field, and its Arabic letter.
  openGuard();
  h.NextParagraph();
  EXPECT_EQ(h.CompleteInputTextField->text(), "");
  EXPECT_EQ(tileOf(h, "a"), -1);
  tap(h, "ب");
  h.CheckMyAnsweButton->press();
  EXPECT_TRUE(shown("right_AnswersCaseImageObject"));
  // The mark stands in the field the answer was typed in, at its left end, clear of the controls
  // beside it.
  const engine::Rect field =
      h.CompleteInputTextField->object().getComponent<engine::LayoutRect>()->worldRect();
  const engine::Rect mark =
      find("right_AnswersCaseImageObject")->getComponent<engine::LayoutRect>()->worldRect();
  EXPECT_GE(mark.left(), field.left());
  EXPECT_LE(mark.top(), field.top());
  EXPECT_GE(mark.bottom(), field.bottom());
  EXPECT_LT(mark.center().x, field.center().x);
}

TEST_F(Tiles, TheFieldHoldsAtMostSixtyFourLetters) {
  LessonHanderl& h = startLesson(lesson({paragraph("COM", "h", {{"q", "ب"}})}));
  for (int n = 0; n < 70; ++n) tap(h, "ب");
  EXPECT_EQ(h.CompleteInputTextField->text().size(), 64 * std::string("ب").size());
  h.DeleteTileButton->press();
  EXPECT_EQ(engine::utf8Length(h.CompleteInputTextField->text()), 63u);
}

TEST_F(Tiles, AnAnswerTheTilesCannotSpellShowsNoTiles) {
  LessonHanderl& h = startLesson(lesson({paragraph("COM", "h", {{"q", "abcdefg"}})}));
  EXPECT_TRUE(shown("CompleteAnsPanel"));
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(shown("LetterTile" + std::to_string(k + 1)));
  EXPECT_FALSE(shown("DeleteTileButton"));
  EXPECT_TRUE(traceContains("The letter tiles cannot spell the answer: paragraph 1 sub text 1"));
  // The keyboard still types.
  h.CompleteInputTextField->typeText("abcdefg");
  h.CheckMyAnsweButton->press();
  EXPECT_TRUE(shown("right_AnswersCaseImageObject"));
}

// The tiles are drawn after every other shuffle, so a seed gives a lesson's choice orders as it
// did before its steps had tiles.
TEST_F(Tiles, DrawingTheTilesLeavesTheChoiceOrdersOfASeedAlone) {
  const std::string mcq = paragraph("MCQ", "h", {{"q", "a_SBR_b_SBR_c_SBR_d"}});
  lessons::seedRandom(11);
  LessonHanderl& alone = startLesson(lesson({mcq}));
  const std::string order = alone.RandomIdsForMCQChoswes_2D_List[0][0];
  lessons::seedRandom(11);
  LessonHanderl& h = startLesson(lesson({paragraph("COM", "h", {{"q", "ب"}}), mcq}));
  EXPECT_EQ(h.RandomIdsForMCQChoswes_2D_List[1][0], order);
  EXPECT_EQ(h.LetterTilesForComplete_2D_List[1][0], "NULLTEXT");
  EXPECT_EQ(text::splitAt(h.LetterTilesForComplete_2D_List[0][0], "_SBR_").size(), 4u);
}

}  // namespace
}  // namespace lesson_tests
