#pragma once
// A circle (an ellipse, when its rectangle is not square) drawn within its element's layout
// rectangle in the graphic's colour: a filled disc, or a ring of the thickness (layout units).
// The pointer hits it inside the ellipse.

#include "platform/ui/Graphic.h"

namespace engine {

class CircleWidget : public CloneableComponent<CircleWidget, Graphic> {
 public:
  bool fill = true;
  float thickness = 4;

  bool hitsPoint(Vec2 canvasPoint) const override;
  void emit(DrawList& out, const DrawPlacement& at, Color color) override;
};

}  // namespace engine
