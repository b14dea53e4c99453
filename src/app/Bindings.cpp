#include "app/Bindings.h"

#include "lessons/LessonHanderl.h"
#include "platform/engine/Registry.h"
#include "scenes/SandboxScene.h"

namespace app {

void registerBindings() {
  using engine::Registry;
  Registry::bindComponent<LessonHanderl>("LessonHanderl");
  Registry::bindComponent<scenes::SandboxCounter>("SandboxCounter");
}

}  // namespace app
