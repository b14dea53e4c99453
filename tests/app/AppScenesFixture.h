#pragma once
// The engine with the app's bindings and scenes registered and the packaged resources of the
// source tree, for tests that start the app's own scenes in-process.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/Bindings.h"
#include "platform/engine/Input.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/store/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace testing_support {

class AppScenesFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    savedRoot_ = engine::Resources::root();
    engine::Resources::setRoot(HUROOF_SOURCE_DIR "/assets");
    app::registerBindings();
    scenes::registerScenes();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    engine::Registry::clear();
    engine::Resources::setRoot(savedRoot_);
  }
  // An object of the current scene by name, for a test's taps.
  engine::SceneObject& object(const std::string& name) {
    engine::SceneObject* o = engine::SceneManager::current()->find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  // Its middle in window pixels, where a finger taps it.
  engine::Point centreOf(const std::string& name) {
    engine::SceneObject& o = object(name);
    const engine::Rect r =
        engine::Canvas::of(o)->rectToWindow(o.getComponent<engine::LayoutRect>()->worldRect());
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  // A finger's tap at a window pixel: there, down a frame, up, and two frames for what it set off.
  void tapAt(engine::Point at) {
    engine::Input::movePointer(at);
    frames(1);
    engine::Input::pressPointer(at);
    frames(1);
    engine::Input::releasePointer(at);
    frames(2);
  }
  std::filesystem::path savedRoot_;
};

}  // namespace testing_support
