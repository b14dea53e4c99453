// The text pieces under the layout: words, lines and the unescape of backslash sequences.

#include <gtest/gtest.h>

#include "arabic/Unescape.h"
#include "arabic/Words.h"

namespace {

using namespace arabic;

TEST(Words, SplitAndJoinKeepEverySpace) {
  for (const std::string text : {"", " ", "a", "a b", "a  b", " a b "}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(join(splitAt(text, " "), " "), text);
  }
  EXPECT_EQ(splitAt("a  b", " "), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(splitAt("a$$b$$$$", "$$"), (std::vector<std::string>{"a", "b", "", ""}));
  EXPECT_EQ(reverseWords("one two  three "), " three  two one");
  // Words of several bytes a letter come back whole.
  EXPECT_EQ(reverseWords("باب دار"), "دار باب");
  EXPECT_EQ(reverseWords("ﻻ"), "ﻻ");
  EXPECT_EQ(reverseWords(""), "");
  EXPECT_EQ(reverseWords("  "), "  ");
}

TEST(Words, ParagraphsEndAtEveryKindOfLineBreak) {
  EXPECT_EQ(paragraphs("a\nb\r\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(paragraphs("a\n\nb\n"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(paragraphs(""), (std::vector<std::string>{""}));
}

TEST(RegexUnescape, ReplacesTheSequencesItKnows) {
  const struct {
    const char* written;
    std::string meant;
  } cases[] = {
      {"line\\nnext", "line\nnext"},
      {"\\a\\b\\t\\v\\f\\r\\e", "\a\b\t\v\f\r\x1B"},
      {"\\x41\\x7e", "A~"},
      {"\\u0628\\u00e9", "\u0628\u00e9"},
      {"\\uD83D\\uDE00", "\U0001F600"},  // a surrogate pair is one character
      {"\\101\\60x", "A0x"},             // up to three octal digits
      {"\\0", std::string(1, '\0')},
      {"\\777", "\xC3\xBF"},  // modulo 256: U+00FF
      {"\\cA\\cz\\c[", "\x01\x1A\x1B"},
      {"\\\\ \\. \\$ \\  \\#", "\\ . $   #"},
      {"no escapes", "no escapes"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(regexUnescape(c.written), c.meant) << c.written;
    EXPECT_FALSE(unescape(c.written).rejected) << c.written;
  }
}

TEST(RegexUnescape, KeepsRejectedSequencesAsWritten) {
  const struct {
    const char* written;
    const char* kept;
  } cases[] = {
      {"\\q\\8\\_", "\\q\\8\\_"},          // no escape of that letter, digit or underscore
      {"\\x4g and \\x", "\\x4g and \\x"},  // too few hex digits
      {"\\u062", "\\u062"},
      {"\\uD83D alone", "\\uD83D alone"},  // a lone surrogate has no UTF-8 form
      {"\\uDE00", "\\uDE00"},
      {"\\c1 \\c", "\\c1 \\c"},  // no control character for that
      {"end\\", "end\\"},
      {"\\ب", "\\ب"},                   // a backslash before a non-ASCII letter
      {"\\q then \\n", "\\q then \n"},  // the rest is still unescaped
  };
  for (const auto& c : cases) {
    EXPECT_EQ(regexUnescape(c.written), c.kept) << c.written;
    EXPECT_TRUE(unescape(c.written).rejected) << c.written;
  }
}

}  // namespace
