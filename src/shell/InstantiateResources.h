#pragma once
// Makes one object on demand under `parentObject`: a copy of the template it holds, or else of
// the template at `PrefAppPath` + `PrefAppName` in the packaged resources; and destroys it again.

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Registry.h"

namespace engine {
class SceneObject;
}

class InstantiateResources : public engine::CloneableComponent<InstantiateResources> {
 public:
  engine::Handle<engine::SceneObject> parentObject;
  std::shared_ptr<const engine::SceneObject> PrefAppGammeObject;
  std::string PrefAppName;
  std::string PrefAppPath;
  engine::Handle<engine::SceneObject> IGammeObject;

  void InstantiateObj();
  void DestroyObj();

  static void bind(engine::ClassBinder<InstantiateResources>& b);

 private:
  bool made() const;
};
