// Every scene the app registers wires every reference its components require: starting one writes
// no "... is not assigned in scene ..." line.

#include <gtest/gtest.h>

#include <string>

#include "app/Bindings.h"
#include "platform/engine/Registry.h"
#include "platform/store/Resources.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class SceneWiring : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    savedRoot_ = Resources::root();
    Resources::setRoot(HUROOF_SOURCE_DIR "/assets");
    app::registerBindings();
    scenes::registerScenes();
  }
  void TearDown() override {
    EngineFixture::TearDown();
    Registry::clear();
    Resources::setRoot(savedRoot_);
  }
  std::filesystem::path savedRoot_;
};

TEST_F(SceneWiring, EveryRegisteredSceneAssignsItsRequiredReferences) {
  const auto names = SceneManager::sceneNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    clearTraceHistory();
    ASSERT_TRUE(SceneManager::loadSceneNow(name));
    frames(1);
    for (const std::string& line : traceHistory())
      EXPECT_EQ(line.find(" is not assigned in scene "), std::string::npos) << line;
  }
}

}  // namespace
