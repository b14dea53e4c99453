#pragma once
// Pointer event handlers. A component receives an event kind by implementing its interface; the
// event system sends each event to the nearest object, from the one hit upwards, that has a
// handler for it (so a click on a button's label reaches the button).

#include "platform/ui/Geometry.h"

namespace engine {

struct PointerEvent {
  Vec2 windowPosition;  // pixels, origin top left
  Vec2 screenPosition;  // pixels, origin bottom left
  Vec2 delta;           // pixels moved since the last event, window orientation
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void onPointerEnter(const PointerEvent&) = 0;
  virtual void onPointerExit(const PointerEvent&) = 0;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerDown(const PointerEvent&) = 0;
  virtual void onPointerUp(const PointerEvent&) {}
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(const PointerEvent&) = 0;
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onBeginDrag(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) = 0;
  virtual void onEndDrag(const PointerEvent&) {}
};

}  // namespace engine
