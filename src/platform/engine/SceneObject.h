#pragma once
// A scene object: a named node of the scene tree with an active-self flag, ordered children and the
// components it owns. "Shown" means active in the hierarchy: the object and all its parents active.

#include <cassert>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/ObjectDatabase.h"

namespace engine {

class Component;
class CopyMap;
class Scene;

class SceneObject {
 public:
  explicit SceneObject(std::string name = "Object");
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  ObjectId id() const { return id_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  bool activeSelf() const { return active_; }
  void setActive(bool active) { active_ = active; }
  bool activeInHierarchy() const;

  SceneObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  SceneObject& child(std::size_t index) const;
  std::span<const std::unique_ptr<SceneObject>> children() const { return children_; }
  std::size_t siblingIndex() const;
  // Moves the object to a position among its parent's children (0 first, drawn behind the
  // others); a position past the end makes it the last.
  void setSiblingIndex(std::size_t index);

  // Makes a new empty child at the end of the children.
  SceneObject& addChild(std::string name);
  // Takes ownership of an object and puts it at the end of the children.
  SceneObject& adopt(std::unique_ptr<SceneObject> child);

  // A deep copy of this object, its components and its children, not attached to any parent.
  std::unique_ptr<SceneObject> copy() const;
  // Copies an object template as the last child of `parent` (which may be running in a scene).
  static SceneObject& instantiate(const SceneObject& objectTemplate, SceneObject& parent);

  // Removes the object and its children from the tree now; they are freed at the end of the frame,
  // and their components never run again.
  void destroy();
  bool destroyed() const { return destroyed_; }

  template <typename T, typename... Args>
  T& addComponent(Args&&... args);
  Component& addComponent(std::unique_ptr<Component> component);

  template <typename T>
  T* getComponent() const;
  template <typename T>
  T* getComponentInChildren() const;  // this object first, then its descendants depth first
  std::span<const std::unique_ptr<Component>> components() const { return components_; }
  // Whether this object or a descendant has a component whose update() does something, or one
  // that arranges layout: the frame's passes skip the subtrees that have none.
  bool subtreeUpdates() const { return kinds_.updating > 0; }
  bool subtreeArranges() const { return kinds_.arranging > 0; }

  // The first descendant with this name, depth first; nullptr when there is none.
  SceneObject* find(std::string_view name) const;
  // A descendant by a path of names separated by "/", each a direct child of the one before.
  SceneObject* findPath(std::string_view path) const;

  // "Root/Panel/Button": the names from the root down to this object.
  std::string path() const;

  // The scene this object runs in, or nullptr for an object template or a detached object.
  Scene* scene() const;

 private:
  friend class Scene;
  void setScene(Scene* scene);
  void markDestroyed();
  std::unique_ptr<SceneObject> copyInto(CopyMap& map) const;
  void remapReferences(const CopyMap& map);

  ObjectId id_;
  std::string name_;
  bool active_ = true;
  bool destroyed_ = false;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on the root of a scene only
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // getComponent's answers, kept until the components change: the frame's passes ask every
  // object for the same few types each frame, and a search by dynamic_cast is dear.
  struct Lookup {
    const std::type_info* type;
    void* found;
  };
  mutable std::vector<Lookup> lookups_;
  // How many such components the subtree holds, kept as components and children come and go.
  struct Kinds {
    std::size_t updating = 0, arranging = 0;
  };
  Kinds kinds_;
  void addKinds(Kinds kinds, bool add);
};

// Shows or hides an object. A reference that holds nothing (an optional one left empty by the
// scene, or one whose object is gone) is left alone.
inline void show(SceneObject* object, bool shown) {
  if (object) object->setActive(shown);
}

template <typename T, typename... Args>
T& SceneObject::addComponent(Args&&... args) {
  return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

// Whether a component is exactly of kind T. A template of its own, so that the component's type
// is complete where it is used (clang checks a non-dependent typeid where it is written).
template <typename T, typename C>
bool isExactly(const C& component) {
  return typeid(component) == typeid(T);
}
// The same, when the type's description is the very same object: no comparison of names.
template <typename T, typename C>
bool isExactlyByAddress(const C& component) {
  return &typeid(component) == &typeid(T);
}

template <typename T>
T* SceneObject::getComponent() const {
  const std::type_info* type = &typeid(T);
  // Most often the kind asked for is the first component (an element's rectangle): found by its
  // type's address, it needs no answer kept, so an object of a few components keeps none.
  if constexpr (std::is_final_v<T>)
    if (!components_.empty() && isExactlyByAddress<T>(*components_.front()))
      return static_cast<T*>(components_.front().get());
  for (const Lookup& lookup : lookups_)
    if (lookup.type == type) return static_cast<T*>(lookup.found);
  // An object of no components (a stroke's segment) has nothing to find and keeps no answers.
  if (components_.empty()) return nullptr;
  T* found = nullptr;
  // A final class is found by its exact type, which is much cheaper than a cast that searches the
  // class tree.
  for (const auto& c : components_) {
    if constexpr (std::is_final_v<T>)
      found = isExactly<T>(*c) ? static_cast<T*>(c.get()) : nullptr;
    else
      found = dynamic_cast<T*>(c.get());
    if (found) break;
  }
  lookups_.push_back({type, found});
  return found;
}

template <typename T>
T* SceneObject::getComponentInChildren() const {
  if (T* t = getComponent<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->getComponentInChildren<T>()) return t;
  return nullptr;
}

}  // namespace engine
