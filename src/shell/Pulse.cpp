#include "shell/Pulse.h"

#include <cmath>
#include <numbers>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiValues.h"

void Pulse::update() {
  auto* graphic = object().getComponent<engine::Graphic>();
  if (!graphic) return;
  if (!running) {
    if (own_) graphic->color = *own_;
    own_.reset();
    return;
  }
  if (!own_) {
    own_ = graphic->color;
    startedAt_ = engine::Time::time();
  }
  // From the own colour at the start, a smooth swing to the peak and back each period.
  const double turn = (engine::Time::time() - startedAt_) / PeriodSeconds;
  const auto toPeak = static_cast<float>(0.5 - 0.5 * std::cos(2 * std::numbers::pi * turn));
  graphic->color = engine::lerp(*own_, peak, toPeak);
}

void Pulse::bind(engine::ClassBinder<Pulse>& b) {
  b.field("peak", &Pulse::peak).field("running", &Pulse::running);
}
