#include "platform/backend/Renderer.h"

#include <SDL2/SDL2_gfxPrimitives.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/backend/TextRaster.h"
#include "platform/engine/Scene.h"
#include "platform/media/Texture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RenderCache.h"

namespace engine {
namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// clang before 17 deduces no aggregate's template arguments by itself.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Every float the renderer turns into pixels may come from a data file or a script: NaN, an
// infinity or a value beyond the integer type would make the cast undefined. NaN is 0, the rest is
// held to the type's range (for int, one whose sums and differences still fit).
template <class Int = int>
Int toPixels(double value) {
  if (std::isnan(value)) return 0;
  constexpr double Low = std::is_same_v<Int, int> ? -(1 << 28) : std::numeric_limits<Int>::min();
  constexpr double High = std::is_same_v<Int, int> ? (1 << 28) : std::numeric_limits<Int>::max();
  return static_cast<Int>(std::clamp(value, Low, High));
}

// SDL converts the float rectangles it is given to pixels in turn: a graphic placed at NaN or far
// beyond any window is not drawn at all.
bool drawable(const Rect& r) {
  constexpr float Far = 1 << 28;
  return std::fabs(r.x) < Far && std::fabs(r.y) < Far && std::fabs(r.width) < Far &&
         std::fabs(r.height) < Far;
}

Uint8 byteOf(float channel) {
  return toPixels<Uint8>(std::round(std::clamp(channel, 0.f, 1.f) * 255));
}

SDL_FRect toSdl(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

// A primitive's float places become whole pixels in the next three functions and in cropToTarget;
// besides, only the widths and radii of SDL2_gfx's shapes are cast where they are drawn.

// The pixels a rectangle touches, its edges rounded outwards and widened by `margin`.
SDL_Rect touchedPixels(const Rect& r, int margin = 0) {
  int x0 = toPixels(std::floor(r.x)) - margin, y0 = toPixels(std::floor(r.y)) - margin;
  int x1 = toPixels(std::ceil(r.right())) + margin;
  int y1 = toPixels(std::ceil(r.top())) + margin;
  return {x0, y0, x1 - x0, y1 - y0};
}

// The pixels a fill of the rectangle paints whether the renderer truncates or rounds its edges.
SDL_Rect surelyPaintedPixels(const Rect& r) {
  int x0 = toPixels(std::ceil(r.x)), y0 = toPixels(std::ceil(r.y));
  int x1 = toPixels(std::floor(r.x) + std::floor(r.width));
  int y1 = toPixels(std::floor(r.y) + std::floor(r.height));
  return {x0, y0, x1 - x0, y1 - y0};
}

// A coordinate for SDL2_gfx, which draws in 16-bit pixels.
Sint16 gfxPixel(float v) { return toPixels<Sint16>(std::round(v)); }

std::optional<SDL_Rect> intersect(std::optional<SDL_Rect> clip, const Rect& r) {
  SDL_Rect own = touchedPixels(r);
  if (!clip) return own;
  SDL_Rect both{};
  if (!SDL_IntersectRect(&*clip, &own, &both)) both = {0, 0, 0, 0};
  return both;
}

// The colour stays set on the texture, and several graphics may share one texture, so it has to be
// set again before each copy.
void modulate(SDL_Texture* texture, Color c) {
  SDL_SetTextureColorMod(texture, byteOf(c.r), byteOf(c.g), byteOf(c.b));
  SDL_SetTextureAlphaMod(texture, byteOf(c.a));
}

// Cuts a scaled copy down to the part inside the target (the clip, else the whole output), in
// whole source pixels: a picture drawn far larger than the window (a mask at forty times its size)
// would otherwise be scaled whole by the software renderer, gigabytes for one frame.
void cropToTarget(SDL_Renderer* sdl, SDL_FRect& dest, SDL_Rect& source) {
  SDL_Rect bounds{0, 0, 0, 0};
  if (SDL_RenderIsClipEnabled(sdl))
    SDL_RenderGetClipRect(sdl, &bounds);
  else
    SDL_GetRendererOutputSize(sdl, &bounds.w, &bounds.h);
  float left = std::max(dest.x, float(bounds.x)), top = std::max(dest.y, float(bounds.y));
  float right = std::min(dest.x + dest.w, float(bounds.x + bounds.w));
  float bottom = std::min(dest.y + dest.h, float(bounds.y + bounds.h));
  if (left == dest.x && top == dest.y && right == dest.x + dest.w && bottom == dest.y + dest.h)
    return;
  if (right <= left || bottom <= top || source.w <= 0 || source.h <= 0) {
    dest.w = dest.h = 0;
    return;
  }
  float sx = dest.w / source.w, sy = dest.h / source.h;
  int x0 = source.x + toPixels(std::floor((left - dest.x) / sx));
  int y0 = source.y + toPixels(std::floor((top - dest.y) / sy));
  int x1 = std::min(source.x + source.w, source.x + toPixels(std::ceil((right - dest.x) / sx)));
  int y1 = std::min(source.y + source.h, source.y + toPixels(std::ceil((bottom - dest.y) / sy)));
  dest = {dest.x + (x0 - source.x) * sx, dest.y + (y0 - source.y) * sy, (x1 - x0) * sx,
          (y1 - y0) * sy};
  source = {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* sdl, std::shared_ptr<const Fonts> fonts)
    : sdl_(sdl), fonts_(std::move(fonts)) {}

// The entries hold plain SDL pointers that do not free themselves. The SDL renderer is not owned
// here and must outlive this object.
Renderer::~Renderer() {
  for (auto& [key, e] : textures_) SDL_DestroyTexture(e.texture);
  for (auto& [key, e] : texts_) SDL_DestroyTexture(e.texture);
  for (auto& [key, e] : caches_) SDL_DestroyTexture(e.texture);
}

void Renderer::draw(Scene& scene) {
  collectFrame(scene);
  drawCollected();
}

// The frame is collected even when nothing is painted, since the comparison needs its look. On
// false the target keeps its last picture, and neither the frame number nor the kept textures
// change.
bool Renderer::drawIfChanged(Scene& scene) {
  collectFrame(scene);
  if (drawnLook_ == collectedLook()) return false;
  drawCollected();
  return true;
}

void Renderer::collectFrame(Scene& scene) {
  root_ = &scene.root();
  items_.clear();
  primitives_.clear();
  covered_.clear();
  settledLook_ = LookSeed;
  collect(scene.root(), nullptr, std::nullopt, false);
  if (skipCovered) markCovered();
}

void Renderer::drawCollected() {
  ++frame_;
  drawnLook_ = collectedLook();
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl_, byteOf(clearColor.r), byteOf(clearColor.g), byteOf(clearColor.b),
                         255);
  SDL_RenderClear(sdl_);
  drawn_ = 0;
  nextItem_ = 0;
  drawObject(*root_, nullptr, std::nullopt);
  SDL_RenderSetClipRect(sdl_, nullptr);
  dropUnused();
}

// Everything drawGraphic reads, folded into one number (FNV-1a over the values' bytes).
std::uint64_t Renderer::collectedLook() const {
  std::uint64_t h = settledLook_;
  auto add = [&h](const auto& value) { addToLook(h, value); };
  auto addTexture = [&](const std::shared_ptr<Texture>& t) {
    add(t.get());
    if (!t) return;
    add(t->version), add(t->width), add(t->height);
    // A new picture made where a freed one was is not the picture drawn there.
    auto drawn = textures_.find(t.get());
    if (drawn != textures_.end() && drawn->second.source.lock() != t) add(frame_);
  };
  auto addPrimitive = Overloaded{
      [&](const draw::Fill& p) { add(p.area), add(p.color), add(p.cornerRadius); },
      [&](const draw::Picture& p) {
        addTexture(*p.texture);
        add(p.sourceX), add(p.sourceY), add(p.sourceWidth), add(p.sourceHeight);
        add(p.area), add(p.color);
      },
      [&](const draw::TextRun& p) {
        const Text& text = *p.text;
        add(p.text), add(p.revision), add(p.pixelSize), add(p.width), add(p.area), add(p.color);
        add(text.fontSize), add(text.bold), add(text.alignment), add(text.wrap);
      },
      [&](const draw::Polyline& p) {
        add(p.points.size());
        for (Vec2 point : p.points) add(point);
        add(p.origin), add(p.scale), add(p.width), add(p.color);
      },
      [&](const draw::Ellipse& p) { add(p.area), add(p.color), add(p.ringWidth); },
  };
  add(clearColor);
  add(skipCovered);
  for (const Item& item : items_) {
    if (item.covered) continue;
    add(item.graphic);
    add(item.at.scale), add(item.at.window), add(item.at.shift), add(item.color);
    add(item.clip.has_value());
    if (item.clip) add(*item.clip);
    for (std::size_t i = item.first; i < item.last; ++i) std::visit(addPrimitive, primitives_[i]);
  }
  return h;
}

// The frame's graphics in the order drawObject draws them.
void Renderer::collect(SceneObject& object, Canvas* canvas, std::optional<SDL_Rect> clip,
                       bool cached) {
  if (!object.activeSelf()) return;
  if (auto* own = object.getComponent<Canvas>()) canvas = own;
  auto* rect = object.getComponent<LayoutRect>();
  if (canvas && rect) {
    DrawPlacement at{canvas, canvas->scaleFactor(), canvas->rectToWindow(rect->worldRect()), {}};
    if (object.getComponent<RenderCache>()) {
      clip = intersect(clip, at.window);
      collectOwnGraphics(object, at, clip, true);
      // The picture shows the children but the last as they were painted: which ones they are is
      // all that tells this frame from the last, and walking their graphics would cost a frame
      // time that grows with the drawing.
      auto children = object.children();
      for (std::size_t i = 0; i + 1 < children.size(); ++i)
        if (children[i]->activeSelf()) addToLook(settledLook_, children[i]->id());
      addToLook(settledLook_, std::uint32_t{0xffffffff});  // where one cache's children end
      if (!children.empty()) collect(*children.back(), canvas, clip, true);
      return;
    }
    collectOwnGraphics(object, at, clip, cached);
    if (object.getComponent<RectMask>()) {
      clip = intersect(clip, at.window);
      if (clip->w <= 0 || clip->h <= 0) return;
    }
  }
  for (const auto& child : object.children()) collect(*child, canvas, clip, cached);
}

// Calls paint(graphic, placement, colour) for each enabled graphic of the object, in order, an
// outline's four shifted copies before their graphic.
template <class Paint>
void Renderer::forEachCopy(SceneObject& object, const DrawPlacement& at, Paint&& paint) {
  auto* outline = object.getComponent<Outline>();
  for (const auto& component : object.components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (!graphic || !graphic->enabled()) continue;
    Color color = graphic->drawColor();
    if (outline && outline->enabled()) {
      Color effect = outline->effectColor;
      if (outline->useGraphicAlpha) effect.a *= color.a;
      Vec2 d{outline->effectDistance.x * at.scale, -outline->effectDistance.y * at.scale};
      for (Vec2 shift : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}}) {
        DrawPlacement copy = at;
        copy.shift = shift;
        copy.window.x += shift.x;
        copy.window.y += shift.y;
        paint(*graphic, copy, effect);
      }
    }
    paint(*graphic, at, color);
  }
}

