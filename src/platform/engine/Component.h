#pragma once
// A component: behaviour attached to a scene object. It has three moments: start(), once, when its
// scene starts (or when it is added to a running scene); update(), every frame while its object is
// shown and the component is enabled; and the widget event handlers it registers.

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/ObjectDatabase.h"
#include "platform/engine/Routine.h"

namespace engine {

class SceneObject;
class CopyMap;
template <typename T>
class ClassBinder;  // a class binds its members in the registry (Registry.h)

class Component {
 public:
  Component();
  Component(const Component&);  // copies settings, not the owner or the routines
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual void start() {}
  virtual void update() {}
  // False when update() is the empty one above: the frame need not call it.
  virtual bool hasUpdate() const { return true; }
  // hasUpdate(), as asked once when the component joined its object.
  bool updates() const { return updates_; }
  // True for a component that arranges its object or its children in the frame's layout pass.
  virtual bool arranges() const { return false; }

  // A copy for an object copied from a template. Components made with CloneableComponent get it.
  virtual std::unique_ptr<Component> clone() const = 0;
  // Called on each copy once the whole template is copied: references to parts of the template
  // are pointed at the matching parts of the copy (see CopyMap).
  virtual void remapReferences(const CopyMap&) {}

  ObjectId id() const { return id_; }
  SceneObject& object() const { return *owner_; }
  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  bool started() const { return started_; }

  // Runs the routine's first step (already done by the call that made it) and keeps it until it
  // ends or this component is destroyed.
  void startRoutine(Routine routine);

  template <typename T>
  T* getComponent() const;

 private:
  friend class SceneObject;
  friend class Scene;
  void runStart();

  ObjectId id_;
  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool started_ = false;
  bool updates_ = true;
  std::unique_ptr<std::vector<Routine>> routines_;  // made by the first: most never run one
};

// Gives a component its clone() through its copy constructor.
template <typename Derived, typename Base = Component>
class CloneableComponent : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  // &Derived::update names the class that last declared update(): Component's own when no class
  // on the way overrides it. A class made from Derived may have one of its own.
  bool hasUpdate() const override {
    return typeid(*this) != typeid(Derived) ||
           !std::is_same_v<decltype(&Derived::update), void (Component::*)()>;
  }
};

}  // namespace engine

#include "platform/engine/SceneObject.h"

template <typename T>
T* engine::Component::getComponent() const {
  return owner_->getComponent<T>();
}
