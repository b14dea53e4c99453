#pragma once
// The UI fonts, from Debian's font packages: a Latin font first, then Arabic fonts that cover the
// Presentation Forms, then DejaVu Sans for whatever else. Each glyph comes from the first font of
// that chain that has it, since the Arabic fonts hold no Latin letters. Fonts are opened per pixel
// size on first use, and rendered glyphs are kept, so laying out and rasterizing a text again is
// cheap.

#include <SDL2/SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

struct Glyph {
  SDL_Surface* surface = nullptr;  // white, alpha coverage; null for blanks
  int xOffset = 0;                 // from the pen position to the surface's left edge
  int yOffset = 0;                 // from the line's top to the surface's top edge
  int advance = 0;
  int inkLeft = 0;  // the ink's extent from the pen position on the baseline, y up
  int inkRight = 0;
  int inkBottom = 0;
  int inkTop = 0;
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
  int advance(char32_t codePoint, int pixelSize, bool bold) const;
  int width(std::u32string_view codePoints, int pixelSize, bool bold) const;
  // The line's height and the baseline's distance from its top, shared by every font of the chain
  // so that mixed Latin and Arabic lines sit on one baseline. Lines are spaced by the Latin font;
  // Arabic letters reach deeper below the baseline, by up to extraDescent() under the last line.
  int lineHeight(int pixelSize) const;
  int ascent(int pixelSize) const;
  int extraDescent(int pixelSize) const;

 private:
  struct Face {
    std::string file;
    mutable std::map<int, TTF_Font*> bySize;
  };
  TTF_Font* open(const Face& face, int pixelSize) const;
  TTF_Font* fontFor(char32_t codePoint, int pixelSize, bool bold) const;

  std::vector<Face> regular_;
  std::vector<Face> bold_;
  std::vector<std::string> files_;
  mutable std::map<std::tuple<char32_t, int, bool>, Glyph> glyphs_;
};

// The shared font chain of the process, opened on first use.
std::shared_ptr<Fonts> sharedFonts();

}  // namespace engine
