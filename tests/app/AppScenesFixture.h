#pragma once
// The engine with the app's bindings and scenes registered and the packaged resources of the
// source tree, for tests that start the app's own scenes in-process.

#include <filesystem>

#include "app/Bindings.h"
#include "platform/engine/Registry.h"
#include "platform/store/Resources.h"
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
  std::filesystem::path savedRoot_;
};

}  // namespace testing_support
