/*
 * Adds up the time the button on the same object stays pressed, frame by frame, and raises the
 * event once the total reaches the threshold.
 */
#include "shell/PressAndHold.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Selectable.h"

void PressAndHold::update() {
  auto* button = object().getComponent<engine::Selectable>();
  // Release clears the count, so two presses of 2 s never add up to a 3 s hold.
  if (!button || button->state() != engine::Selectable::State::Pressed) {
    held = 0;
    fired_ = false;
    return;
  }
  // Real time: a paused game clock must not hold the gate shut or open.
  held += static_cast<float>(engine::Time::unscaledDeltaTime());
  if (fired_ || held < holdSeconds) return;
  // Set before the handlers run, so later frames of this hold stop at the check above.
  fired_ = true;
  engine::trace(engine::cat("Held ", object().name(), " for ", holdSeconds, " s"));
  onHeld.invoke();
}

void PressAndHold::bind(engine::ClassBinder<PressAndHold>& b) {
  b.field("holdSeconds", &PressAndHold::holdSeconds).field("held", &PressAndHold::held);
}
