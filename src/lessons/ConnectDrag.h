#pragma once
// Dragging from one connect item to another joins them as two taps would: the item the drag began
// on is chosen, and the item it ends on is tapped. A drag that ends where it began, or off every
// item, is left to the item's button as a plain tap. While the finger moves, a line runs from the
// item to it.

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/ui/PointerEvents.h"

class LessonHanderl;

class ConnectDrag : public engine::CloneableComponent<ConnectDrag>, public engine::DragHandler {
 public:
  engine::Handle<LessonHanderl> _LessonHanderl;
  int PlaceID = 0;  // the place number of the item it sits on

  void onDrag(const engine::PointerEvent& event) override;
  void onEndDrag(const engine::PointerEvent& event) override;

  static void bind(engine::ClassBinder<ConnectDrag>& b);
};
