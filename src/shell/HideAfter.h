#pragma once
// An object that hides itself `delay` seconds after it was shown, such as the notice shown just
// before an ad; ShowObject() shows it and restarts the count.

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"

class HideAfter : public engine::CloneableComponent<HideAfter> {
 public:
  float delay = 2;
  float timer = 0;

  void start() override;
  void update() override;
  void ShowObject();

  static void bind(engine::ClassBinder<HideAfter>& b);
};
