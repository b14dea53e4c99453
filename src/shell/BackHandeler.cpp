#include "shell/BackHandeler.h"

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "shell/MainHandeler.h"

namespace {

bool shown(const engine::SceneObject* object) { return object && object->activeInHierarchy(); }

}  // namespace

void BackHandeler::update() {
  if (engine::Input::backKeyThisFrame()) BackIsPressed();
}

void BackHandeler::BackIsPressed() {
  if (shown(NoInternetPanel)) {
    NoInternetPanel->setActive(false);
  } else if (shown(ChageQualitytPanel)) {
    ChageQualitytPanel->setActive(false);
  } else if (!mainHandeler) {
    return;
  } else if (shown(AllLessonsPannel)) {
    mainHandeler->closeQuestions();
  } else if (shown(YoutubePlayer)) {
    mainHandeler->ShowUnitPanel();
  } else {
    mainHandeler->CloseApp();
  }
}

void BackHandeler::bind(engine::ClassBinder<BackHandeler>& b) {
  b.method("BackIsPressed", &BackHandeler::BackIsPressed)
      .field("mainHandeler", &BackHandeler::mainHandeler)
      .field("NoInternetPanel", &BackHandeler::NoInternetPanel)
      .field("ChageQualitytPanel", &BackHandeler::ChageQualitytPanel)
      .field("YoutubePlayer", &BackHandeler::YoutubePlayer)
      .field("AllLessonsPannel", &BackHandeler::AllLessonsPannel);
}
