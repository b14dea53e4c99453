/*
 * Measures the free space between the two end controls on each update and places the object by its
 * own unchanged size.
 */
#include "scenes/PartButtonsFit.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutRect.h"

namespace scenes {

void PartButtonsFit::update() {
  auto* own = object().getComponent<engine::LayoutRect>();
  engine::SceneObject* bar = object().parent();
  auto* barRect = bar ? bar->getComponent<engine::LayoutRect>() : nullptr;
  if (!own || !barRect || !leftEnd || !rightEnd) return;
  const engine::Vec2 size = own->sizeDelta();
  const engine::Rect row = barRect->worldRect();
  const float from = leftEnd->worldRect().right() + gap;
  const float to = rightEnd->worldRect().x - gap;
  // Offsets count from the bar's centre: with a row from 0 to 1000 and free space from 220 to 680,
  // the buttons' centre is 450 and the offset -50.
  if (to - from >= size.x)
    own->place({0.5f, 0}, size, {(from + to) / 2 - (row.x + row.width / 2), lift});
  else
    own->place({0.5f, 0}, size, {0, row.height + lift});
}

}  // namespace scenes
