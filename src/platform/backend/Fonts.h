#pragma once
// The UI fonts, from Debian's font packages: a Latin font first, then Arabic fonts that cover the
// Presentation Forms, then DejaVu Sans for whatever else. Each glyph comes from the first font of
// that chain that has it, since the Arabic fonts hold no Latin letters. An Arabic word is drawn
// whole instead, shaped by HarfBuzz (through SDL_ttf) in the main Arabic font, so that its marks
// sit where the font's anchors put them. Each font file is mapped into memory once and opened
// per pixel size on first use; measured glyphs and words are kept, and their pictures rendered
// when first drawn, so laying out and rasterizing a text again is cheap.

#include <SDL2/SDL_ttf.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

class MappedFile;

// A glyph's or a run's picture is rendered when it is first drawn (Fonts::picture): laying a text
// out needs only the advances, and the first frame measures far more text than it draws.
struct Glyph {
  int xOffset = 0;  // from the pen position to the picture's left edge
  int yOffset = 0;  // from the line's top to the picture's top edge
  int advance = 0;

 private:
  friend class Fonts;
  TTF_Font* font = nullptr;  // null for blanks and when no font has it
  char32_t codePoint = 0;
  mutable SDL_Surface* surface = nullptr;  // white, alpha coverage
  mutable bool rendered = false;
};

// An Arabic run drawn as one piece: its letters joined and its marks placed by the font.
struct ShapedRun {
  int yOffset = 0;  // from the line's top to the picture's top edge; its left edge is the pen
  int advance = 0;

 private:
  friend class Fonts;
  TTF_Font* font = nullptr;
  std::string logical;  // the run in logical order, as the font shapes it
  mutable SDL_Surface* surface = nullptr;
  mutable bool rendered = false;
};

class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // False when no font file of the chain could be opened.
  bool loaded() const { return !regular_.empty(); }
  const std::vector<std::string>& files() const { return files_; }

  const Glyph& glyph(char32_t codePoint, int pixelSize, bool bold) const;
  // visualRun: an Arabic run (text::isArabicRunChar) as the Arabic layout wrote it, in visual
  // order.
  const ShapedRun& arabicRun(std::u32string_view visualRun, int pixelSize, bool bold) const;
  int width(std::u32string_view codePoints, int pixelSize, bool bold) const;
  // The white picture (alpha coverage) of a glyph or run of this chain, rendered on first use;
  // null for a blank.
  SDL_Surface* picture(const Glyph& glyph) const;
  SDL_Surface* picture(const ShapedRun& run) const;

  // Calls glyphPiece(const Glyph&) or runPiece(const ShapedRun&) for each piece of a line, from
  // left to right: each Arabic run whole, every other code point on its own.
  template <class GlyphPiece, class RunPiece>
  void forEachPiece(std::u32string_view codePoints, int pixelSize, bool bold,
                    GlyphPiece&& glyphPiece, RunPiece&& runPiece) const {
    for (std::size_t i = 0; i < codePoints.size();) {
      std::size_t end = arabicRunEnd(codePoints, i);
      if (end > i) {
        runPiece(arabicRun(codePoints.substr(i, end - i), pixelSize, bold));
        i = end;
      } else {
        glyphPiece(glyph(codePoints[i], pixelSize, bold));
        ++i;
      }
    }
  }
  // The line's height and the baseline's distance from its top, shared by every font of the chain
  // so that mixed Latin and Arabic lines sit on one baseline. Lines are spaced by the Latin font;
  // Arabic letters reach deeper below the baseline, by up to extraDescent() under the last line.
  int lineHeight(int pixelSize) const;
  int ascent(int pixelSize) const;
  int extraDescent(int pixelSize) const;

 private:
  struct Face {
    std::string file;
    std::shared_ptr<const MappedFile> bytes;  // null when the file could not be read
    mutable std::map<int, TTF_Font*> bySize;
  };
  TTF_Font* open(const Face& face, int pixelSize) const;
  // The run's size or picture from the Arabic font, set to shape right to left for the call
  // only: SDL_ttf keeps the direction in the font, and its single glyphs (drawn through the same
  // shaping path) must stay left to right, or a mirrored character would turn around.
  template <class Call>
  auto shapedRightToLeft(TTF_Font* font, Call&& call) const;
  TTF_Font* fontFor(char32_t codePoint, int pixelSize, bool bold) const;
  // The end of the Arabic run that starts at `start`, or `start` when none does.
  std::size_t arabicRunEnd(std::u32string_view codePoints, std::size_t start) const;

  std::vector<Face> regular_;
  std::vector<Face> bold_;
  // The index in regular_ and bold_ of the main Arabic font, which shapes Arabic runs; none when
  // no Arabic font is installed.
  std::optional<std::size_t> shaping_;
  std::vector<std::string> files_;
  mutable std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs_;
  mutable std::map<std::tuple<std::u32string, int, bool>, ShapedRun> runs_;
};

// The shared font chain of the process, opened on first use.
std::shared_ptr<Fonts> sharedFonts();

}  // namespace engine
