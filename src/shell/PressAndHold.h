#pragma once
// The parent's gate: the control on the same object acts only once a finger has held it down for
// `holdSeconds`, while a ring around it fills clockwise from the top. A child's tap, or letting go
// earlier, does nothing, and the ring empties and goes. `onHeld` runs once per hold, and the trace
// says "Parent's gate opened: NAME". The control itself keeps no click action of its own.

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Event.h"
#include "platform/ui/Geometry.h"

namespace engine {
class SceneObject;
}

class PressAndHold : public engine::CloneableComponent<PressAndHold> {
 public:
  float holdSeconds = 3;
  float held = 0;
  // The ring, in layout units: its thickness, and how far it stands out of the control on every
  // side, so that the control's picture stays clear.
  engine::Color ringColor{0.16f, 0.2f, 0.35f, 1};
  float ringThickness = 11;
  float ringOut = 11;
  engine::Event<> onHeld;

  void update() override;
  // How much of the hold has been done, from 0 to 1.
  float progress() const { return holdSeconds > 0 ? std::min(held / holdSeconds, 1.f) : 1.f; }

  static void bind(engine::ClassBinder<PressAndHold>& b);

 private:
  // The ring's object under the control, made at the first hold.
  engine::SceneObject& ring();
  void drawArc(engine::SceneObject& ringObject);

  bool fired_ = false;
};
