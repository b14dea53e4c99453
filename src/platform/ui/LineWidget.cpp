#include "platform/ui/LineWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/LayoutRect.h"

namespace engine {
namespace {

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a, ap = p - a;
  float length2 = ab.x * ab.x + ab.y * ab.y;
  float t = length2 > 0 ? std::clamp((ap.x * ab.x + ap.y * ab.y) / length2, 0.f, 1.f) : 0.f;
  Vec2 nearest = a + ab * t;
  return std::hypot(p.x - nearest.x, p.y - nearest.y);
}

}  // namespace

bool LineWidget::hitsPoint(Vec2 canvasPoint) const {
  auto* r = rect();
  if (!r || points.empty()) return false;
  Vec2 p = r->toLocal(canvasPoint);
  float reach = std::max(thickness, hitWidth) / 2;
  if (points.size() == 1) return distanceToSegment(p, points[0], points[0]) <= reach;
  for (std::size_t i = 0; i + 1 < points.size(); ++i)
    if (distanceToSegment(p, points[i], points[i + 1]) <= reach) return true;
  return false;
}

}  // namespace engine
