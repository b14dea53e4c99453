// Expected results are derived by hand from the Unicode joining rules: a dual-joining letter takes
// its initial, medial or final form by whether its neighbours join towards it; alef, dal, thal,
// ra, zain and waw join only to the letter before them, so the letter after them starts afresh;
// tatweel joins on both sides. Each line is a right-to-left paragraph, so an Arabic run comes
// back reversed: the visual lists read from the end of the word to its start.

#include <fribidi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/text/ArabicShaper.h"

namespace {

using text::shapeArabic;
using text::ShapeOptions;

struct ShapeCase {
  const char* name;
  std::string logical;
  std::vector<char32_t> visual;
  ShapeOptions options = {};
};

constexpr ShapeOptions DropMarks{.keepMarks = false};
constexpr ShapeOptions ArabicDigits{.arabicDigits = true};

std::vector<char32_t> codePoints(const std::string& utf8) {
  std::vector<FriBidiChar> chars(utf8.size() + 1);
  auto count = fribidi_charset_to_unicode(FRIBIDI_CHAR_SET_UTF8, utf8.c_str(),
                                          static_cast<FriBidiStrIndex>(utf8.size()), chars.data());
  return {chars.begin(), chars.begin() + count};
}

// Hex text, so that a failure shows which code point differs.
std::string hex(const std::vector<char32_t>& chars) {
  std::string out;
  for (char32_t c : chars) {
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, "%s%04X", out.empty() ? "" : " ", unsigned(c));
    out += buffer;
  }
  return out;
}

void expectShapes(const std::vector<ShapeCase>& cases) {
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(hex(codePoints(shapeArabic(c.logical, c.options))), hex(c.visual));
  }
}

TEST(ShapeArabic, LettersTakeTheirFormFromTheirNeighbours) {
  expectShapes({
      {"lone beh is isolated", "ب", {0xFE8F}},
      {"lone teh marbuta is isolated", "ة", {0xFE93}},
      {"lone hamza, which never joins", "ء", {0xFE80}},
      // beh initial, yeh medial, teh final.
      {"bayt", "بيت", {0xFE96, 0xFEF4, 0xFE91}},
      // kaf initial, teh medial, beh final.
      {"kutub", "كتب", {0xFE90, 0xFE98, 0xFEDB}},
      // Alef ends the join: beh after it stands isolated.
      {"kitab", "كتاب", {0xFE8F, 0xFE8E, 0xFE98, 0xFEDB}},
      // Dal ends the join: ra after it isolated; seen starts again, teh marbuta final.
      {"madrasa", "مدرسة", {0xFE94, 0xFEB3, 0xFEAD, 0xFEAA, 0xFEE3}},
      // Waw ends the join: beh after it isolated.
      {"qulub", "قلوب", {0xFE8F, 0xFEEE, 0xFEE0, 0xFED7}},
      // Alef, dal, ra, waw never join forwards: every letter isolated.
      {"dar", "دار", {0xFEAD, 0xFE8D, 0xFEA9}},
      {"ward", "ورد", {0xFEA9, 0xFEAD, 0xFEED}},
      // Hamza after alef stays isolated.
      {"maa", "ماء", {0xFE80, 0xFE8E, 0xFEE3}},
      // The last word of the line comes first.
      {"two words", "باب دار", {0xFEAD, 0xFE8D, 0xFEA9, 0x20, 0xFE8F, 0xFE8E, 0xFE91}},
      // Brackets are mirrored so that they still enclose the word.
      {"brackets", "(باب)", {0x28, 0xFE8F, 0xFE8E, 0xFE91, 0x29}},
  });
}

TEST(ShapeArabic, LamAlefBecomesOneLigature) {
  expectShapes({
      {"la alone is the isolated ligature", "لا", {0xFEFB}},
      // Seen initial; lam joined to seen gives the final ligature; meem after alef isolated.
      {"salam", "سلام", {0xFEE1, 0xFEFC, 0xFEB3}},
      {"lam with alef hamza above", "لأن", {0xFEE5, 0xFEF7}},
      // Lam after alef starts afresh: isolated ligature of lam and alef madda.
      {"al-aan", "الآن", {0xFEE5, 0xFEF5, 0xFE8D}},
      // Both ligature forms in one word, the first with alef hamza below.
      {"al-islam", "الإسلام", {0xFEE1, 0xFEFC, 0xFEB3, 0xFEF9, 0xFE8D}},
      // Kaf initial, lam medial: final ligature with alef hamza above.
      {"kala", "كلأ", {0xFEF8, 0xFEDB}},
      // A tatweel between them is the writer's choice: lam and alef stay apart, joined.
      {"lam tatweel alef", "لـا", {0xFE8E, 0x0640, 0xFEDF}},
  });
}

