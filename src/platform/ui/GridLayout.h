#pragma once
// Places the shown children of its object in a grid of equal cells, row after row, filling each
// row from the left or, for right-to-left reading, from the right. The number of columns is as
// many cells as fit in the width. Applied in the layout pass before drawing.

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace engine {

class GridLayout final : public CloneableComponent<GridLayout> {
 public:
  bool arranges() const override { return true; }
  Vec2 cellSize{100, 100};
  Vec2 spacing{10, 10};
  float padding = 0;
  bool rightToLeft = false;
  bool centerRows = true;  // the whole grid is centred horizontally in the parent

  void apply();
};

}  // namespace engine
