#pragma once
// Places the buttons along the top of the main screen: one group from the left corner, one from
// the right, each button at its own size with `spacing` between. A button that would cross the
// far margin, or come nearer than `spacing` to the other group, starts the next row, so that no
// button covers another in a narrow window; a hidden button takes no room. What stands below
// the rows (`below`) keeps `belowGap` under the last of them. On the canvas, so that the video
// view's buttons are placed too; runs before the layout pass.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine {
class LayoutRect;
}

namespace scenes {

class CornerButtonsFit : public engine::CloneableComponent<CornerButtonsFit> {
 public:
  // From the corner inwards.
  std::vector<engine::Handle<engine::LayoutRect>> fromLeft, fromRight;
  engine::Handle<engine::LayoutRect> below;
  float margin = 24;  // from the canvas's sides
  float top = 32;     // from the canvas's top
  float spacing = 12;
  float belowGap = 12;

  void update() override;
};

}  // namespace scenes
