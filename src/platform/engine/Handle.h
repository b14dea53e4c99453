#pragma once
// A weak reference to a scene object or a component: it reads as nullptr once its target has been
// freed, even when another object has since been made at the same address. Fields that keep an
// object or a component across frames hold one. It converts to and from a plain pointer, so
// wiring reads `h.TF_Panel = &panel;` and use reads `h.TF_Panel->setActive(true);`.

#include <cassert>
#include <cstddef>
#include <type_traits>

#include "platform/engine/ObjectDatabase.h"

namespace engine {

class Component;
class SceneObject;

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : id_(target ? target->id() : ObjectId{}) {}
  template <typename U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const {
    using Stored = std::conditional_t<std::is_base_of_v<SceneObject, T>, SceneObject, Component>;
    return static_cast<T*>(static_cast<Stored*>(ObjectDatabase::find(id_)));
  }
  operator T*() const { return get(); }
  T* operator->() const {
    T* target = get();
    assert(target && "a handle to nothing, or to a freed object");
    return target;
  }
  T& operator*() const { return *operator->(); }

  ObjectId id() const { return id_; }

 private:
  ObjectId id_;
};

template <typename T>
struct IsHandle : std::false_type {};
template <typename T>
struct IsHandle<Handle<T>> : std::true_type {};

}  // namespace engine
