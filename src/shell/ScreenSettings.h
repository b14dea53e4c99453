#pragma once
// Components that set up the screen when their scene starts: orientation, sleep, a fixed
// resolution, a panel stretched over its parent; and the static orientation operations that
// widgets call.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Registry.h"

namespace engine {
class LayoutRect;
class SceneObject;
}  // namespace engine

class OrientationModify {
 public:
  static void LandscapeLeft();
  static void Portrait();
  static void AutoRotation();

  static void bind(engine::ClassBinder<OrientationModify>& b);
};

class orientationAuto : public engine::CloneableComponent<orientationAuto> {
 public:
  void start() override;
  static void bind(engine::ClassBinder<orientationAuto>&) {}
};

class orientationLandscapeLeft : public engine::CloneableComponent<orientationLandscapeLeft> {
 public:
  void start() override;
  static void bind(engine::ClassBinder<orientationLandscapeLeft>&) {}
};

// Keeps the screen on while the app runs.
class ScreenDim : public engine::CloneableComponent<ScreenDim> {
 public:
  void start() override;
  static void bind(engine::ClassBinder<ScreenDim>&) {}
};

class DisplayChangeResi : public engine::CloneableComponent<DisplayChangeResi> {
 public:
  int width = 1440;
  int hieght = 900;

  void start() override;
  static void bind(engine::ClassBinder<DisplayChangeResi>& b);
};

// Settings of a camera view, kept for the scenes that set them; nothing reads them.
class DispalyResi : public engine::CloneableComponent<DispalyResi> {
 public:
  float orthographicSize = 5;
  float aspect = 1.33333f;
  // The engine draws without cameras: any object the scene names.
  engine::Handle<engine::SceneObject> camera;

  static void bind(engine::ClassBinder<DispalyResi>& b);
};

class Itools : public engine::CloneableComponent<Itools> {
 public:
  engine::Handle<engine::LayoutRect> rt;

  void start() override;
  static void bind(engine::ClassBinder<Itools>& b);

 private:
  void SetFullScren(engine::LayoutRect* panelRectTransform);
};
