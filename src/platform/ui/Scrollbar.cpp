/*
 * Turns drags into a clamped value and shows value and size by the handle's anchors alone. Both
 * setters redraw the handle, but only setValue() can notify, so an owner can update the bar
 * silently.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>

#include "platform/engine/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"

namespace engine {

void Scrollbar::setValue(float value, bool notify) {
  value = std::clamp(value, 0.f, 1.f);
  if (value == value_) return;
  value_ = value;
  updateVisuals();
  if (notify) onValueChanged.invoke(value_);
}

void Scrollbar::setSize(float size) {
  size_ = std::clamp(size, 0.f, 1.f);
  updateVisuals();
}

void Scrollbar::onDrag(const PointerEvent& event) {
  auto* own = object().getComponent<LayoutRect>();
  Canvas* canvas = Canvas::of(object());
  if (!interactable() || !own || !canvas) return;
  bool vertical = direction == Direction::BottomToTop;
  // The handle can travel only the part it does not cover: a bar of 200 with size 0.25 leaves 150,
  // so a move of 15 units adds 0.1. A full-size handle leaves 0 and cannot be dragged.
  float travel = (vertical ? own->height() : own->width()) * (1 - size_);
  if (travel <= 0) return;
  // Window pixels grow downwards; the bar's value grows upwards.
  float moved = (vertical ? -event.delta.y : event.delta.x) / canvas->scaleFactor();
  setValue(value_ + moved / travel);
}

void Scrollbar::updateVisuals() {
  if (!handleRect) return;
  // Value 0.5 with size 0.2 starts at 0.4 and ends at 0.6.
  float start = value_ * (1 - size_);
  if (direction == Direction::BottomToTop) {
    handleRect->anchorMin = {0, start};
    handleRect->anchorMax = {1, start + size_};
  } else {
    handleRect->anchorMin = {start, 0};
    handleRect->anchorMax = {start + size_, 1};
  }
  handleRect->offsetMin = handleRect->offsetMax = {0, 0};
}

void Scrollbar::remapReferences(const CopyMap& map) {
  Selectable::remapReferences(map);
  map.remap(handleRect);
}

void Scrollbar::bind(ClassBinder<Scrollbar>& b) { b.field("handleRect", &Scrollbar::handleRect); }

}  // namespace engine