void Renderer::collectOwnGraphics(SceneObject& object, const DrawPlacement& at,
                                  std::optional<SDL_Rect> clip, bool cached) {
  forEachCopy(object, at, [&](Graphic& graphic, const DrawPlacement& place, Color color) {
    const std::size_t first = primitives_.size();
    graphic.emit(primitives_, place, color);
    items_.push_back({&graphic, place, color, clip, cached, false, first, primitives_.size()});
  });
}

namespace {

// Works on whole pixels already rounded by the caller. Without a clip the rectangle passes
// through; with one that it misses, the result is empty.
SDL_Rect clipped(SDL_Rect r, const std::optional<SDL_Rect>& clip) {
  SDL_Rect both{0, 0, 0, 0};
  if (clip && !SDL_IntersectRect(&r, &*clip, &both)) return {0, 0, 0, 0};
  return clip ? both : r;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

// From the front to the back: an item is covered when the pixels it may touch lie inside what
// one plain opaque rectangle drawn after it surely paints. What a picture may touch is taken a
// few pixels wider than its rectangle, whatever the renderer's rounding. A render cache's picture
// is drawn whole, so what it holds is neither skipped nor counted as covering. A graphic is
// skipped when all its copies are covered.
void Renderer::markCovered() {
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(sdl_, &outputWidth, &outputHeight);
  const SDL_Rect output{0, 0, outputWidth, outputHeight};
  std::vector<SDL_Rect> opaque;
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    if (item->cached) continue;
    const auto first = primitives_.begin() + static_cast<std::ptrdiff_t>(item->first);
    const auto last = primitives_.begin() + static_cast<std::ptrdiff_t>(item->last);
    // A text or a line may reach past its rectangle; the other primitives keep inside it.
    const bool boxed = std::none_of(first, last, [](const DrawPrimitive& p) {
      return std::holds_alternative<draw::TextRun>(p) || std::holds_alternative<draw::Polyline>(p);
    });
    SDL_Rect reach = output;
    if (boxed) {
      SDL_Rect own = touchedPixels(item->at.window, 2);
      if (!SDL_IntersectRect(&own, &output, &reach)) reach = {0, 0, 0, 0};
    }
    reach = clipped(reach, item->clip);
    item->covered = std::any_of(opaque.begin(), opaque.end(),
                                [&](const SDL_Rect& o) { return contains(o, reach); });
    if (item->covered) continue;
    const auto* fill = last - first == 1 ? std::get_if<draw::Fill>(&*first) : nullptr;
    const bool plainOpaque = fill && fill->cornerRadius <= 0 && byteOf(fill->color.a) == 255;
    if (!plainOpaque) continue;
    SDL_Rect inner = clipped(surelyPaintedPixels(fill->area), item->clip);
    if (inner.w > 0 && inner.h > 0) opaque.push_back(inner);
  }
  // An outline's copies and their graphic are neighbours in the list.
  for (std::size_t i = 0; i < items_.size();) {
    std::size_t end = i;
    bool all = true;
    for (; end < items_.size() && items_[end].graphic == items_[i].graphic; ++end)
      all = all && items_[end].covered;
    if (all) covered_.insert(items_[i].graphic);
    i = end;
  }
}

void Renderer::drawObject(SceneObject& object, Canvas* canvas, std::optional<SDL_Rect> clip) {
  if (!object.activeSelf()) return;
  SDL_RenderSetClipRect(sdl_, clip ? &*clip : nullptr);
  if (auto* own = object.getComponent<Canvas>()) canvas = own;
  auto* rect = object.getComponent<LayoutRect>();
  if (canvas && rect) {
    DrawPlacement at{canvas, canvas->scaleFactor(), canvas->rectToWindow(rect->worldRect()), {}};
    if (object.getComponent<RenderCache>()) {
      drawCached(object, canvas, at, clip);
      return;
    }
    drawOwnGraphics(object, at);
    if (object.getComponent<RectMask>()) {
      clip = intersect(clip, at.window);
      if (clip->w <= 0 || clip->h <= 0) return;  // an empty clip would mean no clipping to SDL
    }
  }
  for (const auto& child : object.children()) drawObject(*child, canvas, clip);
}

void Renderer::drawOwnGraphics(SceneObject& object, const DrawPlacement& at) {
  forEachCopy(object, at, [&](Graphic& graphic, const DrawPlacement& place, Color color) {
    // The frame's list holds what the graphic emitted, unless a render cache's picture is being
    // painted with children that were not listed.
    const Item* item = nextItem_ < items_.size() && items_[nextItem_].graphic == &graphic
                           ? &items_[nextItem_++]
                           : nullptr;
    if (covered_.contains(&graphic)) return;
    if (color.a > 0 && drawable(place.window)) {
      auto first = primitives_.cbegin(), last = primitives_.cbegin();
      if (item) {
        first += static_cast<std::ptrdiff_t>(item->first);
        last += static_cast<std::ptrdiff_t>(item->last);
      } else {
        scratch_.clear();
        graphic.emit(scratch_, place, color);
        first = scratch_.cbegin(), last = scratch_.cend();
      }
      for (; first != last; ++first) std::visit([this](const auto& p) { paint(p); }, *first);
    }
    ++drawn_;
  });
}

void Renderer::drawCached(SceneObject& object, Canvas* canvas, const DrawPlacement& at,
                          std::optional<SDL_Rect> clip) {
  SDL_Rect area = *intersect(std::nullopt, at.window);
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(sdl_, &outputWidth, &outputHeight);
  auto children = object.children();
  // The picture holds every child but the last, which may still be changing.
  std::vector<ObjectId> wanted;
  for (std::size_t i = 0; i + 1 < children.size(); ++i)
    if (children[i]->activeSelf()) wanted.push_back(children[i]->id());

  SDL_Rect inside = *intersect(clip, at.window);
  auto drawDirectly = [&] {
    drawOwnGraphics(object, at);
    for (const auto& child : children) drawObject(*child, canvas, inside);
  };
  // With nothing older than the last child there is nothing to keep.
  if (wanted.empty()) return drawDirectly();

  CacheEntry& e = caches_[&object];
  e.usedFrame = frame_;
  int w = 0, h = 0;
  if (e.texture) SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h);
  bool fresh = !e.texture || e.owner != object.id() || w != outputWidth || h != outputHeight ||
               area.x != e.area.x || area.y != e.area.y || area.w != e.area.w ||
               area.h != e.area.h || e.painted.size() > wanted.size() ||
               !std::equal(e.painted.begin(), e.painted.end(), wanted.begin());
  if (fresh && (!e.texture || w != outputWidth || h != outputHeight)) {
    SDL_DestroyTexture(e.texture);
    // The picture has the size of the window, so that it is painted in window pixels.
    e.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                  outputWidth, outputHeight);
  }
  if (!e.texture) return drawDirectly();  // no picture to be had
  if (fresh || e.painted.size() < wanted.size()) {
    SDL_Texture* target = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, e.texture);
    SDL_RenderSetClipRect(sdl_, &area);
    std::size_t from = 0;
    if (fresh) {
      drawOwnGraphics(object, at);
      e.painted.clear();
    } else {
      from = e.painted.size();
    }
    // Paint the children not yet on the picture, in order.
    std::size_t seen = 0;
    for (std::size_t i = 0; i + 1 < children.size(); ++i) {
      if (!children[i]->activeSelf()) continue;
      if (seen++ >= from) drawObject(*children[i], canvas, area);
    }
    e.painted = wanted;
    e.area = area;
    e.owner = object.id();
    SDL_SetRenderTarget(sdl_, target);
    SDL_RenderSetClipRect(sdl_, clip ? &*clip : nullptr);
  }
  // The object's own graphics, listed, were not painted anew.
  while (nextItem_ < items_.size() && &items_[nextItem_].graphic->object() == &object) ++nextItem_;
  SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_NONE);
  SDL_Rect shown = inside;
  if (shown.w > 0 && shown.h > 0) SDL_RenderCopy(sdl_, e.texture, &shown, &shown);
  if (!children.empty() && shown.w > 0 && shown.h > 0) drawObject(*children.back(), canvas, inside);
}

