#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

// Ill-formed sequences read as U+FFFD, never as the character they would spell if the decoder
// only masked bits: an overlong "\xC0\xAF" was drawn as "/" (issue 12).
TEST(Utf8Decode, IllFormedSequencesBecomeReplacementCharacters) {
  struct Case {
    const char* what;
    std::string bytes;
    std::u32string decoded;
  };
  const Case cases[] = {
      {"ASCII", "a/", U"a/"},
      {"Arabic letters", "حرف", U"\u062D\u0631\u0641"},
      {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"overlong slash, two bytes",
       "a\xC0\xAF"
       "b",
       U"a\uFFFDb"},
      {"overlong slash, three bytes", "\xE0\x80\xAF", U"\uFFFD"},
      {"overlong slash, four bytes", "\xF0\x80\x80\xAF", U"\uFFFD"},
      {"overlong NUL", "\xC0\x80", U"\uFFFD"},
      {"overlong Arabic letter", "\xE0\x98\xAD", U"\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD"},
      {"stray continuation byte",
       "\x80"
       "a",
       U"\uFFFDa"},
      {"truncated at the end", "a\xD8", U"a\uFFFD"},
      {"truncated before a letter",
       "\xE2\x82"
       "a",
       U"\uFFFD\uFFFDa"},
      {"byte that starts nothing",
       "\xFF"
       "a",
       U"\uFFFDa"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(engine::utf8Decode(c.bytes), c.decoded);
    EXPECT_EQ(engine::utf8Length(c.bytes), c.decoded.size());
    EXPECT_EQ(engine::utf8Valid(c.bytes), c.decoded.find(U'\uFFFD') == std::u32string::npos);
  }
  // A replacement character that the text itself holds is well-formed.
  EXPECT_TRUE(engine::utf8Valid("a\xEF\xBF\xBD"));
}

TEST(Utf8Decode, EncodingRoundTrips) {
  const std::u32string text = U"a\u0628\u0644\uFEFB\U0001F600";
  EXPECT_EQ(engine::utf8Decode(engine::utf8Encode(text)), text);
}

}  // namespace
