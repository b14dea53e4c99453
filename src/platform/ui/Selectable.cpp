/*
 * Keeps a list of the living selectables and eases their tints from it. Pointer handlers and
 * setters only record flags; state() ranks these, targetTint() picks the colour, and
 * advanceTints(), run once a frame, passes the eased result to the graphic.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/Registry.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

// Within a quarter of an 8-bit colour step on every channel.
bool closeTo(Color a, Color b) {
  constexpr float Step = 1.f / 1024;
  return std::abs(a.r - b.r) < Step && std::abs(a.g - b.g) < Step && std::abs(a.b - b.b) < Step &&
         std::abs(a.a - b.a) < Step;
}

// Created on first use, so it exists before the first selectable registers, even one built during
// static initialisation.
std::vector<Selectable*>& allSelectables() {
  static std::vector<Selectable*> list;
  return list;
}

}  // namespace

Selectable::Selectable() { allSelectables().push_back(this); }

// A copy must register itself, as its destructor removes only its own entry. Hover, press,
// selection and the running tint are left at their defaults, so a copy of a pressed button starts
// unpressed.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      colors(other.colors),
      targetGraphic(other.targetGraphic),
      interactable_(other.interactable_) {
  allSelectables().push_back(this);
}

Selectable::~Selectable() { std::erase(allSelectables(), this); }

Selectable::State Selectable::state() const {
  // The order is the priority: a pressed widget is also hovered as a rule, and a disabled one
  // shows neither.
  if (!interactable_) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  if (selected_) return State::Selected;
  return State::Normal;
}

Graphic* Selectable::tintTarget() const {
  Graphic* target = targetGraphic;
  return target ? target : object().getComponent<Graphic>();
}

Color Selectable::targetTint() const {
  Color c;
  switch (state()) {
    case State::Normal:
      c = colors.normalColor;
      break;
    case State::Highlighted:
      c = colors.highlightedColor;
      break;
    case State::Pressed:
      c = colors.pressedColor;
      break;
    case State::Selected:
      c = colors.selectedColor;
      break;
    case State::Disabled:
      c = colors.disabledColor;
      break;
  }
  return c * colors.colorMultiplier;
}

void Selectable::advanceTints() {
  // Nothing called in this loop may create or destroy a selectable, since that would change the
  // list being walked.
  for (Selectable* s : allSelectables()) {
    Graphic* g = s->tintTarget();
    if (!g) continue;
    Color target = s->targetTint();
    // The first tint is set at once, so a new widget does not fade in from white; a duration of 0
    // would divide by zero below.
    if (!s->tintStarted_ || s->colors.fadeDuration <= 0) {
      s->tint_ = target;
      s->tintStarted_ = true;
    } else {
      // A share of the remaining gap: a 0.02 s frame with a 0.1 s fade covers 0.2 of it, so the
      // change slows towards the end.
      float t =
          std::min(1.f, static_cast<float>(Time::unscaledDeltaTime()) / s->colors.fadeDuration);
      s->tint_ = lerp(s->tint_, target, t);
      // The easing never quite arrives: once it is closer than a colour step shows, it is there,
      // so a screen at rest stops changing (and stops being drawn).
      if (closeTo(s->tint_, target)) s->tint_ = target;
    }
    g->setTint(s->tint_);
  }
}

void Button::onPointerClick(const PointerEvent&) { press(); }

void Button::press() {
  if (interactable() && object().activeInHierarchy() && enabled()) onClick.invoke();
}

void Selectable::remapReferences(const CopyMap& map) { map.remap(targetGraphic); }

void Selectable::bind(ClassBinder<Selectable>& b) {
  b.field("targetGraphic", &Selectable::targetGraphic, Wiring::Optional);
}

}  // namespace engine