TEST(ShapeArabic, TatweelJoinsOnBothSides) {
  expectShapes({
      {"beh before tatweel is initial", "بـ", {0x0640, 0xFE91}},
      {"beh after tatweel is final", "ـب", {0xFE90, 0x0640}},
      {"beh between tatweels is medial", "ـبـ", {0x0640, 0xFE92, 0x0640}},
  });
}

TEST(ShapeArabic, MarksFollowTheirBaseOrAreDropped) {
  const std::string kataba = "\u0643\u064E\u062A\u064E\u0628\u064E";  // kataba, fatha on each
  const std::string la = "\u0644\u064E\u0627";                        // fatha on the lam
  const std::string salamun = "\u0633\u064E\u0644\u064E\u0627\u0645\u064C";  // ends in dammatan
  const std::string muhammad = "\u0645\u064F\u062D\u064E\u0645\u0651\u064E\u062F";
  const std::string hatha = "\u0647\u0670\u0630\u0627";  // superscript alef on the heh
  expectShapes({
      {"kataba kept", kataba, {0xFE90, 0x064E, 0xFE98, 0x064E, 0xFEDB, 0x064E}},
      {"kataba dropped", kataba, {0xFE90, 0xFE98, 0xFEDB}, DropMarks},
      // The mark on the lam moves behind the alef so that the ligature still forms.
      {"la kept", la, {0xFEFB, 0x064E}},
      {"la dropped", la, {0xFEFB}, DropMarks},
      {"salamun kept", salamun, {0xFEE1, 0x064C, 0xFEFC, 0x064E, 0xFEB3, 0x064E}},
      {"salamun dropped", salamun, {0xFEE1, 0xFEFC, 0xFEB3}, DropMarks},
      // Shadda then fatha on the second meem stay in their written order.
      {"muhammad kept", muhammad, {0xFEAA, 0xFEE4, 0x0651, 0x064E, 0xFEA4, 0x064E, 0xFEE3, 0x064F}},
      {"muhammad dropped", muhammad, {0xFEAA, 0xFEE4, 0xFEA4, 0xFEE3}, DropMarks},
      {"superscript alef kept", hatha, {0xFE8D, 0xFEAC, 0xFEEB, 0x0670}},
      {"superscript alef dropped", hatha, {0xFE8D, 0xFEAC, 0xFEEB}, DropMarks},
      {"lam with a mark and no alef", "\u0644\u064E", {0xFEDD, 0x064E}},
      // Only Arabic marks are dropped; a Latin accent belongs to its word.
      {"latin accent kept", "cafe\u0301", {'c', 'a', 'f', 'e', 0x0301}, DropMarks},
  });
}

TEST(ShapeArabic, DigitsKeepTheirOrderInEitherScript) {
  const std::string page = "الصفحة 12 من 30";
  expectShapes({
      {"year western", "عام 2024", {'2', '0', '2', '4', 0x20, 0xFEE1, 0xFE8E, 0xFECB}},
      {"year arabic-indic",
       "عام 2024",
       {0x0662, 0x0660, 0x0662, 0x0664, 0x20, 0xFEE1, 0xFE8E, 0xFECB},
       ArabicDigits},
      {"page 12 of 30",
       page,
       {'3', '0', 0x20, 0xFEE6, 0xFEE3, 0x20, '1', '2', 0x20, 0xFE94, 0xFEA4, 0xFED4, 0xFEBC,
        0xFEDF, 0xFE8D}},
      {"page 12 of 30 arabic-indic",
       page,
       {0x0663, 0x0660, 0x20, 0xFEE6, 0xFEE3, 0x20, 0x0661, 0x0662, 0x20, 0xFE94, 0xFEA4, 0xFED4,
        0xFEBC, 0xFEDF, 0xFE8D},
       ArabicDigits},
      {"digits alone", "123", {0x0661, 0x0662, 0x0663}, ArabicDigits},
  });
}

