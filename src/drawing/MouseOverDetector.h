#pragma once
// Tells whether the pointer is over the element that carries it (or over one of its children).

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/ui/PointerEvents.h"

class MouseOverDetector : public engine::CloneableComponent<MouseOverDetector>,
                          public engine::PointerEnterHandler {
 public:
  bool isOver = false;

  // Nothing here makes physics ray queries, so there is no trigger option to switch on.
  void onPointerEnter(const engine::PointerEvent& eventData) override;
  void onPointerExit(const engine::PointerEvent& eventData) override;

  static void bind(engine::ClassBinder<MouseOverDetector>& b);
};
