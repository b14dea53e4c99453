#pragma once
// Gives the layout rectangle of its object one placement in a window taller than wide and another
// in a wider one, and follows the window as it changes shape. Runs before the layout pass.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace engine {
class LayoutRect;
class SceneObject;
}  // namespace engine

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

// Gives `o` (which has its LayoutRect) a ShapePlacement: where `portrait` puts it in a window
// taller than wide, where `landscape` puts it in any other.
ShapePlacement& followShape(engine::SceneObject& o,
                            const std::function<void(engine::LayoutRect&)>& portrait,
                            const std::function<void(engine::LayoutRect&)>& landscape);

}  // namespace scenes
