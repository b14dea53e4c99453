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
  int ascent = fonts.ascent(pixelSize);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int pen = overhang + static_cast<int>((blockWidth - widths[i]) * share);
    int top = static_cast<int>(i) * lineHeight;
    // Glyphs are drawn one by one, without the font's mark positioning, and marks come after
    // their base. Fonts place a mark for the direction they were made for, so centre the mark's
    // ink over its base instead, and keep it clear of the base's ink (and of the marks already
    // stacked on it) above or below: that reads right in Arabic and in Latin alike.
    int baseStart = pen, baseAdvance = 0, stackTop = 0, stackBottom = 0;
    for (char32_t cp : lineCodePoints[i]) {
      const Glyph& g = fonts.glyph(cp, pixelSize, bold);
      bool mark = g.advance == 0 && g.surface && baseAdvance > 0;
      int x = pen, lift = 0;
      if (mark) {
        x = baseStart + (baseAdvance - (g.inkRight - g.inkLeft)) / 2 - g.inkLeft;
        int gap = std::max(1, pixelSize / 20);
        // Lifted or lowered at most to the edge of the surface (y grows down there).
        int baseline = top + ascent;
        if (g.inkBottom >= 0) {
          lift = std::clamp(stackTop + gap - g.inkBottom, 0, std::max(0, baseline - g.inkTop));
          stackTop = g.inkTop + lift;
        } else if (g.inkTop <= 0) {
          int room = std::max(0, height - baseline + g.inkBottom);
          lift = -std::clamp(g.inkTop - (stackBottom - gap), 0, room);
          stackBottom = g.inkBottom + lift;
        }
      }
      if (g.surface) {
        SDL_SetSurfaceBlendMode(g.surface, SDL_BLENDMODE_BLEND);
        SDL_Rect at{x + g.xOffset, top + g.yOffset - lift, g.surface->w, g.surface->h};
        SDL_BlitSurface(g.surface, nullptr, surface, &at);
      }
      if (!mark) {
        baseStart = pen;
        baseAdvance = g.advance;
        stackTop = g.inkTop;
        stackBottom = g.inkBottom;
      }
      pen += g.advance;
    }
  }
  return surface;
}

}  // namespace engine
