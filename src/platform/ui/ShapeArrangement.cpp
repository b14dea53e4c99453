/*
 * Matches the object's own size against the arrangements in order and writes the first match into
 * its descendants' rectangles. When none holds, the last one applied stays.
 */
#include "platform/ui/ShapeArrangement.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutRect.h"

namespace engine {

bool ShapeArrangement::Shape::holdsFor(Vec2 size) const {
  // A height of zero has no aspect, so no shape holds for it.
  if (size.y <= 0) return false;
  const float aspect = size.x / size.y;
  return aspect >= minAspect && aspect <= maxAspect && size.y >= minHeight && size.y <= maxHeight;
}

ShapeArrangement::Place ShapeArrangement::Place::of(std::string path, const LayoutRect& rect) {
  // The values must follow the order of Place's members.
  return {std::move(path), rect.anchorMin, rect.anchorMax,
          rect.pivot,      rect.offsetMin, rect.offsetMax};
}

void ShapeArrangement::apply() {
  auto* own = object().getComponent<LayoutRect>();
  if (!own) return;
  const Vec2 size{own->width(), own->height()};
  const Arrangement* picked = nullptr;
  for (const Arrangement& a : arrangements)
    if (a.shape.holdsFor(size)) {
      picked = &a;
      break;
    }
  // Returning here also keeps changes made to the descendants since the last arrangement, until
  // the size or the pick changes.
  if (!picked || (size == arrangedFor_ && picked->name == current_)) return;
  arrangedFor_ = size;
  current_ = picked->name;
  for (const Place& p : picked->places) {
    // A path that finds no object, or one without a layout rectangle, is skipped and the others
    // still apply.
    SceneObject* target = object().findPath(p.path);
    auto* rect = target ? target->getComponent<LayoutRect>() : nullptr;
    if (!rect) continue;
    rect->anchorMin = p.anchorMin;
    rect->anchorMax = p.anchorMax;
    rect->pivot = p.pivot;
    rect->offsetMin = p.offsetMin;
    rect->offsetMax = p.offsetMax;
  }
  if (picked->boxDirection)
    if (auto* box = object().getComponent<BoxLayout>()) box->direction = *picked->boxDirection;
}

}  // namespace engine
