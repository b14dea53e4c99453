// Text rasterizing: Latin glyph by glyph, Arabic words shaped whole, so marks sit over their own
// letter; the Arabic font's deep descent (the dots under a yeh) stays inside the text's surface.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/backend/Fonts.h"
#include "platform/backend/TextRaster.h"
#include "platform/text/ArabicShaper.h"

namespace {

using namespace engine;

struct Ink {
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
  bool any() const { return right >= 0; }
};

// The bounding box of the pixels with some coverage, within columns [x0, x1).
Ink inkOf(SDL_Surface* s, int x0, int x1) {
  Ink ink;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y)
    for (int x = std::max(0, x0); x < std::min(s->w, x1); ++x) {
      Uint32 p = reinterpret_cast<Uint32*>(static_cast<char*>(s->pixels) + y * s->pitch)[x];
      if ((p >> 24) > 64) {
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
      }
    }
  SDL_UnlockSurface(s);
  return ink;
}

SDL_Surface* raster(const Fonts& fonts, const std::string& text, int size = 64) {
  std::vector<TextLine> lines(1);
  lines[0].byteLength = text.size();
  return rasterizeText(fonts, text, lines, size, false, TextAnchor::MiddleLeft);
}

class TextRaster : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_Init(0);
    TTF_Init();
  }
  Fonts fonts;
};

TEST_F(TextRaster, AMarkIsDrawnOverItsOwnBaseAndAboveItsInk) {
  // "بَ" shaped: the isolated beh, then the fatha.
  std::string shaped = text::shapeArabic("بَ");
  std::string bare = text::shapeArabic("ب");
  SDL_Surface* withMark = raster(fonts, shaped);
  SDL_Surface* alone = raster(fonts, bare);
  ASSERT_TRUE(withMark && alone);
  ASSERT_EQ(withMark->w, alone->w);  // the mark takes no room of its own
  Ink base = inkOf(alone, 0, alone->w);
  Ink all = inkOf(withMark, 0, withMark->w);
  ASSERT_TRUE(base.any());
  // The fatha adds ink above the letter, and inside the letter's own columns.
  EXPECT_LT(all.top, base.top);
  EXPECT_GE(all.left, base.left - 2);
  EXPECT_LE(all.right, base.right + 2);
  SDL_FreeSurface(withMark);
  SDL_FreeSurface(alone);
}

TEST_F(TextRaster, TheDotsUnderAFinalYehAreInsideTheSurface) {
  // The final yeh of "بي" carries two dots below its tail, deeper than Latin descenders; the
  // alef maksura of "بى" is the same letter without them.
  SDL_Surface* dotted = raster(fonts, text::shapeArabic("بي"));
  SDL_Surface* dotless = raster(fonts, text::shapeArabic("بى"));
  ASSERT_TRUE(dotted && dotless);
  Ink ink = inkOf(dotted, 0, dotted->w);
  EXPECT_GT(ink.bottom, inkOf(dotless, 0, dotless->w).bottom);
  EXPECT_LT(ink.bottom, dotted->h - 1) << "the ink reaches the surface's bottom edge";
  SDL_FreeSurface(dotted);
  SDL_FreeSurface(dotless);
}

// Pictures as bytes, to compare what two font chains drew.
std::string pixelsOf(SDL_Surface* s) {
  if (!s) return {};
  std::string bytes;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y)
    bytes.append(static_cast<const char*>(s->pixels) + y * s->pitch, s->w * 4);
  SDL_UnlockSurface(s);
  return bytes;
}

TEST_F(TextRaster, TheArabicFontsRunsAndSingleGlyphsDrawTheSameInEitherOrder) {
  // The Arabic font shapes runs right to left and draws single glyphs (a presentation form, the
  // Arabic comma) left to right from the same opened face: neither may leave its setting to the
  // other, whichever is drawn first.
  const std::u32string run = U"\u0628\u064E\u0627\u0628";  // visual order
  const char32_t glyphs[] = {U'\uFE91', U'\u060C', U'\uFEFB'};
  Fonts runFirst, glyphsFirst;
  const ShapedRun& a = runFirst.arabicRun(run, 40, false);
  const std::string runPicture = pixelsOf(runFirst.picture(a));
  ASSERT_FALSE(runPicture.empty());
  std::string afterRun, beforeRun;
  for (char32_t c : glyphs) {
    afterRun += pixelsOf(runFirst.picture(runFirst.glyph(c, 40, false)));
    beforeRun += pixelsOf(glyphsFirst.picture(glyphsFirst.glyph(c, 40, false)));
  }
  EXPECT_EQ(afterRun, beforeRun);
  const ShapedRun& b = glyphsFirst.arabicRun(run, 40, false);
  EXPECT_EQ(b.advance, a.advance);
  EXPECT_EQ(pixelsOf(glyphsFirst.picture(b)), runPicture);
}

// A unit title of 200,000 letters took 4.4 GB, a lesson word of 300,000 letters 1.75 GB: the
// surface was as large as the whole block. It is cut to the part over the text's anchor.
TEST_F(TextRaster, ABlockLargerThanAnyScreenIsCutToThePartOverItsAnchor) {
  std::string arabicWord;
  for (int i = 0; i < 300000; ++i) arabicWord += "\u0628";
  const std::string latin(200000, 'a'), manyLines(200000, 'a');
  std::vector<TextLine> oneLine(1), oneLetterLines(manyLines.size());
  for (std::size_t i = 0; i < oneLetterLines.size(); ++i) {
    oneLetterLines[i].startByte = i;
    oneLetterLines[i].byteLength = 1;
  }
  struct Case {
    const char* name;
    const std::string& text;
    TextAnchor alignment;
    bool manyLines;
    bool ink;  // a run wider than the surface is left out; glyphs are drawn where they show
  } cases[] = {
      {"a long Latin line, left", latin, TextAnchor::MiddleLeft, false, true},
      {"a long Latin line, centred", latin, TextAnchor::MiddleCenter, false, true},
      {"a long Latin line, right", latin, TextAnchor::MiddleRight, false, true},
      {"one Arabic word of 300,000 letters", arabicWord, TextAnchor::MiddleRight, false, false},
      {"200,000 lines", manyLines, TextAnchor::UpperLeft, true, true},
  };
  const int overhang = textOverhang(40);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TextLine> lines = c.manyLines ? oneLetterLines : oneLine;
    if (!c.manyLines) lines[0].byteLength = c.text.size();
    SDL_Surface* s = rasterizeText(fonts, c.text, lines, 40, false, c.alignment);
    ASSERT_NE(s, nullptr);
    EXPECT_LE(s->w, MaxTextPixels + 2 * overhang);
    EXPECT_LE(s->h, MaxTextPixels);
    EXPECT_EQ(inkOf(s, 0, s->w).any(), c.ink);
    if (c.ink) {
      // Glyphs fill the cut from edge to edge.
      const Ink ink = inkOf(s, 0, s->w);
      EXPECT_LE(ink.left, overhang + 40);
      EXPECT_GE(ink.right, s->w - overhang - 40);
    }
    SDL_FreeSurface(s);
  }
}

}  // namespace
