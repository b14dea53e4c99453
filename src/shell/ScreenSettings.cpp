/*
 * Applies screen settings once, as each component starts. The orientation components go through
 * the same static operations that widgets call, so both routes have the same effect. Orientation,
 * sleep and resolution belong to the whole screen, and nothing here restores them when a component
 * goes away, so the last call stands.
 */
#include "shell/ScreenSettings.h"

#include "platform/engine/Screen.h"
#include "platform/engine/Trace.h"
#include "platform/ui/LayoutRect.h"

using engine::Screen;
using engine::ScreenOrientation;

void OrientationModify::LandscapeLeft() {
  Screen::setOrientation(ScreenOrientation::LandscapeLeft);
}
void OrientationModify::Portrait() { Screen::setOrientation(ScreenOrientation::Portrait); }
void OrientationModify::AutoRotation() { Screen::setOrientation(ScreenOrientation::AutoRotation); }

void OrientationModify::bind(engine::ClassBinder<OrientationModify>& b) {
  b.method("LandscapeLeft", &OrientationModify::LandscapeLeft)
      .method("Portrait", &OrientationModify::Portrait)
      .method("AutoRotation", &OrientationModify::AutoRotation);
}

void orientationAuto::start() { OrientationModify::AutoRotation(); }

void orientationLandscapeLeft::start() { OrientationModify::LandscapeLeft(); }

void ScreenDim::start() { Screen::setNeverSleep(true); }

// Both sizes are bound fields, so 1440 by 900 applies only where no other values were set before
// the start.
void DisplayChangeResi::start() {
  Screen::setResolution(width, hieght, true);
  engine::trace("Ris Changed");
}

void DisplayChangeResi::bind(engine::ClassBinder<DisplayChangeResi>& b) {
  b.field("width", &DisplayChangeResi::width).field("hieght", &DisplayChangeResi::hieght);
}

void DispalyResi::bind(engine::ClassBinder<DispalyResi>& b) {
  b.field("orthographicSize", &DispalyResi::orthographicSize)
      .field("aspect", &DispalyResi::aspect)
      .field("camera", &DispalyResi::camera);
}

void Itools::start() { SetFullScren(rt); }

// Anchors on the parent's opposite corners with zero offsets make the panel match its parent: in
// an 800 by 600 parent it is 800 by 600.
void Itools::SetFullScren(engine::LayoutRect* panelRectTransform) {
  if (!panelRectTransform) return;
  panelRectTransform->anchorMin = {0, 0};
  panelRectTransform->anchorMax = {1, 1};
  panelRectTransform->pivot = {0.5f, 0.5f};
  panelRectTransform->offsetMin = {0, 0};
  panelRectTransform->offsetMax = {0, 0};
}

void Itools::bind(engine::ClassBinder<Itools>& b) { b.field("rt", &Itools::rt); }
