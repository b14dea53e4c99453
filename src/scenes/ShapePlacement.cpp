/*
 * Records one layout rectangle twice by running two callbacks on the live object, then writes the
 * record that matches the window back on each update. A change made elsewhere to those five fields
 * therefore lasts only until the next update.
 */
#include "scenes/ShapePlacement.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"

namespace scenes {

ShapePlacement::Placement ShapePlacement::Placement::of(const engine::LayoutRect& rect) {
  return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.offsetMin, rect.offsetMax};
}

ShapePlacement& followShape(engine::SceneObject& o,
                            const std::function<void(engine::LayoutRect&)>& portrait,
                            const std::function<void(engine::LayoutRect&)>& landscape) {
  auto& rect = *o.getComponent<engine::LayoutRect>();
  auto& placement = o.addComponent<ShapePlacement>();
  portrait(rect);
  placement.portrait = ShapePlacement::Placement::of(rect);
  // Starts from what `portrait` left, not from the original rectangle, so a field this callback
  // does not set keeps its portrait value.
  landscape(rect);
  placement.landscape = ShapePlacement::Placement::of(rect);
  return placement;
}

void ShapePlacement::update() {
  auto* rect = object().getComponent<engine::LayoutRect>();
  if (!rect) return;
  const engine::Vec2 window = engine::Canvas::windowSize();
  const Placement& p = window.x < window.y ? portrait : landscape;
  rect->anchorMin = p.anchorMin;
  rect->anchorMax = p.anchorMax;
  rect->pivot = p.pivot;
  rect->offsetMin = p.offsetMin;
  rect->offsetMax = p.offsetMax;
}

}  // namespace scenes
