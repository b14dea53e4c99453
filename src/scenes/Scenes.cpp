#include "scenes/Scenes.h"

#include "platform/engine/Scene.h"
#include "scenes/DrawBoardScene.h"
#include "scenes/EbookScene.h"
#include "scenes/GalleryScene.h"
#include "scenes/MainScene.h"
#include "scenes/ParentsCornerScene.h"
#include "scenes/SandboxScene.h"

namespace scenes {
namespace {

// A parent's scene is reached only through the parent's gate; the explorer never walks it.
enum class For { Learner, Parent, Developer };

struct Registration {
  const char* name;
  void (*build)(engine::Scene&);
  For audience;
  const char* resources = nullptr;  // the folder it reads that may arrive later (ResourceGroups)
};

constexpr Registration Registered[] = {
    {"Main", buildMainScene, For::Learner},
    {"Ebook", buildEbookScene, For::Learner, "ebook0"},
    {"Gallery", buildGalleryScene, For::Developer},
    {"DrawBoard", buildDrawBoardScene, For::Learner, "DrawBoard"},
    {"Sandbox", buildSandboxScene, For::Developer},
    {"ParentsCorner", buildParentsCornerScene, For::Parent},
};

}  // namespace

void registerScenes() {
  registerMainTemplates();
  for (const Registration& scene : Registered)
    engine::SceneManager::registerScene(
        scene.name, scene.build,
        scene.resources ? std::vector<std::string>{scene.resources} : std::vector<std::string>{});
}

std::vector<std::string> learnerScenes() {
  std::vector<std::string> names;
  for (const Registration& scene : Registered)
    if (scene.audience == For::Learner) names.emplace_back(scene.name);
  return names;
}

}  // namespace scenes
