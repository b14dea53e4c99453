// The two wrappings of FixMyArabic, checked against the shaper: a line of the result is the
// shaper's output for the words that belong on it, and the lines follow the sentence from top to
// bottom. Word-count wrapping keeps the spaces around its line markers, turned to the other end
// of the line with its words; measured wrapping drops the space the widget broke a line at.

#include <gtest/gtest.h>

#include <set>

#include "ArabicLayoutFixture.h"
#include "arabic/Words.h"

namespace {

using arabic::FixMyArabic;
using namespace arabic_testing;

struct Groups {
  std::vector<std::size_t> ends;  // the word count at the end of each line
};

// Word-count wrapping: the spaces on both sides of each line marker stay with the lines.
std::string countedLines(const std::vector<std::string>& all, const Groups& g) {
  std::vector<std::string> lines;
  std::size_t first = 0;
  for (std::size_t i = 0; i < g.ends.size(); ++i) {
    bool last = i + 1 == g.ends.size();
    lines.push_back((last ? "" : " ") + shaped(sentence(all, first, g.ends[i])) +
                    (i > 0 ? " " : ""));
    first = g.ends[i];
  }
  return arabic::join(lines, " \r\n");
}

using WrappingTest = ArabicLayoutTest;

TEST_F(WrappingTest, TextThatFitsOnOneLineIsExactlyTheShapersOutput) {
  const std::vector<std::string> cases = {
      sentence(words(4), 0, 4),
      "مَدْرَسَةٌ 12",          // marks and a number
      "السلام  عليكم",     // two spaces in a row
      "كلمة Huroof كلمة",  // a Latin word inside
  };
  for (const std::string& raw : cases) {
    SCOPED_TRACE(raw);
    labelScene(raw, 1000);
    EXPECT_EQ(label().text(), shaped(raw));
    EXPECT_EQ(label().text().find('\n'), std::string::npos);
  }
}

TEST_F(WrappingTest, WithoutWrappingTheTextIsOnlyShapedInOnePiece) {
  const std::string raw = sentence(words(30), 0, 30);
  labelScene(raw, 200, [](FixMyArabic& f) { f.fixNewLine = false; });
  EXPECT_EQ(label().text(), shaped(raw));
}

TEST_F(WrappingTest, MeasuredWrappingPutsTheFirstWordsOnTheTopLine) {
  // Five words of three letters and their four spaces take 19 places; the box holds 19 or 20.
  const auto all = words(23);
  const std::string raw = sentence(all, 0, 23);
  for (float width : {200.0f, 190.0f}) {
    SCOPED_TRACE(width);
    FixMyArabic& fix = labelScene(raw, width);
    EXPECT_EQ(label().text(), measuredLines(all, {5, 10, 15, 20, 23}));
    EXPECT_EQ(fix.StratedValue, label().text());
    EXPECT_EQ(fix.CachedTextForOrintaion, raw);
    // The widget draws the result on exactly these lines, even where they fill the box: it breaks
    // none of them again.
    const auto& drawn = label().updateLayout();
    ASSERT_EQ(drawn.size(), 5u);
    EXPECT_EQ(label().text().substr(drawn[1].startByte, drawn[1].byteLength),
              shaped(sentence(all, 5, 10)));
  }
}

TEST_F(WrappingTest, EachLineOfTheRawTextWrapsOnItsOwn) {
  const auto all = words(8);
  const std::vector<std::string> head(all.begin(), all.begin() + 7);
  const struct {
    bool manual;
    int perLine;
    std::string laidOut;
  } cases[] = {
      {false, 13, measuredLines(all, {5, 7, 8})},
      // Lines short enough for the count come back as the shaper wrote them, break and all.
      {true, 13, shaped(sentence(all, 0, 7) + "\n" + all[7])},
      {true, 4, countedLines(head, {{4, 7}}) + "\n" + shaped(all[7])},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.manual << " " << c.perLine);
    labelScene(sentence(all, 0, 7) + "\n" + all[7], 200, [&](FixMyArabic& f) {
      f.ManualNewLine = c.manual;
      f.newLineAfterWordsCount = c.perLine;
    });
    EXPECT_EQ(label().text(), c.laidOut);
  }
}

