#include "shell/SceneControls.h"

#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Trace.h"

void closeApp::start() {
  if (engine::Application::platform() == engine::Platform::IPhone) object().setActive(false);
}

void closeApp::CloseApp() { engine::Application::quit(); }

void closeApp::bind(engine::ClassBinder<closeApp>& b) { b.method("CloseApp", &closeApp::CloseApp); }

void backtoMain::load_Main_Scene() {
  engine::trace("Back to main.............");
  // The main screen turns with the device, as it did when the app started; a scene left in
  // landscape (the drawing board) must not keep the list, the video and the lessons landscape on a
  // phone held upright.
  engine::Screen::setOrientation(engine::ScreenOrientation::AutoRotation);
  engine::SceneManager::loadScene(MainSeneName);
}

void backtoMain::bind(engine::ClassBinder<backtoMain>& b) {
  b.method("load_Main_Scene", &backtoMain::load_Main_Scene)
      .field("MainSeneName", &backtoMain::MainSeneName);
}

void Open_Scene::OpenScene(std::string SceneName) { engine::SceneManager::loadScene(SceneName); }

void Open_Scene::bind(engine::ClassBinder<Open_Scene>& b) {
  b.method("OpenScene", &Open_Scene::OpenScene);
}

void OpenOURL::GoOpenOURL(std::string _URL) { engine::Application::openURL(_URL); }

void OpenOURL::bind(engine::ClassBinder<OpenOURL>& b) {
  b.method("GoOpenOURL", &OpenOURL::GoOpenOURL);
}
