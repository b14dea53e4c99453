/*
 * Keeps the pieces of one stroke in a single vector and adds, hits, bounds and draws them
 * together. Points stay local to the element's rectangle: a hit test brings the pointer into that
 * space, while bounds and drawing add the rectangle's position. Hit tests and bounds share
 * reach(), so the bounds take in the whole band in which a segment can be hit.
 */
#include "drawing/FreehandStroke.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"

using engine::Rect;
using engine::Vec2;

FreehandStroke::Segment& FreehandStroke::begin(bool first) {
  newestFirst_ = first;
  // The reference points into the vector, and the next begin() may move the records, so fill this
  // one in first.
  return first ? *segments_.insert(segments_.begin(), Segment{}) : segments_.emplace_back();
}

FreehandStroke::Segment* FreehandStroke::newest() {
  if (segments_.empty()) return nullptr;
  return newestFirst_ ? &segments_.front() : &segments_.back();
}

float FreehandStroke::reach(const Segment& s) const { return std::max(s.thickness, hitWidth) / 2; }

bool FreehandStroke::hitsPoint(Vec2 canvasPoint) const {
  auto* r = rect();
  if (!r) return false;
  Vec2 p = r->toLocal(canvasPoint);
  return std::any_of(segments_.begin(), segments_.end(), [&](const Segment& s) {
    return engine::distanceToSegment(p, s.points[0], s.points[1]) <= reach(s);
  });
}

Rect FreehandStroke::hitReach() const {
  auto* r = rect();
  if (!r || segments_.empty()) return {};
  const Segment& first = segments_.front();
  // Starting from a real point, not from 0, keeps the local origin from stretching the box.
  float left = first.points[0].x, bottom = first.points[0].y, right = left, top = bottom;
  for (const Segment& s : segments_) {
    float a = reach(s);
    for (Vec2 p : s.points) {
      left = std::min(left, p.x - a), bottom = std::min(bottom, p.y - a);
      right = std::max(right, p.x + a), top = std::max(top, p.y + a);
    }
  }
  Vec2 at = r->position();
  return {at.x + left, at.y + bottom, right - left, top - bottom};
}

// Each segment as a line widget of its own would draw it: its own two-point line, skipped when it
// is too thin or clear to show.
void FreehandStroke::emit(engine::DrawList& out, const engine::DrawPlacement& at,
                          engine::Color color) {
  auto* r = rect();
  if (!r) return;
  const Vec2 origin = at.canvas->canvasToWindow(r->position()) + at.shift;
  for (const Segment& s : segments_) {
    const float width = s.thickness * at.scale;
    const engine::Color c = s.color * color;
    if (width < 0.5f || c.a <= 0) continue;
    out.push_back(engine::draw::Polyline{s.points, origin, at.scale, width, c});
  }
}
