// The line information of a wrapped text, laid out with the real fonts' measure: lines from top
// to bottom, each with the index of its first character (code points, so Arabic letters count
// one each), no line wider than the rectangle unless one word is, breaks at "\n" and "\r\n"; and
// the size that puts a text on one line in a width.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/FontMeasure.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"

namespace {

using namespace engine;

class TextLines : public ::testing::Test {
 protected:
  void SetUp() override {
    Canvas::setWindowSize(1280, 720);
    installFontMeasure();
    root.addComponent<Canvas>();
    root.addComponent<LayoutRect>();
    SceneObject& o = root.addChild("Text");
    rect = &o.addComponent<LayoutRect>();
    text = &o.addComponent<Text>();
    text->fontSize = 24;
  }
  void TearDown() override { TextMeasure::install(nullptr); }

  const std::vector<TextLine>& layout(const std::string& s, float width) {
    rect->place({0, 0}, {width, 400});
    text->setText(s);
    return text->updateLayout();
  }
  std::string lineText(const TextLine& line) {
    return text->text().substr(line.startByte, line.byteLength);
  }

  SceneObject root{"Canvas"};
  LayoutRect* rect = nullptr;
  Text* text = nullptr;
};

TEST_F(TextLines, TheRealMeasureIsInstalled) {
  const TextMeasure& m = TextMeasure::current();
  // Proportional glyphs: an estimate per character would make these equal.
  EXPECT_LT(m.width("iiii", 24), m.width("WWWW", 24));
  EXPECT_GT(m.width("\xD8\xA8", 24), 0);  // an Arabic letter comes from the Arabic font
}

TEST_F(TextLines, WrappedLinesStartAtTheirFirstCharacterAndFitTheWidth) {
  const std::string words = "the quick brown fox jumps over the lazy dog again and again";
  for (float width : {120.f, 200.f, 330.f}) {
    SCOPED_TRACE(width);
    const auto& lines = layout(words, width);
    ASSERT_GT(lines.size(), 1u);
    std::string rebuilt;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_LE(lines[i].width, width) << lineText(lines[i]);
      EXPECT_EQ(static_cast<std::size_t>(lines[i].startCharIdx), lines[i].startByte);  // ASCII
      EXPECT_FLOAT_EQ(lines[i].width, TextMeasure::current().width(lineText(lines[i]), 24));
      if (i + 1 < lines.size()) {
        // The next word would not have fitted on this line.
        std::string next = lineText(lines[i + 1]);
        std::string longer = lineText(lines[i]) + " " + next.substr(0, next.find(' '));
        EXPECT_GT(TextMeasure::current().width(longer, 24), width) << longer;
      }
      rebuilt += (i ? " " : "") + lineText(lines[i]);
    }
    EXPECT_EQ(rebuilt, words);
  }
}

TEST_F(TextLines, ArabicLinesCountCodePointsAndBreaksFollowNewlines) {
  // Two Arabic words of six and five letters, then a Windows and a Unix line break.
  const std::string first = "\xD8\xA7\xD9\x84\xD8\xAD\xD8\xB1\xD9\x88\xD9\x81";  // الحروف
  const std::string second = "\xD8\xA7\xD9\x84\xD8\xB9\xD8\xB1\xD8\xA8";         // العرب
  const std::string s = first + " " + second + "\r\nab\ncd";
  const auto& lines = layout(s, 1000);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].startCharIdx, 0);
  EXPECT_EQ(lineText(lines[0]), first + " " + second);  // the "\r" belongs to no line
  EXPECT_EQ(lines[1].startCharIdx, static_cast<int>(utf8Length(first + " " + second + "\r\n")));
  EXPECT_EQ(lines[1].startCharIdx, 14);
  EXPECT_EQ(lines[1].startByte, first.size() + 1 + second.size() + 2);
  EXPECT_EQ(lines[2].startCharIdx, 17);
  EXPECT_EQ(lineText(lines[2]), "cd");

  // Narrow enough that each Arabic word takes its own line.
  float firstWidth = TextMeasure::current().width(first, 24);
  const auto& narrow = layout(first + " " + second, firstWidth + 1);
  ASSERT_EQ(narrow.size(), 2u);
  EXPECT_EQ(narrow[1].startCharIdx, 7);
}

