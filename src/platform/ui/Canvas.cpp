/*
 * Keeps one window size and density for all canvases and derives a canvas's scale from the size on
 * demand, so a resize needs no update of the canvases. The conversions divide by that scale
 * towards canvas units and multiply by it towards pixels. Those with a window point also flip y,
 * which counts down from the top there.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec2& window() {
  static Vec2 size{1280, 720};
  return size;
}

float& platformDensity() {
  static float density = 0;
  return density;
}

// The short side of a phone screen in dp, for the desktop's window.
constexpr float PhoneShortSideDp = 360;

}  // namespace

Canvas* Canvas::of(const SceneObject& object) {
  // The walk starts at the object itself, so the nearest canvas wins.
  for (const SceneObject* o = &object; o; o = o->parent())
    if (auto* canvas = o->getComponent<Canvas>()) return canvas;
  return nullptr;
}

void Canvas::setWindowSize(int width, int height) {
  window() = {static_cast<float>(width), static_cast<float>(height)};
  Input::setWindowHeight(height);
}

Vec2 Canvas::windowSize() { return window(); }

float Canvas::pixelsPerDp() {
  if (platformDensity() > 0) return platformDensity();
  float shortSide = std::min(window().x, window().y);
  return shortSide > 0 ? shortSide / PhoneShortSideDp : 1;
}

void Canvas::setPlatformDensity(float pixelsPerDp) { platformDensity() = pixelsPerDp; }

float Canvas::scaleFactor() const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return 1;
  Vec2 w = window();
  // A size of zero would give no finite logarithm; the factor 1 keeps the divisions in the
  // conversions valid.
  if (w.x <= 0 || w.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float logWidth = std::log2(w.x / referenceResolution.x);
  float logHeight = std::log2(w.y / referenceResolution.y);
  // A 2560 x 720 window on a 1280 x 720 reference has the logarithms 1 and 0; at a match of 0.5
  // the factor is 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight);
}

Vec2 Canvas::size() const {
  float s = scaleFactor();
  return {window().x / s, window().y / s};
}

Vec2 Canvas::windowToCanvas(Vec2 p) const {
  float s = scaleFactor();
  return {p.x / s, (window().y - p.y) / s};
}

Vec2 Canvas::canvasToWindow(Vec2 p) const {
  float s = scaleFactor();
  return {p.x * s, window().y - p.y * s};
}

Vec2 Canvas::screenToCanvas(Vec2 p) const {
  float s = scaleFactor();
  return {p.x / s, p.y / s};
}

Rect Canvas::rectToWindow(const Rect& r) const {
  float s = scaleFactor();
  return {r.x * s, window().y - r.top() * s, r.width * s, r.height * s};
}

}  // namespace engine
