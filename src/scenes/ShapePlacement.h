#pragma once
// Gives the layout rectangle of its object one placement in a window taller than wide and another
// in a wider one, and follows the window as it changes shape. Runs before the layout pass.

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace engine {
class LayoutRect;
}

namespace scenes {

class ShapePlacement : public engine::CloneableComponent<ShapePlacement> {
 public:
  struct Placement {
    engine::Vec2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
    static Placement of(const engine::LayoutRect& rect);
  };
  Placement portrait{};
  Placement landscape{};

  void start() override { update(); }
  void update() override;
};

}  // namespace scenes
