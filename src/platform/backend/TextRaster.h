#pragma once
// Rasterizes laid-out text into a surface: the lines one under another, each aligned in the
// block's width, piece after piece from left to right: Arabic words shaped whole with their
// marks, every other glyph on its own. The glyphs are white, so one surface serves
// every colour through the texture's colour modulation.

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "platform/backend/Fonts.h"
#include "platform/ui/Text.h"

namespace engine {

// The largest side of a text's surface, above any screen's: a longer line or a taller block is
// cut to the part over its anchor (the middle of a centred line, the end of a right-aligned one).
inline constexpr int MaxTextPixels = 8192;

// Null for a text without any glyph. The caller frees the surface; its height is the lines' plus
// Fonts::extraDescent(), both bounded by MaxTextPixels.
SDL_Surface* rasterizeText(const Fonts& fonts, const std::string& text,
                           const std::vector<TextLine>& lines, int pixelSize, bool bold,
                           TextAnchor alignment);

// The margin left on each side of the block for glyphs that overhang their advance.
inline int textOverhang(int pixelSize) { return pixelSize / 4; }

}  // namespace engine
