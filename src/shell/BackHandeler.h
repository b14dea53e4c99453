#pragma once
// The back key of the main screen: each press closes the innermost open layer, the network
// notice, the quality panel, the interactive lesson, the video view, a lesson tap whose network
// check still waits, and at last the app.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Registry.h"

namespace engine {
class SceneObject;
}
class MainHandeler;

class BackHandeler : public engine::CloneableComponent<BackHandeler> {
 public:
  engine::Handle<MainHandeler> mainHandeler;
  engine::Handle<engine::SceneObject> NoInternetPanel;
  engine::Handle<engine::SceneObject> ChageQualitytPanel;
  engine::Handle<engine::SceneObject> YoutubePlayer;
  engine::Handle<engine::SceneObject> AllLessonsPannel;

  void update() override;
  void BackIsPressed();

  static void bind(engine::ClassBinder<BackHandeler>& b);
};
