#include "platform/ui/AspectRatioFitter.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/LayoutRect.h"

namespace engine {
namespace {

// Far below a pixel at any window size.
constexpr float Settled = 1e-3f;

bool near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < Settled && std::abs(a.y - b.y) < Settled; }

// A rectangle that has its shape already keeps it untouched: rewriting it through the size delta
// would round the last bit of its edges one way and then back, frame after frame.
void resize(LayoutRect& rect, Vec2 size) {
  if (!near(rect.sizeDelta(), size)) rect.setSizeDelta(size);
}

}  // namespace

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
      resize(*rect, size);
      return;
    }
    case AspectMode::HeightControlsWidth: {
      float parentShare = current.width - size.x;
      size.x = current.height * aspectRatio - parentShare;
      resize(*rect, size);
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
      const Vec2 centre{0.5f, 0.5f};
      if (rect->anchorMin == centre && rect->anchorMax == centre && near(size, wanted) &&
          near(rect->anchoredPosition(), {0, 0}))
        return;
      rect->anchorMin = centre;
      rect->anchorMax = centre;
      rect->setSizeDelta(wanted);
      rect->setAnchoredPosition({0, 0});
      return;
    }
  }
}

}  // namespace engine
