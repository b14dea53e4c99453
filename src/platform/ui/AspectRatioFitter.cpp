#include "platform/ui/AspectRatioFitter.h"

#include <algorithm>

#include "platform/ui/LayoutRect.h"

namespace engine {

void AspectRatioFitter::apply() {
  auto* rect = object().getComponent<LayoutRect>();
  if (!rect || aspectRatio <= 0 || !enabled()) return;
  Rect current = rect->worldRect();
  Vec2 size = rect->sizeDelta();
  switch (aspectMode) {
    case AspectMode::None:
      return;
    case AspectMode::WidthControlsHeight: {
      // Only the height changes: the size delta absorbs what the anchors do not give.
      float parentShare = current.height - size.y;
      size.y = current.width / aspectRatio - parentShare;
      rect->setSizeDelta(size);
      return;
    }
    case AspectMode::HeightControlsWidth: {
      float parentShare = current.width - size.x;
      size.x = current.height * aspectRatio - parentShare;
      rect->setSizeDelta(size);
      return;
    }
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      Rect parent = rect->parentRect();
      float byWidth = parent.width / aspectRatio;
      bool fitWidth = aspectMode == AspectMode::FitInParent ? byWidth <= parent.height
                                                            : byWidth >= parent.height;
      Vec2 wanted =
          fitWidth ? Vec2{parent.width, byWidth} : Vec2{parent.height * aspectRatio, parent.height};
      rect->anchorMin = {0.5f, 0.5f};
      rect->anchorMax = {0.5f, 0.5f};
      rect->setSizeDelta(wanted);
      rect->setAnchoredPosition({0, 0});
      return;
    }
  }
}

}  // namespace engine
