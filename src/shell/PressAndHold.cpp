#include "shell/PressAndHold.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/ui/CircleWidget.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"
#include "platform/ui/Selectable.h"

namespace {

constexpr const char* RingName = "GateRing";
constexpr const char* ArcName = "GateArc";
// Points on the whole circle; enough for a smooth arc at any window size.
constexpr int ArcSteps = 96;

}  // namespace

void PressAndHold::update() {
  auto* button = object().getComponent<engine::Selectable>();
  if (!button || button->state() != engine::Selectable::State::Pressed) {
    if (held > 0 || fired_) {
      held = 0;
      fired_ = false;
      if (engine::SceneObject* r = object().findPath(RingName)) r->setActive(false);
    }
    return;
  }
  // Real time: a paused game clock must not hold the gate shut or open.
  held += static_cast<float>(engine::Time::unscaledDeltaTime());
  engine::SceneObject& r = ring();
  r.setActive(true);
  drawArc(r);
  if (fired_ || held < holdSeconds) return;
  fired_ = true;
  engine::trace(engine::cat("Parent's gate opened: ", object().name()));
  onHeld.invoke();
}

engine::SceneObject& PressAndHold::ring() {
  if (engine::SceneObject* existing = object().findPath(RingName)) return *existing;
  engine::SceneObject& r = object().addChild(RingName);
  // Over the control and out beyond it, following it when the window changes.
  r.addComponent<engine::LayoutRect>().stretch(-ringOut, -ringOut, -ringOut, -ringOut);
  // The whole way round, faint, under the part already held.
  auto& track = r.addComponent<engine::CircleWidget>();
  track.fill = false;
  track.thickness = ringThickness;
  track.color = {ringColor.r, ringColor.g, ringColor.b, ringColor.a * 0.25f};
  track.raycastTarget = false;
  engine::SceneObject& arcObject = r.addChild(ArcName);
  arcObject.addComponent<engine::LayoutRect>().stretch();
  auto& arc = arcObject.addComponent<engine::LineWidget>();
  arc.thickness = ringThickness;
  arc.color = ringColor;
  arc.raycastTarget = false;
  return r;
}

void PressAndHold::drawArc(engine::SceneObject& ringObject) {
  engine::SceneObject* arcObject = ringObject.findPath(ArcName);
  auto* arc = arcObject ? arcObject->getComponent<engine::LineWidget>() : nullptr;
  const auto* rect = ringObject.getComponent<engine::LayoutRect>();
  if (!arc || !rect) return;
  // Along the middle of the faint ring, from twelve o'clock clockwise (layout y goes up).
  const engine::Rect area = rect->worldRect();
  const float rx = area.width / 2 - ringThickness / 2, ry = area.height / 2 - ringThickness / 2;
  const float share = progress();
  const int steps = static_cast<int>(std::ceil(share * ArcSteps));
  std::vector<engine::Vec2> points;
  for (int i = 0; i <= steps; ++i) {
    const float angle =
        2 * static_cast<float>(M_PI) * std::min(static_cast<float>(i) / ArcSteps, share);
    points.push_back({rx * std::sin(angle), ry * std::cos(angle)});
  }
  arc->setPoints(std::move(points));
}

void PressAndHold::bind(engine::ClassBinder<PressAndHold>& b) {
  b.field("holdSeconds", &PressAndHold::holdSeconds).field("held", &PressAndHold::held);
}
