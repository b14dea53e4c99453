/*
 * Animates a badge by rewriting its rect size and font size on each update, both scaled from the
 * full size captured at the first Play. Play restarts the clock; update grows the badge, holds it
 * and deactivates it at shownSeconds. A nonzero fullFont_ marks the full size as known.
 */
#include "lessons/PraisePopup.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"

void PraisePopup::Play() {
  auto* rect = object().getComponent<engine::LayoutRect>();
  auto* text = object().getComponentInChildren<engine::Text>();
  // Captured once, because afterwards the rect and font hold scaled values, and reading those
  // again would shrink the badge with each Play.
  if (fullFont_ == 0) {
    if (rect) fullSize_ = rect->sizeDelta();
    if (text) fullFont_ = text->fontSize;
  }
  elapsed = 0;
  applyScale(0.5f);
  object().setActive(true);
  engine::trace("Praise shown");
}

engine::Vec2 PraisePopup::fullSize() const {
  if (fullFont_ != 0) return fullSize_;
  auto* rect = object().getComponent<engine::LayoutRect>();
  return rect ? rect->sizeDelta() : engine::Vec2{};
}

void PraisePopup::update() {
  if (fullFont_ == 0) return;  // never played
  elapsed += static_cast<float>(engine::Time::deltaTime());
  if (elapsed >= shownSeconds) {
    object().setActive(false);
    return;
  }
  // Ease out with a slight overshoot, then rest at full size.
  const float t = std::clamp(elapsed / growSeconds, 0.f, 1.f);
  const float u = t - 1;
  // At t = 0, u is -1 and back is 0, giving scale 0.5; near t = 0.58 back peaks at about 1.1,
  // scale 1.05; at t = 1 both are 1.
  const float back = 1 + 2.7f * u * u * u + 1.7f * u * u;
  applyScale(0.5f + 0.5f * back);
}

void PraisePopup::applyScale(float scale) {
  scale *= fit_;
  if (auto* rect = object().getComponent<engine::LayoutRect>())
    rect->setSizeDelta({fullSize_.x * scale, fullSize_.y * scale});
  if (auto* text = object().getComponentInChildren<engine::Text>())
    text->fontSize = std::max(1, static_cast<int>(std::lround(fullFont_ * scale)));
}

void PraisePopup::bind(engine::ClassBinder<PraisePopup>& b) {
  b.method("Play", &PraisePopup::Play)
      .field("growSeconds", &PraisePopup::growSeconds)
      .field("shownSeconds", &PraisePopup::shownSeconds)
      .field("elapsed", &PraisePopup::elapsed);
}
