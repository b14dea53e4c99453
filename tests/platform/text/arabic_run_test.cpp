// From the shaper's output back to the letters a font shaper works on: a word shaped and read
// back is the word again, lam-alef ligatures and marks included; a run cut out of a word keeps
// its joined ends.

#include <gtest/gtest.h>

#include "platform/text/ArabicRun.h"
#include "platform/text/ArabicShaper.h"
#include "platform/text/Utf8.h"

namespace {

std::u32string roundTrip(const std::string& word) {
  return text::logicalArabicRun(engine::utf8Decode(text::shapeArabic(word)));
}

TEST(ArabicRun, AShapedWordReadsBackAsItsLetters) {
  struct Case {
    const char* word;
    const char* expected;  // the word, marks in the order the shaper keeps them
  };
  const Case cases[] = {
      {"بَيْتٌ", "بَيْتٌ"},     {"الْأَلِفِ", "الْأَلِفِ"},  // the lam's sukun, then the hamza's fatha
      {"لَا", "لَا"},                            // a single vowel before a plain alef is the lam's
      {"لِأَنَّ", "لِأَنَّ"},                          // two vowels: one each
      {"الأَسَدُ", "الأَسَدُ"},                      // a single vowel before a hamza is the hamza's
      {"إِسْلَامٌ", "إِسْلَامٌ"},                      // lam-alef in the middle, final form
      {"ء", "ء"},                              // the hamza's isolated form
      {"بَطَّةٌ", "بَطَّةٌ"},                          // shadda and fatha come back in the shaper's order
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    std::u32string expected = engine::utf8Decode(c.expected);
    std::u32string got = roundTrip(c.word);
    EXPECT_EQ(roundTrip(c.word), engine::utf8Decode(c.expected));
  }
}

TEST(ArabicRun, ACutRunKeepsTheFormsItWasShapedWith) {
  // "بيت" in visual order is final teh, medial yeh, initial beh. Cut after the yeh, the beh and
  // yeh still join onward: a joiner stands after them so a font shaper keeps the medial yeh.
  std::u32string visual = engine::utf8Decode(text::shapeArabic("بيت"));
  ASSERT_EQ(visual.size(), 3u);
  EXPECT_EQ(text::logicalArabicRun(visual.substr(1)), U"\u0628\u064A\u200D");
  // The final teh alone joins backward.
  EXPECT_EQ(text::logicalArabicRun(visual.substr(0, 1)), U"\u200D\u062A");
}

TEST(ArabicRun, DigitsBlanksAndPunctuationEndARun) {
  for (char32_t c : {U' ', U'\u0661', U'\u060C', U'\u061F', U'a'})
    EXPECT_FALSE(text::isArabicRunChar(c)) << static_cast<unsigned>(c);
  for (char32_t c : {U'\u0628', U'\u064E', U'\u0640', U'\uFE91', U'\uFEFB'})
    EXPECT_TRUE(text::isArabicRunChar(c)) << static_cast<unsigned>(c);
}

}  // namespace
