#pragma once
// The root of a user-interface tree. Its layout is made at a reference resolution and scaled to the
// window: the scale factor blends between matching the window's width and its height
// (logarithmically, so halving one and doubling the other cancel out), and the canvas size in
// layout units is the window size divided by that factor. A canvas of constant pixel size has a
// scale factor of 1: its units are the window's pixels, whatever the window's size.

#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Geometry.h"

namespace engine {

class Canvas final : public CloneableComponent<Canvas> {
 public:
  enum class ScaleMode { ScaleWithScreenSize, ConstantPixelSize };

  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;  // 0 matches the width, 1 the height

  // The canvas of the user-interface tree that holds `object`, if any.
  static Canvas* of(const SceneObject& object);

  static void setWindowSize(int width, int height);
  static Vec2 windowSize();

  // Window pixels per density-independent pixel (dp), the unit touch targets are measured in. A
  // phone's backend reports the platform's density (its dots per inch over 160). The desktop has
  // none that means anything for a finger, so its window stands for a phone screen whose short
  // side is 360 dp: 720 x 1280 and 1280 x 720 are 2 pixels per dp, 2400 x 1080 is 3.
  static float pixelsPerDp();
  // 0 goes back to the desktop's rule.
  static void setPlatformDensity(float pixelsPerDp);

  float scaleFactor() const;
  Vec2 size() const;  // in layout units

  // Conversions between window pixels (origin top left), screen pixels (origin bottom left) and
  // canvas units (origin bottom left).
  Vec2 windowToCanvas(Vec2 windowPixel) const;
  Vec2 canvasToWindow(Vec2 canvasPoint) const;
  Vec2 screenToCanvas(Vec2 screenPixel) const;
  Rect rectToWindow(const Rect& canvasRect) const;  // x, y of the result: top-left pixel
};

}  // namespace engine
