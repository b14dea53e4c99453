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
  const int lineHeight = fonts.lineHeight(pixelSize);
  const int fullWidth = std::max(1, *std::max_element(widths.begin(), widths.end()));
  // A glyph may overhang its advance (a final mark, an italic stroke): leave room for it.
  const int overhang = textOverhang(pixelSize);
  // Below the last line, room for the Arabic font's descent (the dots under a final yeh), which
  // goes deeper than the Latin line height allows for.
  const int extra = fonts.extraDescent(pixelSize);
  const long long fullHeight = static_cast<long long>(lineHeight) * lines.size() + extra;
  // A block larger than any screen is cut to the part of it that lies over its anchor, which is
  // where the renderer places the surface; the rest could never show.
  const int blockWidth = std::min(fullWidth, MaxTextPixels);
  const int height = static_cast<int>(std::min<long long>(fullHeight, MaxTextPixels));
  const int left = static_cast<int>((fullWidth - blockWidth) * horizontalShare(alignment));
  const int top = static_cast<int>((fullHeight - height) * verticalShare(alignment));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, blockWidth + 2 * overhang, height, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  // Transparent white, so that blending glyph edges in keeps them white.
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
  const float share = horizontalShare(alignment);
  const std::size_t firstLine = lineHeight > 0 ? static_cast<std::size_t>(top / lineHeight) : 0;
  for (std::size_t i = firstLine; i < lines.size(); ++i) {
    const int y = static_cast<int>(static_cast<long long>(i) * lineHeight - top);
    if (y >= height) break;
    int pen = overhang - left + static_cast<int>((fullWidth - widths[i]) * share);
    // Pieces wholly outside the surface are not rendered at all; a single run wider than the
    // surface is left out, as no part of it could be cut off the rendered whole cheaply.
    auto blit = [&](auto& piece, int x, int width, int yOffset) {
      if (x + width + overhang <= 0 || x - overhang >= surface->w || width > MaxTextPixels) return;
      SDL_Surface* picture = fonts.picture(piece);
      if (!picture) return;
      SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_BLEND);
      SDL_Rect at{x, y + yOffset, picture->w, picture->h};
      SDL_BlitSurface(picture, nullptr, surface, &at);
    };
    fonts.forEachPiece(
        lineCodePoints[i], pixelSize, bold,
        [&](const Glyph& g) {
          blit(g, pen + g.xOffset, g.advance, g.yOffset);
          pen += g.advance;
        },
        [&](const ShapedRun& run) {
          blit(run, pen, run.advance, run.yOffset);
          pen += run.advance;
        });
  }
  return surface;
}

}  // namespace engine
