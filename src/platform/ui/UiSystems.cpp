#include "platform/ui/UiSystems.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Scene.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Selectable.h"

namespace engine {

void applyLayout(SceneObject& object) {
  if (auto* grid = object.getComponent<GridLayout>()) grid->apply();
  if (auto* fitter = object.getComponent<AspectRatioFitter>()) fitter->apply();
  for (const auto& child : object.children()) applyLayout(*child);
}

void installUiSystems() {
  FrameLoop::addSystem(EventSystem::process);
  FrameLoop::addSystem(Graphic::advanceFades);
  FrameLoop::addSystem(Selectable::advanceTints);
  FrameLoop::addPreRender([] {
    if (Scene* scene = SceneManager::current()) applyLayout(scene->root());
  });
}

}  // namespace engine
