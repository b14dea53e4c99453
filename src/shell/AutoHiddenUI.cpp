/*
 * Runs a hide timer from update(): a touch or a force request shows the controls and drops the
 * pending hide, and the first update without either sets a new deadline. ForceShow is a one-shot
 * flag, cleared by the update that honours it.
 */
#include "shell/AutoHiddenUI.h"

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

void AutoHiddenUI::update() {
  if (engine::Input::touchCount() >= 1 || ForceShow) {
    uiSystem->setActive(true);
    hideAt_ = -1;
    ForceShow = false;
    return;
  }
  if (hideAt_ < 0) {
    hideAt_ = engine::Time::time() + HideAfterSeconds;
  } else if (engine::Time::time() >= hideAt_) {
    // With no deadline left, the next idle update starts another countdown, so controls shown by
    // other code are hidden again too.
    hideAt_ = -1;
    HideUISystem();
  }
}

void AutoHiddenUI::ForceShowControll() { ForceShow = true; }

void AutoHiddenUI::HideUISystem() { uiSystem->setActive(false); }

void AutoHiddenUI::bind(engine::ClassBinder<AutoHiddenUI>& b) {
  b.method("ForceShowControll", &AutoHiddenUI::ForceShowControll)
      .field("uiSystem", &AutoHiddenUI::uiSystem)
      .field("ForceShow", &AutoHiddenUI::ForceShow);
}
