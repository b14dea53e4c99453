#pragma once
// Keeps a layout rectangle at an aspect ratio (width / height) by resizing one side from the
// other: WidthControlsHeight sets the height from the width, HeightControlsWidth the width from
// the height, FitInParent and EnvelopeParent size the rectangle inside or around its parent.
// Applied in the layout pass before drawing, and at once by apply().

#include "platform/engine/Component.h"

namespace engine {

class AspectRatioFitter final : public CloneableComponent<AspectRatioFitter> {
 public:
  bool arranges() const override { return true; }
  enum class AspectMode {
    None,
    WidthControlsHeight,
    HeightControlsWidth,
    FitInParent,
    EnvelopeParent
  };

  AspectMode aspectMode = AspectMode::None;
  float aspectRatio = 1;

  void apply();
};

}  // namespace engine
