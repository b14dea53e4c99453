#pragma once
// Margin setters for layout rectangles, each a positive distance inward from the rectangle's
// anchors. They are LayoutRect's own setters under the names the scenes and the ad layout use.

#include "platform/engine/Registry.h"

namespace engine {
class LayoutRect;
}

class RectTransformExtensions {
 public:
  static void SetLeft(engine::LayoutRect* rt, float left);
  static void SetRight(engine::LayoutRect* rt, float right);
  static void SetTop(engine::LayoutRect* rt, float top);
  static void SetBottom(engine::LayoutRect* rt, float bottom);

  static void bind(engine::ClassBinder<RectTransformExtensions>& b);
};
