#pragma once
// The scene "Main" in a clean engine, over a small resource root the test fills, with a network
// probe that reaches nothing.

#include <filesystem>
#include <fstream>
#include <string>

#include "catalog/iStaticVars.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/store/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "scenes/MainScene.h"
#include "shell/MainHandeler.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/RunApp.h"
#include "video/NetChcker.h"

namespace testing_support {

class ShellFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    scenes::registerMainTemplates();
    savedRoot_ = engine::Resources::root();
    root_ = makeTempDir("huroof-shell-");
    engine::Resources::setRoot(root_);
    NetChcker::ProbeAddress = "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort());
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Resources::setRoot(savedRoot_);
    std::filesystem::remove_all(root_);
  }

  void addResource(const std::string& relativePath, const std::string& content) {
    auto file = root_ / relativePath;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content;
  }

  // A packaged lesson's folder (data file, pictures, sounds), copied from the app's assets.
  void copyLesson(int lessonNumber) {
    std::string folder = "AppData/xml0/units/unit1/lesson" + std::to_string(lessonNumber);
    std::filesystem::create_directories(root_ / folder);
    std::filesystem::copy(std::filesystem::path(HUROOF_SOURCE_DIR) / "assets" / folder,
                          root_ / folder, std::filesystem::copy_options::recursive);
  }

  // A lesson tap runs its network check off the main thread: frames go on until it has answered
  // and the tap has done its work.
  static int tapsAnswered() {
    int n = 0;
    for (const std::string& line : engine::traceHistory())
      n += line.starts_with("Lesson tap ") && line.ends_with(": the network check answered");
    return n;
  }
  void waitForTheTap(int answeredBefore) {
    framesUntil([&] { return tapsAnswered() != answeredBefore; });
    ASSERT_GT(tapsAnswered(), answeredBefore) << "the lesson tap's network check never answered";
  }
  void tapLesson(MainHandeler& main, int lesson) {
    const int before = tapsAnswered();
    main.setVedioAndPlay(lesson);
    waitForTheTap(before);
  }
  // A finger's tap at the centre of the shown object of that name, through the real hit test,
  // and one frame; false when no such object is shown.
  bool click(const std::string& name) {
    engine::SceneObject* o = engine::SceneManager::current()->findShown(name);
    if (!o) return false;
    const engine::Rect r =
        engine::Canvas::of(*o)->rectToWindow(o->getComponent<engine::LayoutRect>()->worldRect());
    const engine::Point centre{r.x + r.width / 2, r.y + r.height / 2};
    engine::Input::pressPointer(centre);
    engine::Input::releasePointer(centre);
    frames(1);
    return true;
  }
  // A tap on the lesson button numbered `number`, and frames until its network check answered.
  void clickLesson(int number) {
    const int before = tapsAnswered();
    ASSERT_TRUE(click("LessonButton" + std::to_string(number)));
    waitForTheTap(before);
  }
  void pressAndWait(engine::Button& button) {
    const int before = tapsAnswered();
    button.press();
    waitForTheTap(before);
  }

  MainHandeler& startMain() {
    engine::Scene& scene = sceneFrom(scenes::buildMainScene, "Main");
    frames(1);
    return *scene.findComponent<MainHandeler>();
  }

  engine::SceneObject& object(const std::string& name) {
    engine::SceneObject* o = engine::SceneManager::current()->find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  bool shown(const std::string& name) { return object(name).activeInHierarchy(); }

  std::filesystem::path root_, savedRoot_;
};

}  // namespace testing_support
