#pragma once
// An outline effect on its object's graphic: the graphic is drawn four more times behind itself,
// moved by the effect distance (layout units, y up) to each diagonal, in the effect colour.

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace engine {

class Outline final : public CloneableComponent<Outline> {
 public:
  Color effectColor{0, 0, 0, 0.5f};
  Vec2 effectDistance{1, -1};
  bool useGraphicAlpha = true;  // the copies fade with the graphic
};

}  // namespace engine