TEST_F(WrappingTest, EveryLayoutHandsBothFlagsToTheShaper) {
  const std::string raw = "مَدْرَسَةٌ 12";
  std::set<std::string> seen;
  for (bool marks : {true, false}) {
    for (bool digits : {true, false}) {
      const std::string expected =
          text::shapeArabic(raw, {.keepMarks = marks, .arabicDigits = digits});
      seen.insert(expected);
      for (auto [wrapLines, manual] : {std::pair{true, false}, {true, true}, {false, false}}) {
        SCOPED_TRACE(testing::Message() << marks << digits << wrapLines << manual);
        labelScene(raw, 1000, [&](FixMyArabic& f) {
          f.ShowTashkeel = marks;
          f.UseHinduNumbers = digits;
          f.fixNewLine = wrapLines;
          f.ManualNewLine = manual;
        });
        EXPECT_EQ(label().text(), expected);
      }
    }
  }
  EXPECT_EQ(seen.size(), 4u);  // each flag makes a difference to this text
}

TEST_F(WrappingTest, WordCountWrappingGivesNThenNMinusOneWordsALine) {
  const struct {
    int words;
    Groups lines;
  } cases[] = {
      {13, {{13}}},
      {14, {{13, 14}}},
      {30, {{13, 25, 30}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.words);
    const auto all = words(c.words);
    labelScene(sentence(all, 0, c.words), 200, [](FixMyArabic& f) { f.ManualNewLine = true; });
    EXPECT_EQ(label().text(), countedLines(all, c.lines));
  }
}

TEST_F(WrappingTest, WordCountsBelowTwoWrapAsTwoAndSaySo) {
  const auto all = words(4);
  for (int n : {1, 0, -5}) {
    SCOPED_TRACE(n);
    engine::clearTraceHistory();
    labelScene(sentence(all, 0, 4), 200, [n](FixMyArabic& f) {
      f.ManualNewLine = true;
      f.newLineAfterWordsCount = n;
    });
    EXPECT_EQ(label().text(), countedLines(all, {{2, 3, 4}}));
    EXPECT_TRUE(engine::traceContains(engine::cat("FixMyArabic: newLineAfterWordsCount ", n,
                                                  " is below 2; lines are made as for 2")));
  }
}

TEST_F(WrappingTest, WordCountWrappingBreaksAtAWrittenMarkerAndUnescapes) {
  const auto all = words(3);
  // A Latin run keeps its order through the shaper, so its escapes reach the unescape intact.
  const struct {
    std::string raw;
    std::string laidOut;
  } cases[] = {
      {all[0] + " $$ " + all[1], " " + shaped(all[0]) + " \r\n" + shaped(all[1]) + " "},
      // Decoded before shaping, the tab separates two Latin runs that read from the right.
      {all[0] + " a\\tb", "b\ta " + shaped(all[0])},
      {all[0] + " a\\qb", "a\\qb " + shaped(all[0])},  // rejected: kept as written
      // Between Arabic words a "\\n" was reversed with them and read "n\\" (issue 12): it is a
      // line break, and each line is counted on its own.
      {all[0] + "\\n" + all[1], shaped(all[0]) + "\n" + shaped(all[1])},
      {all[0] + " \\t " + all[1], shaped(all[1]) + " \t " + shaped(all[0])},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    labelScene(c.raw, 200, [](FixMyArabic& f) { f.ManualNewLine = true; });
    EXPECT_EQ(label().text(), c.laidOut);
  }
}

TEST_F(WrappingTest, TextsWithoutLettersOfTheSetAreLeftAlone) {
  // Teh marbuta, waw and yeh with hamza are not in the set; nor are presentation forms.
  for (const std::string raw : {"", "\u0629", "\u0624\u0626", "Huroof 2024", "\uFE8F\uFE8E"}) {
    SCOPED_TRACE(raw);
    FixMyArabic& fix = labelScene(raw);
    frames(2);
    EXPECT_EQ(label().text(), raw);
    EXPECT_EQ(fix.CachedTextForOrintaion, "");
    EXPECT_EQ(fix.StratedValue, "");
  }
}

TEST(IsArabic, FindsAnyStringOfTheLetterSet) {
  for (const char* letter :
       {"أ", "ا", "إ", "آ", "ـ", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر", "ز", "س", "ش",
        "ص", "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ك", "ل", "م", "ن", "ه", "و", "ي", "ى", "ء"})
    EXPECT_TRUE(FixMyArabic::IsArabic(std::string("abc ") + letter + " 1")) << letter;
  for (const char* text : {"", "\u0629", "\u0624", "\u0626", "\u064E", "\u0660", "\uFEFB", "abc"})
    EXPECT_FALSE(FixMyArabic::IsArabic(text)) << text;
}

}  // namespace
