/*
 * Maps a pointer position to a value and the value back to anchors. Presses and drags go through
 * setFromPointer() to setValue(), which limits the value, redraws and notifies. The share between
 * 0 and 1 runs from minValue to maxValue, and is mirrored for reversed directions both when
 * reading the pointer and when drawing.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"

namespace engine {
namespace {

bool vertical(Slider::Direction d) {
  return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
bool reversed(Slider::Direction d) {
  return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}

}  // namespace

void Slider::setValue(float value, bool notify) {
  // std::clamp needs its limits in order, while minValue may be the larger: with 10 to 0, a value
  // of 7.5 has the share 0.25.
  float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
  value = std::clamp(value, low, high);
  if (wholeNumbers) value = std::round(value);
  if (value == value_) return;
  value_ = value;
  updateVisuals();
  if (notify) onValueChanged.invoke(value_);
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0;
  // Changing the limits does not adjust value_, so it may lie outside them; the clamp keeps the
  // visuals within the bar.
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::setNormalizedValue(float t) { setValue(minValue + (maxValue - minValue) * t); }

void Slider::onPointerDown(const PointerEvent& event) {
  // The base call records the press, which gives the pressed tint.
  Selectable::onPointerDown(event);
  if (interactable()) setFromPointer(event);
}

void Slider::onDrag(const PointerEvent& event) {
  if (interactable()) setFromPointer(event);
}

void Slider::setFromPointer(const PointerEvent& event) {
  auto* own = object().getComponent<LayoutRect>();
  Canvas* canvas = Canvas::of(object());
  if (!own || !canvas) return;
  // The handle travels inside the fill's parent (the fill area) when there is one.
  LayoutRect* area = fillRect && fillRect->parentLayout() ? fillRect->parentLayout() : own;
  Rect r = area->worldRect();
  Vec2 p = canvas->windowToCanvas(event.windowPosition);
  // The position counts, not the movement, so a press jumps straight there. In an area from 100 to
  // 300, a pointer at 150 gives 0.25: 2.5 on a range of 0 to 10, or 7.5 when reversed.
  float t = vertical(direction) ? (r.height > 0 ? (p.y - r.y) / r.height : 0)
                                : (r.width > 0 ? (p.x - r.x) / r.width : 0);
  t = std::clamp(t, 0.f, 1.f);
  setNormalizedValue(reversed(direction) ? 1 - t : t);
}

void Slider::updateVisuals() {
  float t = normalizedValue();
  int axis = vertical(direction) ? 1 : 0;
  auto set = [axis](Vec2& v, float x) { (axis ? v.y : v.x) = x; };
  if (fillRect) {
    set(fillRect->anchorMin, reversed(direction) ? 1 - t : 0);
    set(fillRect->anchorMax, reversed(direction) ? 1 : t);
  }
  if (handleRect) {
    float at = reversed(direction) ? 1 - t : t;
    set(handleRect->anchorMin, at);
    set(handleRect->anchorMax, at);
  }
}

void Slider::remapReferences(const CopyMap& map) {
  Selectable::remapReferences(map);
  map.remap(fillRect);
  map.remap(handleRect);
}

void Slider::bind(ClassBinder<Slider>& b) {
  // A slider shows its value by a fill, a handle or both.
  b.field("fillRect", &Slider::fillRect, Wiring::Optional)
      .field("handleRect", &Slider::handleRect, Wiring::Optional);
}

}  // namespace engine
