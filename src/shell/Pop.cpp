/*
 * Swells a text along half a sine wave: play() notes the start time and update() sets the size
 * each frame.
 */
#include "shell/Pop.h"

#include <cmath>
#include <numbers>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"

void Pop::play() {
  auto* text = object().getComponent<engine::Text>();
  if (!text) return;
  // A replay during a pop must not take the swollen size as the text's own: 40 could be kept as
  // 60.
  if (!startedAt_) ownSize_ = text->fontSize;
  startedAt_ = engine::Time::time();
}

void Pop::update() {
  if (!startedAt_) return;
  auto* text = object().getComponent<engine::Text>();
  if (!text) return;
  const double t = (engine::Time::time() - *startedAt_) / PopSeconds;
  if (t >= 1) {
    text->fontSize = ownSize_;
    text->markChanged();
    startedAt_.reset();
    return;
  }
  text->fontSize =
      static_cast<int>(std::lround(ownSize_ * (1 + 0.5 * std::sin(std::numbers::pi * t))));
  text->markChanged();
}

void Pop::bind(engine::ClassBinder<Pop>& b) { b.method("play", &Pop::play); }