// Bold glyphs are wider: a bold text's breaks are found with the bold widths, so none of its lines
// runs wider than its rectangle when drawn. The width is just that of the first three words in
// the regular weight, where regular and bold break differently.
TEST_F(TextLines, ALineIsMeasuredInTheWeightItIsDrawnIn) {
  const std::string arabic = "\xD8\xA7\xD9\x84\xD8\xAD\xD8\xB1\xD9\x88\xD9\x81";  // الحروف
  const std::string texts[] = {"the quick brown fox jumps over the lazy dog",
                               arabic + " " + arabic + " " + arabic + " " + arabic + " " + arabic};
  const TextMeasure& m = TextMeasure::current();
  for (const std::string& words : texts) {
    std::size_t third = 0;
    for (int i = 0; i < 3; ++i) third = words.find(' ', third + 1);
    const float width = m.width(words.substr(0, third), 24, false);
    ASSERT_GT(m.width(words.substr(0, third), 24, true), width) << words;
    for (bool bold : {false, true}) {
      SCOPED_TRACE(words + (bold ? ", bold" : ", regular"));
      text->bold = bold;
      const auto& lines = layout(words, width);
      ASSERT_GT(lines.size(), 1u);
      EXPECT_EQ(lines[0].byteLength == third, !bold) << lineText(lines[0]);
      for (const TextLine& line : lines) {
        EXPECT_FLOAT_EQ(line.width, m.width(lineText(line), 24, bold)) << lineText(line);
        EXPECT_LE(line.width, width) << lineText(line);
      }
    }
  }
}

TEST_F(TextLines, AWordWiderThanTheRectangleTakesALineOfItsOwn) {
  const auto& lines = layout("a extraordinarily b", 60);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lineText(lines[1]), "extraordinarily");
  EXPECT_GT(lines[1].width, 60);
  EXPECT_EQ(lines[2].startCharIdx, 18);
}

// The size that puts a title on one line in a width, with the real fonts' measure: its own where
// it fits, else the largest smaller one that does (glyphs do not scale quite in proportion), its
// line breaks read as spaces, and 1 where nothing fits.
TEST_F(TextLines, OneLineFontSizeIsTheLargestThatFits) {
  const TextMeasure& m = TextMeasure::current();
  const std::string title =
      "\xD8\xAD\xD8\xB1\xD9\x88\xD9\x81 \xD8\xA7\xD9\x84\xD9\x87\xD8\xAC\xD8\xA7\xD8\xA1 1 - the "
      "letter";
  const float own = m.width(title, 30);
  for (float share : {2.f, 1.f, 0.9f, 0.73f, 0.5f, 0.31f}) {
    SCOPED_TRACE(share);
    const float width = own * share;
    const int size = oneLineFontSize(title, 30, width);
    EXPECT_LE(size, 30);
    EXPECT_LE(m.width(title, size), width);
    if (size < 30) EXPECT_GT(m.width(title, size + 1), width) << size;
  }
  const std::string broken = "the quick\nbrown\r\nfox";
  const float oneLine = m.width("the quick brown  fox", 24);
  EXPECT_EQ(oneLineFontSize(broken, 24, oneLine), 24);
  EXPECT_LT(oneLineFontSize(broken, 24, oneLine - 1), 24);
  EXPECT_EQ(oneLineFontSize(title, 30, 0), 1);
}

// Runs of blanks, with the estimate's measure (half the font size a character: 10 units at 20):
// each space that breaks a line belongs to no line, a line that starts at a space keeps it and
// takes the next word too, and a paragraph that ends in a breaking space ends in an empty line.
TEST(TextLineBreaking, BlanksAtTheEdgesOfLines) {
  TextMeasure::install(nullptr);
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"ab  cd", 30, {"ab ", "cd"}},
      {" abc", 20, {" abc"}},
      {"abc ", 30, {"abc", ""}},
      {"a b c d", 30, {"a b", "c d"}},
      {"ab cd\nef gh ij", 50, {"ab cd", "ef gh", "ij"}},
      {"abcdef g", 30, {"abcdef", "g"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string& text = c.text;
    std::vector<std::string> got;
    int chars = 0;
    for (const TextLine& line : breakLines(text, 20, c.width, true)) {
      got.push_back(text.substr(line.startByte, line.byteLength));
      EXPECT_EQ(line.width, 10.f * static_cast<float>(line.byteLength));
      EXPECT_GE(line.startCharIdx, chars);
      chars = line.startCharIdx;
      EXPECT_EQ(static_cast<std::size_t>(line.startCharIdx), line.startByte);
    }
    EXPECT_EQ(got, c.lines);
  }
}

}  // namespace
