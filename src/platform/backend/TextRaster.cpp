#include "platform/backend/TextRaster.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace engine {

SDL_Surface* rasterizeText(const Fonts& fonts, const std::string& text,
                           const std::vector<TextLine>& lines, int pixelSize, bool bold,
                           TextAnchor alignment) {
  std::vector<std::u32string> lineCodePoints;
  std::vector<int> widths;
  bool anyGlyph = false;
  for (const TextLine& line : lines) {
    lineCodePoints.push_back(
        utf8Decode(std::string_view(text).substr(line.startByte, line.byteLength)));
    widths.push_back(fonts.width(lineCodePoints.back(), pixelSize, bold));
    anyGlyph = anyGlyph || !lineCodePoints.back().empty();
  }
  if (!anyGlyph) return nullptr;
  int lineHeight = fonts.lineHeight(pixelSize);
  int blockWidth = std::max(1, *std::max_element(widths.begin(), widths.end()));
  // A glyph may overhang its advance (a final mark, an italic stroke): leave room for it.
  int overhang = textOverhang(pixelSize);
  // Below the last line, room for the Arabic font's descent (the dots under a final yeh), which
  // goes deeper than the Latin line height allows for.
  int height = lineHeight * static_cast<int>(lines.size()) + fonts.extraDescent(pixelSize);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, blockWidth + 2 * overhang, height, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  // Transparent white, so that blending glyph edges in keeps them white.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
  float share = horizontalShare(alignment);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int pen = overhang + static_cast<int>((blockWidth - widths[i]) * share);
    int top = static_cast<int>(i) * lineHeight;
    auto blit = [&](SDL_Surface* piece, int x, int y) {
      if (!piece) return;
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_BLEND);
      SDL_Rect at{x, y, piece->w, piece->h};
      SDL_BlitSurface(piece, nullptr, surface, &at);
    };
    fonts.forEachPiece(
        lineCodePoints[i], pixelSize, bold,
        [&](const Glyph& g) {
          blit(fonts.picture(g), pen + g.xOffset, top + g.yOffset);
          pen += g.advance;
        },
        [&](const ShapedRun& run) {
          blit(fonts.picture(run), pen, top + run.yOffset);
          pen += run.advance;
        });
  }
  return surface;
}

}  // namespace engine
