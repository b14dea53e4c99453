/*
 * Keeps an on/off state and fades the graphic's alpha to match it; clicks go through setIsOn too,
 * so they also reach the listeners.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/Registry.h"

namespace engine {

void Toggle::setIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  // Stored before the listeners run, so one that calls isOn() reads the new value.
  isOn_ = on;
  showGraphic(false);
  if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::start() { showGraphic(true); }

void Toggle::onPointerClick(const PointerEvent&) {
  if (interactable() && enabled()) setIsOn(!isOn_);
}

void Toggle::showGraphic(bool instantly) {
  if (graphic) graphic->crossFadeAlpha(isOn_ ? 1.f : 0.f, instantly ? 0.f : 0.1f, true);
}

void Toggle::remapReferences(const CopyMap& map) {
  Selectable::remapReferences(map);
  map.remap(graphic);
}

void Toggle::bind(ClassBinder<Toggle>& b) { b.field("graphic", &Toggle::graphic); }

}  // namespace engine
