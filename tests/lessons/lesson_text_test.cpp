/*
 * Checks the lesson text helpers by comparing what they return for fixed inputs, with no lesson
 * screen. Tables hold the cases for blanks and escapes; nested XML and splitting are checked
 * directly.
 */
#include <gtest/gtest.h>

#include "lessons/LessonFile.h"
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
  // The streamed input names the failing row, since the loop runs on after a mismatch.
  for (const Case& c : cases) EXPECT_EQ(lessons::removeExtraSpaces(c.in), c.out) << c.in;
  // A run of 30,000 blanks crashed a recursive regular expression.
  EXPECT_EQ(
      lessons::removeExtraSpaces(std::string(30000, ' ') + "a" + std::string(30000, ' ') + "b"),
      "a b");
}

// Text and CDATA at any depth are joined without separators; the sibling's "x" must stay out.
TEST(LessonText, InnerTextReadsNestedElementsInDocumentOrder) {
  pugi::xml_document d;
  ASSERT_TRUE(d.load_string("<r>a<b>b<c>c</c><![CDATA[d]]></b><e/>e<f><g>g</g></f></r><s>x</s>"));
  EXPECT_EQ(lessons::innerText(d.child("r")), "abcdeg");
  EXPECT_EQ(lessons::innerText(d.child("r").child("e")), "");
  EXPECT_EQ(lessons::innerText(d.child("r").child("b").child("c")), "c");
}

TEST(LessonText, WithoutBlanksAndParts) {
  // Inner blanks go too, whereas removeExtraSpaces keeps one between words.
  EXPECT_EQ(lessons::withoutBlanks(" NULL TEXT "), "NULLTEXT");
  using V = std::vector<std::string>;
  EXPECT_EQ(text::splitAt("a_SBR_b_SBR_c", "_SBR_"), (V{"a", "b", "c"}));
  // Empty parts are kept, so two separators give three parts.
  EXPECT_EQ(text::splitAt("a_SBR__SBR_", "_SBR_"), (V{"a", "", ""}));
  // Even empty input yields one part, so the first part can be read.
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
