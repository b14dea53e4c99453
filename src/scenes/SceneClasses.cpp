/*
 * Gathers the binding of the scenes' components into one call: those with a header of their own
 * are bound here by class, the rest through a register function of their scene.
 */
#include "scenes/SceneClasses.h"

#include "platform/engine/Registry.h"
#include "scenes/CornerButtonsFit.h"
#include "scenes/DrawBoardModeBar.h"
#include "scenes/DrawBoardScene.h"
#include "scenes/EbookScene.h"
#include "scenes/GalleryScene.h"
#include "scenes/LessonGridFit.h"
#include "scenes/LessonScreenLayout.h"
#include "scenes/PartButtonsFit.h"
#include "scenes/SandboxScene.h"
#include "scenes/ShapePlacement.h"
#include "scenes/TitleBarFit.h"

namespace scenes {

void registerSceneClasses() {
  // A new component class needs a line here or in its own scene's register function, or this call
  // leaves it unbound.
  ENGINE_BIND_COMPONENT(CornerButtonsFit);
  ENGINE_BIND_COMPONENT(LessonGridFit);
  ENGINE_BIND_COMPONENT(LessonScreenLayout);
  ENGINE_BIND_COMPONENT(PartButtonsFit);
  ENGINE_BIND_COMPONENT(ShapePlacement);
  ENGINE_BIND_COMPONENT(TitleBarFit);
  ENGINE_BIND_COMPONENT(SandboxCounter);  // the engine's test scene
  // Components that only their scene's file knows.
  registerEbookSceneClasses();
  registerDrawBoardSceneClasses();
  registerModeBarClasses();
  registerGallerySceneClasses();
}

}  // namespace scenes
