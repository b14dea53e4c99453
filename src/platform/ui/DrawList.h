#pragma once
// What a graphic draws, as primitives in window pixels (origin top left, a rectangle's y its top
// edge) that a renderer paints in order: the renderer knows these shapes and no widget, so a new
// widget needs no renderer of its own. A primitive points into its graphic (a picture, a text, a
// line's points) and lives for the frame it was made in.

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "platform/media/Texture.h"
#include "platform/ui/Geometry.h"

namespace engine {

class Canvas;
class Text;

// Where a graphic lies in the window.
struct DrawPlacement {
  const Canvas* canvas = nullptr;
  float scale = 1;  // window pixels per layout unit
  Rect window;      // the element's rectangle in window pixels
  Vec2 shift;       // pixels, for an outline's copies
};

namespace draw {

// A rectangle, with rounded corners of this radius in pixels when it is above 0.
struct Fill {
  Rect area;
  Color color;
  float cornerRadius = 0;
};

// A part of a picture (in its pixels) copied into an area, tinted by the colour.
struct Picture {
  const TextureRef* texture;  // never empty: see isDrawable
  int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
  Rect area;
  Color color;
};

// A text block, rasterized whole, placed in its area by the text's alignment.
struct TextRun {
  Text* text;  // asked for its lines only when the block must be rasterized again
  std::uint64_t revision = 0;
  int pixelSize = 0;
  float width = 0;  // of the text's rectangle, in layout units: where its lines break
  Rect area;
  Color color;
};

// Thick segments joined by round joints; point p lies at origin + (p.x, -p.y) * scale pixels.
struct Polyline {
  std::span<const Vec2> points;
  Vec2 origin;
  float scale = 1;
  float width = 1;  // pixels
  Color color;
};

// A filled ellipse within its area, or a ring of this width in pixels along its edge.
struct Ellipse {
  Rect area;
  Color color;
  float ringWidth = 0;  // 0 fills it
};

}  // namespace draw

using DrawPrimitive =
    std::variant<draw::Fill, draw::Picture, draw::TextRun, draw::Polyline, draw::Ellipse>;
using DrawList = std::vector<DrawPrimitive>;

// Whether a renderer can make a picture of it: a size and all its pixels.
inline bool isDrawable(const TextureRef& t) {
  return t && t->width > 0 && t->height > 0 &&
         t->pixels.size() >= static_cast<std::size_t>(t->width) * t->height * 4;
}

}  // namespace engine
