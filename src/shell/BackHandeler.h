#pragma once
// The back key of the main screen: each press closes the innermost open layer, the network
// notice, the quality panel, the interactive lesson, the video view, and at last the app.

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"

namespace engine {
class SceneObject;
}
class MainHandeler;

class BackHandeler : public engine::CloneableComponent<BackHandeler> {
 public:
  MainHandeler* mainHandeler = nullptr;
  engine::SceneObject* NoInternetPanel = nullptr;
  engine::SceneObject* ChageQualitytPanel = nullptr;
  engine::SceneObject* YoutubePlayer = nullptr;
  engine::SceneObject* AllLessonsPannel = nullptr;

  void update() override;
  void BackIsPressed();

  static void bind(engine::ClassBinder<BackHandeler>& b);
};
