#pragma once
// Components that widgets of any scene call to leave it: quitting the app, going back to the main
// scene, opening another scene, opening a web address in the browser.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"

// A close control; iOS apps do not quit themselves, so there it hides from the start.
class closeApp : public engine::CloneableComponent<closeApp> {
 public:
  void start() override;
  void CloseApp();

  static void bind(engine::ClassBinder<closeApp>& b);
};

class backtoMain : public engine::CloneableComponent<backtoMain> {
 public:
  std::string MainSeneName = "Main";

  void load_Main_Scene();

  static void bind(engine::ClassBinder<backtoMain>& b);
};

class Open_Scene : public engine::CloneableComponent<Open_Scene> {
 public:
  void OpenScene(std::string SceneName);

  static void bind(engine::ClassBinder<Open_Scene>& b);
};

class OpenOURL : public engine::CloneableComponent<OpenOURL> {
 public:
  void GoOpenOURL(std::string _URL);

  static void bind(engine::ClassBinder<OpenOURL>& b);
};
