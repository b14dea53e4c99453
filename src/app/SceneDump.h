#pragma once
// The scene tree as JSON, for automation scripts: per object its name, whether it is active and
// shown, its children, and the state of its widgets in window pixels.

#include <string>

namespace engine {
class Scene;
}

namespace app {

std::string dumpScene(const engine::Scene& scene);

}  // namespace app
