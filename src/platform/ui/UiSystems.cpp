/*
 * Walks the object tree to apply layout components, and hooks the interface's systems into the
 * frame loop. Each object is laid out before its children, since they read the sizes it gives
 * them. Before drawing, the walk covers only the shown part of the current scene.
 */
#include "platform/ui/UiSystems.h"

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Scene.h"
#include "platform/store/ResourceGroups.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/BoxLayout.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ShapeArrangement.h"

namespace engine {

namespace {

void layOut(SceneObject& object, bool shownOnly) {
  // Returning here leaves out the whole subtree. The object's own flag is enough, because the walk
  // never gets below a hidden parent.
  if ((shownOnly && !object.activeSelf()) || !object.subtreeArranges()) return;
  // An arrangement may turn the box; both place children, which a grid or a fitter below reads.
  if (auto* arrangement = object.getComponent<ShapeArrangement>()) arrangement->apply();
  if (auto* box = object.getComponent<BoxLayout>()) box->apply();
  if (auto* grid = object.getComponent<GridLayout>()) grid->apply();
  if (auto* fitter = object.getComponent<AspectRatioFitter>()) fitter->apply();
  for (const auto& child : object.children()) layOut(*child, shownOnly);
}

}  // namespace

void applyLayout(SceneObject& root) { layOut(root, false); }
void applyShownLayout(SceneObject& root) { layOut(root, true); }

void installUiSystems() {
  SceneManager::setResourceCheck(ResourceGroups::arrival);
  FrameLoop::addSystem(EventSystem::process);
  FrameLoop::addSystem(Graphic::advanceFades);
  FrameLoop::addSystem(Selectable::advanceTints);
  FrameLoop::addPreRender([] {
    // Asked anew on each run, so a change of scene needs no new hook, and without a scene nothing
    // is laid out.
    if (Scene* scene = SceneManager::current()) applyShownLayout(scene->root());
  });
}

}  // namespace engine