TEST(ShapeArabic, LatinRunsKeepTheirReadingOrder) {
  expectShapes({
      {"two latin words between arabic words",
       "كتاب Hello World جديد",
       {0xFEAA, 0xFEF3, 0xFEAA, 0xFE9F, 0x20, 'H',  'e',    'l',    'l',    'o',   0x20,
        'W',    'o',    'r',    'l',    'd',  0x20, 0xFE8F, 0xFE8E, 0xFE98, 0xFEDB}},
      // The number belongs to the Latin run, so it stays behind the word when its digits change.
      {"latin name with a number",
       "نظام Windows 10 جديد",
       {0xFEAA, 0xFEF3, 0xFEAA, 0xFE9F, 0x20,   'W',  'i',    'n',    'd',    'o',
        'w',    's',    0x20,   0x0661, 0x0660, 0x20, 0xFEE1, 0xFE8E, 0xFEC8, 0xFEE7},
       ArabicDigits},
      // The line reads from the right even when it opens with a Latin word.
      {"latin word first",
       "Huroof حروف",
       {0xFED1, 0xFEED, 0xFEAE, 0xFEA3, 0x20, 'H', 'u', 'r', 'o', 'o', 'f'}},
      {"latin only", "Hello", {'H', 'e', 'l', 'l', 'o'}},
      // Brackets around a Latin word inside a Latin run are left to right: not mirrored.
      {"brackets in a latin run", "a (b) c", {'a', 0x20, '(', 'b', ')', 0x20, 'c'}},
  });
}

// The shaper mirrors neutrals only (ON) and leaves fribidi's look-up of every right-to-left
// letter out: fribidi's mirror table must hold nothing else.
TEST(ShapeArabic, OnlyNeutralsHaveAMirroredGlyph) {
  for (FriBidiChar c = 0; c < 0x110000; ++c) {
    FriBidiChar mirrored = 0;
    if (fribidi_get_mirror_char(c, &mirrored)) {
      EXPECT_EQ(fribidi_get_bidi_type(c), FRIBIDI_TYPE_ON) << std::hex << c;
    }
  }
}

TEST(ShapeArabic, EachLineIsShapedOnItsOwn) {
  const std::vector<char32_t> bab = {0xFE8F, 0xFE8E, 0xFE91};
  const std::vector<char32_t> dar = {0xFEAD, 0xFE8D, 0xFEA9};
  auto lines = [](std::initializer_list<std::vector<char32_t>> parts) {
    std::vector<char32_t> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
  };
  expectShapes({
      {"empty text", "", {}},
      {"line feed", "باب\nدار", lines({bab, {'\n'}, dar})},
      {"carriage return and line feed", "باب\r\nدار", lines({bab, {'\r', '\n'}, dar})},
      {"carriage return", "باب\rدار", lines({bab, {'\r'}, dar})},
      {"empty lines and a final break", "باب\n\nدار\n", lines({bab, {'\n', '\n'}, dar, {'\n'}})},
      // A word does not join across the break.
      {"break inside a word", "ب\nب", {0xFE8F, '\n', 0xFE8F}},
  });
}

TEST(ShapeArabic, MalformedUtf8IsReadSafely) {
  expectShapes({
      {"beyond the last code point", "\xF7\xBF\xBF\xBF", {0xFFFD}},
      {"surrogate", "\xED\xA0\x80", {0xFFFD}},
      // Not a slash in disguise (issue 12).
      {"overlong slash", "\xC0\xAF", {0xFFFD}},
  });

  // A truncated sequence reads nothing beyond its line: not the byte after the view, not the
  // bytes of an earlier line, and not the line break.
  const std::string backing = "\xD8\x85";
  for (char32_t c : codePoints(shapeArabic(std::string_view(backing).substr(0, 1)))) {
    EXPECT_NE(c, 0x0605) << "read beyond the end of the text";
  }
  auto lastLine = [](const std::string& shaped) { return shaped.substr(shaped.rfind('\n') + 1); };
  EXPECT_EQ(lastLine(shapeArabic("\xF0\x9F\x98\x80\n\xF0")),
            lastLine(shapeArabic("\xF0\x9F\xA8\xB0\n\xF0")));
  std::string shaped = shapeArabic("\xD8\nب");
  ASSERT_NE(shaped.find('\n'), std::string::npos);
  EXPECT_EQ(shaped.substr(shaped.find('\n') + 1), shapeArabic("ب"));
}

}  // namespace
