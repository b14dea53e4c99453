/*
 * Polls the back key on each update and spends a press on the first branch that holds, so the
 * order of the tests decides what closes when several layers are open. The two panels are simply
 * switched off here; the other steps go through MainHandeler.
 */
#include "shell/BackHandeler.h"

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "shell/MainHandeler.h"

void BackHandeler::update() {
  if (engine::Input::backKeyThisFrame()) BackIsPressed();
}

void BackHandeler::BackIsPressed() {
  // With this notice and the quality panel both open, one press hides the notice and the next the
  // panel.
  if (NoInternetPanel->activeInHierarchy()) {
    NoInternetPanel->setActive(false);
  } else if (ChageQualitytPanel->activeInHierarchy()) {
    ChageQualitytPanel->setActive(false);
  } else if (AllLessonsPannel->activeInHierarchy()) {
    mainHandeler->closeQuestions();
  } else if (YoutubePlayer->activeInHierarchy()) {
    mainHandeler->ShowUnitPanel();
  } else if (mainHandeler->lessonTapPending()) {
    mainHandeler->CancelLessonTap();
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
