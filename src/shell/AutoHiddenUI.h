#pragma once
// Controls that get out of the way: `uiSystem` hides five seconds after the learner stops
// touching the screen (a finger, or the mouse button on the desktop), and shows again at the next
// touch or ForceShowControll(). Each showing of their view (the parent of `uiSystem`) brings them
// back for the whole five seconds, so the component sits outside that view. While the video of
// `_YoutubePlayer` is still (paused, ended, or without a picture) they stay, and `_Pulse` draws
// the eye to the way on, unless `CoveredBy` is shown over them (the lesson screen, which paused
// the video).

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Registry.h"

namespace engine {
class SceneObject;
class VideoPlayer;
}  // namespace engine
class Pulse;

class AutoHiddenUI : public engine::CloneableComponent<AutoHiddenUI> {
 public:
  static constexpr double HideAfterSeconds = 5;

  engine::Handle<engine::SceneObject> uiSystem;
  bool ForceShow = false;
  engine::Handle<engine::VideoPlayer> _YoutubePlayer;
  engine::Handle<Pulse> _Pulse;
  engine::Handle<engine::SceneObject> CoveredBy;

  void update() override;
  void ForceShowControll();

  static void bind(engine::ClassBinder<AutoHiddenUI>& b);

 private:
  void HideUISystem();

  // Engine time at which the pending hide runs; negative while none is pending.
  double hideAt_ = -1;
};
