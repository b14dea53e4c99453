#pragma once
// Keeps a picture of its object and of its children but the last, and draws that picture instead
// of drawing them again each frame: for a drawing that grows at its end and whose older parts do
// not change, such as the shapes on a drawing board. A child added at the end is painted onto the
// picture once the next one follows it; a child removed, moved or shown or hidden among the older
// ones, a change of the window's size or of the object's rectangle paints the picture anew.
// Changes inside an older child are not seen. The object's own graphics must cover its rectangle
// opaquely, and its children are clipped to it.

#include "platform/engine/Component.h"

namespace engine {

class RenderCache final : public CloneableComponent<RenderCache> {};

}  // namespace engine
