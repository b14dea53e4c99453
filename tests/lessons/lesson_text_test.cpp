#include <gtest/gtest.h>

#include "lessons/LessonText.h"
#include "platform/text/Split.h"

namespace {

TEST(LessonText, RemoveExtraSpacesCollapsesBlanksBeforeRemovingTabs) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"a \t b", "a  b"},  // the blanks around the tab are two runs of one
      {"  a   b  ", "a b"},
      {"   ", ""},
      {"", ""},
      {"\ta\t", "a"},
      {"a\nb ", "a\nb"},  // line breaks stay
      {" \n x", "\n x"},
      {"NULL TEXT", "NULL TEXT"},
  };
  for (const Case& c : cases) EXPECT_EQ(lessons::removeExtraSpaces(c.in), c.out) << c.in;
}

TEST(LessonText, WithoutBlanksAndParts) {
  EXPECT_EQ(lessons::withoutBlanks(" NULL TEXT "), "NULLTEXT");
  using V = std::vector<std::string>;
  EXPECT_EQ(text::splitAt("a_SBR_b_SBR_c", "_SBR_"), (V{"a", "b", "c"}));
  EXPECT_EQ(text::splitAt("a_SBR__SBR_", "_SBR_"), (V{"a", "", ""}));
  EXPECT_EQ(text::splitAt("", "_SBR_"), (V{""}));
  EXPECT_EQ(text::splitAt("_SBR_", "_SBR_"), (V{"", ""}));
}

TEST(LessonText, RegexUnescapeDecodesEscapesAndRejectsUnknownOnes) {
  struct Case {
    const char* in;
    std::optional<std::string> out;
  } cases[] = {
      {R"(line\nbreak)", "line\nbreak"},
      {R"(a\tb\\c)", "a\tb\\c"},
      {R"(\x41\u0628)", "A\xD8\xA8"},
      {R"(\101)", "A"},
      {R"(\cA)", "\x01"},
      {R"(\. \( \ )", ". (  "},
      {"no escapes", "no escapes"},
      {R"(\q)", std::nullopt},   // a letter that names no escape
      {R"(\8)", std::nullopt},   // not octal
      {R"(\x4)", std::nullopt},  // too few hex digits
      {R"(end\)", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(lessons::regexUnescape(c.in), c.out) << c.in;
}

}  // namespace
