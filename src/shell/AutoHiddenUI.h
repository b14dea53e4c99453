#pragma once
// Controls that get out of the way: `uiSystem` hides five seconds after the learner stops
// touching the screen, and shows again at the next touch or ForceShowControll().

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Registry.h"

namespace engine {
class SceneObject;
}

class AutoHiddenUI : public engine::CloneableComponent<AutoHiddenUI> {
 public:
  static constexpr double HideAfterSeconds = 5;

  engine::Handle<engine::SceneObject> uiSystem;
  bool ForceShow = false;

  void update() override;
  void ForceShowControll();

  static void bind(engine::ClassBinder<AutoHiddenUI>& b);

 private:
  void HideUISystem();

  // Engine time at which the pending hide runs; negative while none is pending.
  double hideAt_ = -1;
};
