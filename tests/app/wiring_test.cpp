// Every scene the app registers wires every reference its components require: starting one writes
// no "... is not assigned in scene ..." line.

#include <gtest/gtest.h>

#include <string>

#include "AppScenesFixture.h"

namespace {

using namespace engine;

using SceneWiring = testing_support::AppScenesFixture;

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
