/*
 * Keeps isOver in step with the pointer's enter and exit events; DrawShape reads it before it
 * starts a shape.
 */
#include "drawing/MouseOverDetector.h"

#include "platform/engine/Trace.h"

void MouseOverDetector::onPointerEnter(const engine::PointerEvent&) {
  engine::trace("Mouse enter");
  isOver = true;
}

void MouseOverDetector::onPointerExit(const engine::PointerEvent&) {
  engine::trace("Mouse exit");
  isOver = false;
}

void MouseOverDetector::bind(engine::ClassBinder<MouseOverDetector>& b) {
  b.field("isOver", &MouseOverDetector::isOver);
}
