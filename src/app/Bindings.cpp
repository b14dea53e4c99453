#include "app/Bindings.h"

#include "platform/engine/Registry.h"
#include "scenes/SandboxScene.h"

namespace app {

void registerBindings() {
  using engine::Registry;
  Registry::bindComponent<scenes::SandboxCounter>("SandboxCounter");
}

}  // namespace app
