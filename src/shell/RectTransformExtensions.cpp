/*
 * Passes each margin on to the rectangle's own setter and does nothing when the rectangle is null,
 * so callers need no check of their own.
 */
#include "shell/RectTransformExtensions.h"

#include "platform/ui/LayoutRect.h"

void RectTransformExtensions::SetLeft(engine::LayoutRect* rt, float left) {
  if (rt) rt->setLeft(left);
}
void RectTransformExtensions::SetRight(engine::LayoutRect* rt, float right) {
  if (rt) rt->setRight(right);
}
void RectTransformExtensions::SetTop(engine::LayoutRect* rt, float top) {
  if (rt) rt->setTop(top);
}
void RectTransformExtensions::SetBottom(engine::LayoutRect* rt, float bottom) {
  if (rt) rt->setBottom(bottom);
}

// The quoted names are what bound callers use, so they must stay the same even if a C++ method is
// renamed.
void RectTransformExtensions::bind(engine::ClassBinder<RectTransformExtensions>& b) {
  b.method("SetLeft", &RectTransformExtensions::SetLeft)
      .method("SetRight", &RectTransformExtensions::SetRight)
      .method("SetTop", &RectTransformExtensions::SetTop)
      .method("SetBottom", &RectTransformExtensions::SetBottom);
}
