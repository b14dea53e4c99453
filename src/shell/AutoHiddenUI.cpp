#include "shell/AutoHiddenUI.h"

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/media/VideoPlayer.h"
#include "shell/Pulse.h"

namespace {

// A mouse button held in a desktop window is the finger of a phone: without it, only a click on
// the picture brought the controls back, and a click where they had been did nothing.
bool touched() {
  return engine::Input::touchCount() >= 1 || engine::Input::pointerHeld() ||
         engine::Input::pointerPressedThisFrame();
}

}  // namespace

void AutoHiddenUI::update() {
  // While their view is hidden the controls wait shown, with no hide pending: a hide that fell
  // due meanwhile took them from the next lesson's video at once.
  const engine::SceneObject* view = uiSystem->parent();
  if (view && !view->activeInHierarchy()) {
    uiSystem->setActive(true);
    hideAt_ = -1;
    return;
  }
  const bool still = _YoutubePlayer && !_YoutubePlayer->isPlaying();
  const bool covered = CoveredBy && CoveredBy->activeInHierarchy();
  if (_Pulse) _Pulse->running = still && !covered;
  if (touched() || ForceShow || still) {
    uiSystem->setActive(true);
    hideAt_ = -1;
    ForceShow = false;
    return;
  }
  if (hideAt_ < 0) {
    hideAt_ = engine::Time::time() + HideAfterSeconds;
  } else if (engine::Time::time() >= hideAt_) {
    hideAt_ = -1;
    HideUISystem();
  }
}

void AutoHiddenUI::ForceShowControll() { ForceShow = true; }

void AutoHiddenUI::HideUISystem() { uiSystem->setActive(false); }

void AutoHiddenUI::bind(engine::ClassBinder<AutoHiddenUI>& b) {
  b.method("ForceShowControll", &AutoHiddenUI::ForceShowControll)
      .field("uiSystem", &AutoHiddenUI::uiSystem)
      .field("ForceShow", &AutoHiddenUI::ForceShow)
      .field("_YoutubePlayer", &AutoHiddenUI::_YoutubePlayer, engine::Wiring::Optional)
      .field("_Pulse", &AutoHiddenUI::_Pulse, engine::Wiring::Optional)
      .field("CoveredBy", &AutoHiddenUI::CoveredBy, engine::Wiring::Optional);
}
