/*
 * Gathers the bindings of the shell's classes in one function, so a single call enters them all in
 * the registry. Component classes and holders of static methods go through different macros. A
 * class added to the shell needs its header included above and its own line in the function.
 */
#include "shell/ShellClasses.h"

#include "platform/engine/Registry.h"
#include "shell/AutoHiddenUI.h"
#include "shell/BackHandeler.h"
#include "shell/FileExistence.h"
#include "shell/HideAfter.h"
#include "shell/InstantiateResources.h"
#include "shell/MainHandeler.h"
#include "shell/ParentsCorner.h"
#include "shell/Pop.h"
#include "shell/PressAndHold.h"
#include "shell/Pulse.h"
#include "shell/RectTransformExtensions.h"
#include "shell/ReviewHandeler.h"
#include "shell/SceneControls.h"
#include "shell/ScreenSettings.h"
#include "shell/runaddafter.h"

void registerShellClasses() {
  ENGINE_BIND_COMPONENT(MainHandeler);
  ENGINE_BIND_COMPONENT(BackHandeler);
  ENGINE_BIND_COMPONENT(closeApp);
  ENGINE_BIND_COMPONENT(backtoMain);
  ENGINE_BIND_COMPONENT(Open_Scene);
  ENGINE_BIND_COMPONENT(OpenOURL);
  // OrientationModify has only static methods and is no component, so it takes the static form.
  ENGINE_BIND_STATIC(OrientationModify);
  // Listed although its bind is empty: it has nothing to expose but is still a component.
  ENGINE_BIND_COMPONENT(orientationAuto);
  ENGINE_BIND_COMPONENT(orientationLandscapeLeft);
  ENGINE_BIND_COMPONENT(ScreenDim);
  ENGINE_BIND_COMPONENT(DisplayChangeResi);
  ENGINE_BIND_COMPONENT(DispalyResi);
  ENGINE_BIND_COMPONENT(Itools);
  ENGINE_BIND_COMPONENT(HideAfter);
  ENGINE_BIND_COMPONENT(PressAndHold);
  ENGINE_BIND_COMPONENT(ParentsCorner);
  ENGINE_BIND_COMPONENT(AutoHiddenUI);
  ENGINE_BIND_COMPONENT(Pulse);
  ENGINE_BIND_COMPONENT(Pop);
  ENGINE_BIND_COMPONENT(InstantiateResources);
  ENGINE_BIND_STATIC(FileExistence);
  ENGINE_BIND_STATIC(RectTransformExtensions);
  ENGINE_BIND_COMPONENT(runaddafter);
  ENGINE_BIND_COMPONENT(ReviewHandeler);
}
