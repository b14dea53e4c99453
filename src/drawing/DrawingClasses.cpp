/*
 * Binds four drawing components in one call; FreehandStroke, a component as well, is not among
 * them.
 */
#include "drawing/DrawingClasses.h"

#include "drawing/DrawShape.h"
#include "drawing/MouseOverDetector.h"
#include "drawing/PickerHandler.h"
#include "drawing/SizeHandeler.h"
#include "platform/engine/Registry.h"

void registerDrawingClasses() {
  ENGINE_BIND_COMPONENT(DrawShape);
  ENGINE_BIND_COMPONENT(PickerHandler);
  ENGINE_BIND_COMPONENT(SizeHandeler);
  ENGINE_BIND_COMPONENT(MouseOverDetector);
}
