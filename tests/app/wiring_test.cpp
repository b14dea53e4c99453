// Every scene the app registers wires every reference its components declare: each component of
// each scene, engine widgets included, is of a bound class (so none escapes the check, and no class
// was left out of its folder's list), and none has a configuration warning.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

#include "AppScenesFixture.h"
#include "platform/engine/Registry.h"

namespace {

using namespace engine;

using SceneWiring = testing_support::AppScenesFixture;

// Each component of the subtree with the path of its object.
void eachComponent(SceneObject& object, const std::string& path,
                   const std::function<void(Component&, const std::string&)>& visit) {
  for (const auto& component : object.components()) visit(*component, path);
  for (const auto& child : object.children())
    eachComponent(*child, path + "/" + child->name(), visit);
}

TEST_F(SceneWiring, EveryComponentOfEveryRegisteredSceneIsBoundAndWired) {
  const auto names = SceneManager::sceneNames();
  ASSERT_FALSE(names.empty());
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    clearTraceHistory();
    ASSERT_TRUE(SceneManager::loadSceneNow(name));
    frames(1);
    for (const std::string& line : traceHistory())
      EXPECT_EQ(line.find(" in scene "), std::string::npos) << line;
    int components = 0;
    eachComponent(SceneManager::current()->root(), name, [&](Component& c, const std::string& at) {
      ++components;
      EXPECT_NE(Registry::classOf(c), nullptr) << typeid(c).name() << " on " << at;
      for (const std::string& warning : Registry::configurationWarnings(c))
        ADD_FAILURE() << warning << " on " << at;
    });
    EXPECT_GT(components, 0);
  }
}

}  // namespace
