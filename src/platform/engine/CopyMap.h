#pragma once
// What a copy of an object template made of each of its objects and components, so that the
// copies' references to parts of the template can be pointed at the matching parts of the copy.
// A reference to anything outside the template stays as it was.

#include <type_traits>
#include <unordered_map>

#include "platform/engine/Handle.h"

namespace engine {

class Component;
class SceneObject;

class CopyMap {
 public:
  void add(const SceneObject* original, SceneObject* copy) { objects_[original] = copy; }
  void add(const Component* original, Component* copy) { components_[original] = copy; }

  template <typename T>
  void remap(Handle<T>& reference) const {
    T* target = reference.get();
    remap(target);
    reference = target;
  }

  template <typename T>
  void remap(T*& reference) const {
    if (!reference) return;
    if constexpr (std::is_base_of_v<SceneObject, T>) {
      if (auto it = objects_.find(reference); it != objects_.end()) reference = it->second;
    } else {
      // Components are looked up as Component; the copy has the same dynamic type.
      const Component* key = reference;
      if (auto it = components_.find(key); it != components_.end())
        reference = dynamic_cast<T*>(it->second);
    }
  }

 private:
  std::unordered_map<const SceneObject*, SceneObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
