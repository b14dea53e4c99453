#pragma once
// A circle (an ellipse, when its rectangle is not square) drawn within its element's layout
// rectangle in the graphic's colour: a filled disc, or a ring of the thickness (layout units).

#include "platform/ui/Graphic.h"

namespace engine {

class CircleWidget : public CloneableComponent<CircleWidget, Graphic> {
 public:
  bool fill = true;
  float thickness = 4;
};

}  // namespace engine
