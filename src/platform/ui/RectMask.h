#pragma once
// Clips its object's descendants to its rectangle, for drawing and for pointer hits: the viewport
// of a scroll view.

#include "platform/engine/Component.h"

namespace engine {

class RectMask final : public CloneableComponent<RectMask> {};

}  // namespace engine
