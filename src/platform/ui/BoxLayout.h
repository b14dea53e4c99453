#pragma once
// Places the shown children of its object one after another in a row or a column, inside its
// rectangle less the padding, with `spacing` between them. Each child takes the length its
// BoxItem asks for (else its current size along the line), plus its stretch's share of what is
// left over; when the line is too short, the stretching children give up length in the same
// shares, never below their minimum. Across the line a child fills the box, less its margins,
// unless it asks for a cross size.
// Applied in the layout pass before drawing, and at once by apply().

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace engine {

// Distances from the four sides, in layout units.
struct Margins {
  float left = 0, bottom = 0, right = 0, top = 0;
};

class BoxLayout final : public CloneableComponent<BoxLayout> {
 public:
  bool arranges() const override { return true; }
  enum class Direction { LeftToRight, RightToLeft, TopToBottom, BottomToTop };
  // Where a line that nothing stretches stands: at its start, centre or end, or its children
  // spread from end to end with the room left between them.
  enum class Justify { Start, Center, End, SpaceBetween };

  Direction direction = Direction::LeftToRight;
  float spacing = 0;
  Margins padding;
  Justify justify = Justify::Start;

  void apply();
};

// What a child asks of the box it stands in; a child without a BoxItem asks the defaults.
struct BoxAsk {
  float length = -1;     // along the line; below 0 keeps its current size
  float minLength = 0;   // what it keeps when the line is short
  float stretch = 0;     // its share of the length left over or missing
  float crossSize = -1;  // across the line, centred; below 0 fills the box
  Margins margins;
};

class BoxItem final : public CloneableComponent<BoxItem>, public BoxAsk {};

}  // namespace engine
