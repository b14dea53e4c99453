#pragma once
// A thick polyline: its points are in layout units measured from its element's pivot, joined in
// order by segments of the thickness (layout units) in the graphic's colour. Replacing the list
// redraws it; a thickness of 0 draws nothing. The pointer hits it along its segments, within a band
// as wide as the line and at least `hitWidth`, wherever its rectangle lies.

#include <vector>

#include "platform/ui/Graphic.h"

namespace engine {

// The distance from a point to the segment from a to b (a point when a and b are the same).
float distanceToSegment(Vec2 p, Vec2 a, Vec2 b);

class LineWidget : public CloneableComponent<LineWidget, Graphic> {
 public:
  std::vector<Vec2> points;
  float thickness = 2;
  float hitWidth = 24;

  void setPoints(std::vector<Vec2> newPoints) { points = std::move(newPoints); }
  void clearPoints() { points.clear(); }

  bool hitsPoint(Vec2 canvasPoint) const override;
  Rect hitReach() const override;
  void emit(DrawList& out, const DrawPlacement& at, Color color) override;
};

}  // namespace engine
