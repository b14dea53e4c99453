#include "platform/backend/TextRaster.h"

#include <algorithm>

#include "platform/ui/Utf8.h"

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
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, blockWidth + 2 * overhang,
                                                        lineHeight * static_cast<int>(lines.size()),
                                                        32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  // Transparent white, so that blending glyph edges in keeps them white.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
  float share = horizontalShare(alignment);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int pen = overhang + static_cast<int>((blockWidth - widths[i]) * share);
    int top = static_cast<int>(i) * lineHeight;
    for (char32_t cp : lineCodePoints[i]) {
      const Glyph& g = fonts.glyph(cp, pixelSize, bold);
      if (g.surface) {
        SDL_SetSurfaceBlendMode(g.surface, SDL_BLENDMODE_BLEND);
        SDL_Rect at{pen + g.xOffset, top + g.yOffset, g.surface->w, g.surface->h};
        SDL_BlitSurface(g.surface, nullptr, surface, &at);
      }
      pen += g.advance;
    }
  }
  return surface;
}

}  // namespace engine
