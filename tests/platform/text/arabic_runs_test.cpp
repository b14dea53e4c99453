// The joined runs handed to fribidi's paragraph algorithm must give every character the level
// its own type gives it. Each case is resolved both ways as a right-to-left paragraph; the cases
// are the rules a joined neutral or mark could escape: numbers after Arabic letters (which read
// as Arabic numbers), separators and terminators beside numbers, brackets, explicit embeddings
// and isolates, tabs, blanks at the end of the line, marks after blanks.

#include <fribidi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/ArabicRuns.h"
#include "platform/text/Utf8.h"

namespace {

struct Levels {
  std::vector<FriBidiLevel> own, joined;
  std::size_t runsOwn = 0, runsJoined = 0;
};

std::size_t runCount(const std::vector<FriBidiCharType>& types) {
  std::size_t runs = 0;
  for (std::size_t i = 0; i < types.size(); ++i) runs += i == 0 || types[i] != types[i - 1];
  return runs;
}

Levels resolve(const std::string& utf8) {
  std::u32string decoded = engine::utf8Decode(utf8);
  std::vector<FriBidiChar> chars(decoded.begin(), decoded.end());
  const auto n = static_cast<FriBidiStrIndex>(chars.size());
  std::vector<FriBidiCharType> types(chars.size()), joined(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  text::joinArabicRuns(types, brackets, joined);
  Levels levels{std::vector<FriBidiLevel>(chars.size()), std::vector<FriBidiLevel>(chars.size()),
                runCount(types), runCount(joined)};
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  EXPECT_NE(fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction,
                                                levels.own.data()),
            0);
  direction = FRIBIDI_PAR_RTL;
  EXPECT_NE(fribidi_get_par_embedding_levels_ex(joined.data(), brackets.data(), n, &direction,
                                                levels.joined.data()),
            0);
  return levels;
}

TEST(JoinArabicRuns, EveryCharacterKeepsTheLevelOfItsOwnType) {
  const char* cases[] = {
      "السلام عليكم",
      "كَتَبَ الولدُ الدرسَ",
      "عام 2024",               // a number after Arabic letters reads as an Arabic number
      "عام ،2024",              // a separator before it
      "سعر 50% فقط",            // a terminator after it
      "رقم -5 و +3",            // signs before numbers
      "الصفحة 12.5 من 30",      // a separator inside a number
      "كتاب Hello World جديد",  // blanks between Arabic and Latin words
      "Hello كتاب World",       // Arabic between Latin words
      "كتاب (Hello) جديد",      // a bracket pair around a Latin word
      "Hello (كتاب) World",     // around an Arabic word between Latin ones
      "باب (دار) [قلم] {كتب}",  // pairs in Arabic text
      "كتاب(دار Hello)abc",     // a pair whose closing bracket stands between Latin letters
      "باب ( دار",              // an unclosed bracket
      "كتاب \u202AHello كتاب\u202C جديد",  // an embedding
      "كتاب \u202Aجديد Hello\u202C",       // a blank between Arabic and Latin, left to right
      "كتاب \u2066Hello كتاب\u2069 جديد",  // an isolate
      "كتاب\tجديد",                        // a tab
      "\u202Aكتاب\tجديد\u202C",            // a tab inside an embedding
      "كتاب جديد   ",                      // blanks at the end of the line
      "   كتاب",                           // and at its start
      "كتاب \u064Eجديد",                   // a mark after a blank
      "cafe\u0301 كتاب",                   // a mark after a Latin letter
      "كتاب ... ! جديد",                   // punctuation between Arabic words
      "\u05E9\u05DC\u05D5\u05DD عليكم",    // Hebrew beside Arabic
      "abc 123 كتاب 456 def",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    Levels levels = resolve(text);
    EXPECT_EQ(levels.joined, levels.own);
  }
}

// What the joining is for: plain Arabic text is one run however many words it has.
TEST(JoinArabicRuns, ArabicWordsAndTheirMarksBecomeOneRun) {
  Levels levels = resolve("كَتَبَ الولدُ الدرسَ، ثمّ نام");
  EXPECT_EQ(levels.runsJoined, 1u);
  EXPECT_GT(levels.runsOwn, 10u);
}

}  // namespace
