#pragma once
// "Sandbox": a small scene for checking the engine and the script runner: a button that counts
// its clicks, a hidden button, and a counter component with fields of every bound kind.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"

namespace engine {
class Scene;
}

namespace scenes {

class SandboxCounter : public engine::CloneableComponent<SandboxCounter> {
 public:
  int Count = 0;
  float Speed = 0.5f;
  bool Enabled = true;
  std::string Label = "sandbox";
  std::vector<std::string> Names{"a", "b"};
  std::vector<std::vector<int>> Grid{{1, 2}, {3}};
  engine::Handle<engine::SceneObject> Target;

  void start() override;
  void Increment() { ++Count; }
  void Add(int amount) { Count += amount; }
  void Say(std::string line);
  int Twice(int value) const { return 2 * value; }

  static void bind(engine::ClassBinder<SandboxCounter>& b);
};

void buildSandboxScene(engine::Scene& scene);

}  // namespace scenes
