#pragma once
// A parental gate: the button on the same object acts only after it has been held down for
// `holdSeconds` (a child's tap passes by). `onHeld` runs once per hold.

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Event.h"

class PressAndHold : public engine::CloneableComponent<PressAndHold> {
 public:
  float holdSeconds = 3;
  float held = 0;
  engine::Event<> onHeld;

  void update() override;

  static void bind(engine::ClassBinder<PressAndHold>& b);

 private:
  bool fired_ = false;
};
