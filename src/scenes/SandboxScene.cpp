/*
 * Builds a canvas that carries a SandboxCounter and two buttons, and binds the counter's methods
 * and fields by name. A click on the visible button runs Increment and then traces the new count,
 * so the line shows the value after the click. The counter's Target is set to that same button.
 */
#include "scenes/SandboxScene.h"

#include "platform/engine/Scene.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

namespace scenes {

using namespace engine;

void SandboxCounter::start() { trace("sandbox started"); }

void SandboxCounter::Say(std::string line) { trace(line); }

// Only Label and Grid are bound with Access::Writable; the other fields get the binder's default
// access.
void SandboxCounter::bind(ClassBinder<SandboxCounter>& b) {
  b.method("Increment", &SandboxCounter::Increment)
      .method("Add", &SandboxCounter::Add)
      .method("Say", &SandboxCounter::Say)
      .method("Twice", &SandboxCounter::Twice)
      .field("Count", &SandboxCounter::Count)
      .field("Speed", &SandboxCounter::Speed)
      .field("Enabled", &SandboxCounter::Enabled)
      .field("Label", &SandboxCounter::Label, Access::Writable)
      .field("Names", &SandboxCounter::Names)
      .field("Grid", &SandboxCounter::Grid, Access::Writable)
      .field("Target", &SandboxCounter::Target);
}

void buildSandboxScene(Scene& scene) {
  SceneObject& canvas = addCanvas(scene);

  auto& counter = canvas.addComponent<SandboxCounter>();

  SceneObject& button = placed(canvas, "CountButton", {0.5f, 0.5f}, {300, 120});
  box(button, palette::Go);
  button.addComponent<Button>().onClick.addListener([&counter] {
    counter.Increment();
    trace(cat("clicked ", counter.Count));
  });
  SceneObject& label = panel(button, "Label");
  label.addComponent<Text>().setText("Count");
  // Keeps the label, which covers the whole button, from taking the pointer in the button's place.
  label.getComponent<Text>()->raycastTarget = false;
  counter.Target = &button;

  SceneObject& hidden = placed(canvas, "HiddenButton", {0.5f, 0.2f}, {200, 80});
  hidden.addComponent<Image>();
  hidden.addComponent<Button>().onClick.addListener([] { trace("hidden clicked"); });
  // Deactivated last, once its image and listener are in place.
  hidden.setActive(false);
}

}  // namespace scenes
