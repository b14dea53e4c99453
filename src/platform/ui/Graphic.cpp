/*
 * Runs alpha fades and supplies default colour and hit behaviour for drawn elements. One static
 * list holds raw pointers to the graphics with a fade under way: crossFadeAlpha adds to it, while
 * completion, setFadeAlpha and destruction remove entries. advanceFades steps the listed graphics,
 * and drawColor multiplies in the resulting alpha.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/ui/LayoutRect.h"

namespace engine {
namespace {

std::vector<Graphic*>& fadingGraphics() {
  static std::vector<Graphic*> list;
  return list;
}

void stopTracking(Graphic* g) { std::erase(fadingGraphics(), g); }

}  // namespace

// The copy keeps the current fade alpha but not the fade itself: it isn't listed, and its fade
// timing stays at the defaults.
Graphic::Graphic(const Graphic& other)
    : Component(other),
      color(other.color),
      raycastTarget(other.raycastTarget),
      fadeAlpha_(other.fadeAlpha_),
      tint_(other.tint_) {}

Graphic::~Graphic() { stopTracking(this); }

void Graphic::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
  stopTracking(this);
  // A listed graphic needs a positive duration, since advanceFades divides by it.
  if (duration <= 0) {
    setFadeAlpha(alpha);
    return;
  }
  fadeFrom_ = fadeAlpha_;
  fadeTo_ = alpha;
  fadeDuration_ = fadeRemaining_ = duration;
  fadeIgnoresTimeScale_ = ignoreTimeScale;
  fadingGraphics().push_back(this);
}

void Graphic::setFadeAlpha(float alpha) {
  stopTracking(this);
  fadeRemaining_ = 0;
  fadeAlpha_ = alpha;
}

Color Graphic::drawColor() const {
  Color c = color * tint_;
  c.a *= fadeAlpha_;
  return c;
}

LayoutRect* Graphic::rect() const { return object().getComponent<LayoutRect>(); }

bool Graphic::hitsPoint(Vec2 p) const {
  auto* r = rect();
  return r && r->worldRect().contains(p);
}

Rect Graphic::hitReach() const {
  auto* r = rect();
  return r ? r->worldRect() : Rect{};
}

void Graphic::emit(DrawList&, const DrawPlacement&, Color) {}

void Graphic::advanceFades() {
  // Iterates over a copy, because stopTracking erases from the real list inside the loop.
  auto list = fadingGraphics();
  for (Graphic* g : list) {
    float step = static_cast<float>(g->fadeIgnoresTimeScale_ ? Time::unscaledDeltaTime()
                                                             : Time::deltaTime());
    g->fadeRemaining_ = std::max(0.f, g->fadeRemaining_ - step);
    float t = 1 - g->fadeRemaining_ / g->fadeDuration_;
    g->fadeAlpha_ = g->fadeFrom_ + (g->fadeTo_ - g->fadeFrom_) * t;
    if (g->fadeRemaining_ == 0) stopTracking(g);
  }
}

}  // namespace engine
