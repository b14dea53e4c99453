/*
 * Hit-tests and draws the ellipse inscribed in the element's rectangle.
 */
#include "platform/ui/CircleWidget.h"

#include <algorithm>

#include "platform/ui/LayoutRect.h"

namespace engine {

bool CircleWidget::hitsPoint(Vec2 canvasPoint) const {
  auto* r = rect();
  if (!r) return false;
  Rect area = r->worldRect();
  if (area.width <= 0 || area.height <= 0) return false;
  Vec2 c = area.center();
  // Dividing by the half sizes makes the ellipse a unit circle.
  float dx = (canvasPoint.x - c.x) / (area.width / 2),
        dy = (canvasPoint.y - c.y) / (area.height / 2);
  return dx * dx + dy * dy <= 1;
}

void CircleWidget::emit(DrawList& out, const DrawPlacement& at, Color c) {
  // A ring never gets thinner than one pixel, since width 0 would fill it.
  out.push_back(draw::Ellipse{at.window, c, fill ? 0 : std::max(1.f, thickness * at.scale)});
}

}  // namespace engine
