#pragma once
// A thick polyline: its points are in layout units measured from its element's pivot, joined in
// order by segments of the thickness (layout units) in the graphic's colour. Replacing the list
// redraws it; a thickness of 0 draws nothing.

#include <vector>

#include "platform/ui/Graphic.h"

namespace engine {

class LineWidget : public CloneableComponent<LineWidget, Graphic> {
 public:
  std::vector<Vec2> points;
  float thickness = 2;

  void setPoints(std::vector<Vec2> newPoints) { points = std::move(newPoints); }
  void clearPoints() { points.clear(); }
};

}  // namespace engine
