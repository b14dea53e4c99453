#pragma once
// Places the video's part buttons (the object it is on) in the controls bar, centred between the
// controls at the row's two ends, when the row has room for them; in a narrow window, in a row of
// their own just above the bar, so that no control covers another. Runs before the layout pass.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine {
class LayoutRect;
}

namespace scenes {

class PartButtonsFit : public engine::CloneableComponent<PartButtonsFit> {
 public:
  // The controls at the row's left and right ends.
  engine::Handle<engine::LayoutRect> leftEnd, rightEnd;
  // Room kept beside them, and between the bar's bottom (or top) and the buttons.
  float gap = 20;
  float lift = 16;

  void update() override;
};

}  // namespace scenes
