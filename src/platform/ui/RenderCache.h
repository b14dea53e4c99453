#pragma once
// Keeps a picture of its object and of its children but the last, and draws that picture instead
// of drawing them again each frame: for a drawing that grows at its end and whose older parts do
// not change, such as the shapes on a drawing board. A child added at the end is painted onto the
// picture once the next one follows it; a child removed, moved or shown or hidden among the older
// ones, a change of the window's size or of the object's rectangle paints the picture anew.
// Changes inside an older child are not seen: neither on the picture nor by the pointer, which
// looks into an older child only where it could hit something when first asked (see EventSystem).
// The object's own graphics must cover its rectangle opaquely, and its children are clipped to it.

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace engine {

class RenderCache final : public CloneableComponent<RenderCache> {
 public:
  // Where the pointer can hit something in each older child (by id; none: nowhere), in canvas
  // units, for the object's rectangle `hitReachesFor`.
  std::unordered_map<std::uint64_t, std::optional<Rect>> hitReaches;
  Rect hitReachesFor;
};

}  // namespace engine