void Renderer::record(Painted paint) {
  SDL_Rect clip;
  SDL_RenderGetClipRect(sdl_, &clip);
  if (!SDL_RectEmpty(&clip)) paint.clip = clip;
  recorded_->push_back(std::move(paint));
}

void Renderer::paint(const draw::Fill& fill) {
  const Rect& r = fill.area;
  const Color& color = fill.color;
  if (r.width <= 0 || r.height <= 0) return;
  if (recorded_)
    record(fill.cornerRadius > 0 ? Painted{.shape = fill}
                                 : Painted{.destination = toSdl(r), .color = color});
  if (fill.cornerRadius > 0) {
    const Sint16 x1 = gfxPixel(r.x), y1 = gfxPixel(r.y), x2 = gfxPixel(r.right()) - 1,
                 y2 = gfxPixel(r.top()) - 1;
    // SDL2_gfx leaves rows or columns of the middle unpainted when the corners take half the
    // shorter side or nearly: a pixel less of corner never shows.
    const int shorter = std::min(x2 - x1, y2 - y1) + 1;
    auto radius = static_cast<Sint16>(
        std::min(toPixels<int>(std::min(fill.cornerRadius, std::min(r.width, r.height) / 2)),
                 std::max(0, (shorter - 2) / 2)));
    roundedBoxRGBA(sdl_, x1, y1, x2, y2, radius, byteOf(color.r), byteOf(color.g), byteOf(color.b),
                   byteOf(color.a));
    return;
  }
  // An opaque fill needs no blending, which the software renderer does pixel by pixel.
  Uint8 alpha = byteOf(color.a);
  SDL_SetRenderDrawBlendMode(sdl_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(sdl_, byteOf(color.r), byteOf(color.g), byteOf(color.b), alpha);
  SDL_FRect f = toSdl(r);
  SDL_RenderFillRectF(sdl_, &f);
}

void Renderer::paint(const draw::Picture& picture) {
  SDL_Texture* texture = textureFor(*picture.texture);
  if (!texture) return;
  modulate(texture, picture.color);
  SDL_Rect source{picture.sourceX, picture.sourceY, picture.sourceWidth, picture.sourceHeight};
  SDL_FRect dest = toSdl(picture.area);
  cropToTarget(sdl_, dest, source);
  if (dest.w <= 0 || dest.h <= 0) return;
  if (recorded_)
    record({.texture = texture, .source = source, .destination = dest, .color = picture.color});
  SDL_RenderCopyF(sdl_, texture, &source, &dest);
}

void Renderer::paint(const draw::TextRun& run) {
  TextEntry* entry = textFor(run);
  if (!entry || !entry->texture) return;
  const Text& text = *run.text;
  int overhang = textOverhang(entry->pixelSize);
  float blockWidth = static_cast<float>(entry->textureWidth - 2 * overhang);
  float textureHeight = static_cast<float>(entry->textureHeight);
  float blockHeight = textureHeight - fonts_->extraDescent(entry->pixelSize);
  float x = run.area.x + (run.area.width - blockWidth) * horizontalShare(text.alignment);
  float y = run.area.y + (run.area.height - blockHeight) * verticalShare(text.alignment);
  SDL_FRect dest{std::round(x) - overhang, std::round(y), static_cast<float>(entry->textureWidth),
                 textureHeight};
  modulate(entry->texture, run.color);
  if (recorded_) record({.texture = entry->texture, .destination = dest, .color = run.color});
  SDL_RenderCopyF(sdl_, entry->texture, nullptr, &dest);
}

void Renderer::paint(const draw::Polyline& line) {
  if (recorded_) record({.shape = line});
  auto pixel = [&](Vec2 p) {
    return Vec2{line.origin.x + p.x * line.scale, line.origin.y - p.y * line.scale};
  };
  const Color& color = line.color;
  Uint8 r = byteOf(color.r), g = byteOf(color.g), b = byteOf(color.b), a = byteOf(color.a);
  auto w = static_cast<Uint8>(std::clamp(toPixels(std::round(line.width)), 1, 255));
  for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
    Vec2 p = pixel(line.points[i]), q = pixel(line.points[i + 1]);
    if (p == q) continue;
    thickLineRGBA(sdl_, gfxPixel(p.x), gfxPixel(p.y), gfxPixel(q.x), gfxPixel(q.y), w, r, g, b, a);
  }
  // Round joints and ends, so that a stroke of many short segments has no gaps.
  if (w > 2 || line.points.size() == 1)
    for (Vec2 point : line.points) {
      Vec2 p = pixel(point);
      filledCircleRGBA(sdl_, gfxPixel(p.x), gfxPixel(p.y), static_cast<Sint16>(w / 2), r, g, b, a);
    }
}

