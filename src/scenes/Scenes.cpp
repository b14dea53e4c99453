/*
 * Ties each scene's name to the function that builds it; the templates go first because they have
 * to be in place before the Main scene is first built.
 */
#include "scenes/Scenes.h"

#include "platform/engine/Scene.h"
#include "scenes/DrawBoardScene.h"
#include "scenes/EbookScene.h"
#include "scenes/GalleryScene.h"
#include "scenes/MainScene.h"
#include "scenes/SandboxScene.h"

namespace scenes {

void registerScenes() {
  registerMainTemplates();
  engine::SceneManager::registerScene("Main", buildMainScene);
  engine::SceneManager::registerScene("Ebook", buildEbookScene);
  engine::SceneManager::registerScene("Gallery", buildGalleryScene);
  engine::SceneManager::registerScene("DrawBoard", buildDrawBoardScene);
  engine::SceneManager::registerScene("Sandbox", buildSandboxScene);
}

}  // namespace scenes
