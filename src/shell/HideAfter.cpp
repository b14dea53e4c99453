#include "shell/HideAfter.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

void HideAfter::start() { timer = delay; }

// Runs only while the object is shown, so the count starts when it is.
void HideAfter::update() {
  timer -= static_cast<float>(engine::Time::deltaTime());
  if (timer <= 0) {
    object().setActive(false);
    timer = delay;
  }
}

void HideAfter::ShowObject() {
  object().setActive(true);
  timer = delay;
}

void HideAfter::bind(engine::ClassBinder<HideAfter>& b) {
  b.method("ShowObject", &HideAfter::ShowObject)
      .field("delay", &HideAfter::delay)
      .field("timer", &HideAfter::timer);
}
