/*
 * Hit-tests and draws a line through points stored relative to the pivot of its rectangle.
 * hitsPoint measures the distance to each segment, and hitReach returns a box around them all;
 * both must use the same reach, or the box could exclude points that hitsPoint accepts.
 */
#include "platform/ui/LineWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"

namespace engine {

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float length2 = ab.x * ab.x + ab.y * ab.y;
  // The clamp keeps the nearest point between the ends. A zero-length segment takes t = 0, which
  // the single-point case in hitsPoint relies on.
  float t = length2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / length2, 0.f, 1.f) : 0.f;
  Vec2 nearest = a + ab * t;
  return std::hypot(p.x - nearest.x, p.y - nearest.y);
}

bool LineWidget::hitsPoint(Vec2 canvasPoint) const {
  auto* r = rect();
  if (!r || points.empty()) return false;
  Vec2 p = r->toLocal(canvasPoint);
  // Half the larger width lies on each side: thickness 4 with hitWidth 20 accepts points up to 10
  // units away.
  float reach = std::max(thickness, hitWidth) / 2;
  if (points.size() == 1) return distanceToSegment(p, points[0], points[0]) <= reach;
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    if (distanceToSegment(p, points[i], points[i + 1]) <= reach) return true;
  return false;
}

Rect LineWidget::hitReach() const {
  auto* r = rect();
  if (!r || points.empty()) return {};
  Vec2 low = points[0], high = points[0];
  for (Vec2 p : points) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  Vec2 at = r->position();
  float reach = std::max(thickness, hitWidth) / 2;
  return {at.x + low.x - reach, at.y + low.y - reach, high.x - low.x + 2 * reach,
          high.y - low.y + 2 * reach};
}

void LineWidget::emit(DrawList& out, const DrawPlacement& at, Color c) {
  const float width = thickness * at.scale;
  auto* r = rect();
  if (width < 0.5f || points.empty() || !r) return;
  out.push_back(draw::Polyline{points, at.canvas->canvasToWindow(r->position()) + at.shift,
                               at.scale, width, c});
}

}  // namespace engine