void Renderer::paint(const draw::Ellipse& ellipse) {
  const Rect& r = ellipse.area;
  Sint16 cx = gfxPixel(r.x + r.width / 2), cy = gfxPixel(r.y + r.height / 2);
  Sint16 rx = gfxPixel(r.width / 2), ry = gfxPixel(r.height / 2);
  if (rx <= 0 || ry <= 0) return;
  if (recorded_) record({.shape = ellipse});
  const Color& color = ellipse.color;
  Uint8 cr = byteOf(color.r), cg = byteOf(color.g), cb = byteOf(color.b), ca = byteOf(color.a);
  if (ellipse.ringWidth <= 0) {
    filledEllipseRGBA(sdl_, cx, cy, rx, ry, cr, cg, cb, ca);
    return;
  }
  // A ring is a strip of triangles between two ellipses: no seams, and one blend per pixel.
  float width = ellipse.ringWidth;
  float ox = r.width / 2, oy = r.height / 2;
  float ix = std::max(0.f, ox - width), iy = std::max(0.f, oy - width);
  int segments = std::clamp(toPixels(std::max(ox, oy)), 24, 180);
  SDL_Color c{cr, cg, cb, ca};
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (int i = 0; i <= segments; ++i) {
    float angle = 2 * static_cast<float>(M_PI) * i / segments;
    float cs = std::cos(angle), sn = std::sin(angle);
    vertices.push_back({{r.x + ox + ox * cs, r.y + oy + oy * sn}, c, {}});
    vertices.push_back({{r.x + ox + ix * cs, r.y + oy + iy * sn}, c, {}});
    if (i == 0) continue;
    int k = 2 * i;
    indices.insert(indices.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
  }
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(sdl_, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

SDL_Texture* Renderer::textureFor(const std::shared_ptr<Texture>& source) {
  const Texture& t = *source;
  // The upload reads width x height x 4 bytes, so a picture with fewer is refused, and the caller
  // fills the rectangle with the plain colour instead. The cast comes first so that the product is
  // not computed in int.
  if (t.width <= 0 || t.height <= 0 ||
      t.pixels.size() < static_cast<std::size_t>(t.width) * t.height * 4)
    return nullptr;
  TextureEntry& e = textures_[source.get()];
  if (e.source.lock() != source) {  // a new picture, perhaps at a freed one's address
    SDL_DestroyTexture(e.texture);
    e = TextureEntry{source, nullptr, 0, 0};
  }
  int w = 0, h = 0;
  if (e.texture) SDL_QueryTexture(e.texture, nullptr, nullptr, &w, &h);
  if (e.texture && (w != t.width || h != t.height)) {
    SDL_DestroyTexture(e.texture);
    e.texture = nullptr;
  }
  if (!e.texture) {
    e.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width,
                                  t.height);
    if (!e.texture) return nullptr;
    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    // The scale mode is set only when the texture is made; a later change of `smooth` does not
    // reach a texture that is kept.
    SDL_SetTextureScaleMode(e.texture, t.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    e.version = t.version + 1;  // forces the upload below
  }
  if (e.version != t.version) {
    SDL_UpdateTexture(e.texture, nullptr, t.pixels.data(), t.width * 4);
    e.version = t.version;
  }
  e.usedFrame = frame_;
  return e.texture;
}

Renderer::TextEntry* Renderer::textFor(const draw::TextRun& run) {
  Text& text = *run.text;
  const float width = run.width;
  const int pixelSize = run.pixelSize;
  TextEntry& e = texts_[&text];
  e.usedFrame = frame_;
  if (e.texture && e.revision == run.revision && e.pixelSize == pixelSize && e.bold == text.bold &&
      e.alignment == text.alignment && e.width == width && e.text == text.text())
    return &e;
  SDL_DestroyTexture(e.texture);
  e = TextEntry{text.text(), run.revision, pixelSize, text.bold, text.alignment, width};
  e.usedFrame = frame_;
  ++textRasters_;
  const auto& lines = text.updateLayout();
  SDL_Surface* surface =
      rasterizeText(*fonts_, text.text(), lines, pixelSize, text.bold, text.alignment);
  if (!surface) return &e;
  e.texture = SDL_CreateTextureFromSurface(sdl_, surface);
  e.textureWidth = surface->w;
  e.textureHeight = surface->h;
  SDL_FreeSurface(surface);
  if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
  return &e;
}

void Renderer::dropUnused() {
  // The texture is destroyed by hand before its entry goes, since the entry does not own it. What
  // only a kept cache picture shows is dropped here as well: the pixels are already in that
  // picture, and the textures are made again if it has to be repainted.
  auto unused = [this](auto& item) {
    if (item.second.usedFrame == frame_) return false;
    SDL_DestroyTexture(item.second.texture);
    return true;
  };
  std::erase_if(textures_, unused);
  std::erase_if(texts_, unused);
  std::erase_if(caches_, unused);
}

}  // namespace engine
