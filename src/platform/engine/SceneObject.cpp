/*
 * Keeps the scene tree: objects own their children and components, and parent_ leads back up to
 * the root, which holds the pointer to the scene. Two derived values must follow changes to the
 * structure: kinds_, the subtree counts adjusted along the ancestors, and lookups_, the kept
 * getComponent() answers. Additions to a running scene start at once, while earlier ones wait for
 * Scene::start(). Copies are built detached and join a tree through adopt().
 */
#include "platform/engine/SceneObject.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/CopyMap.h"
#include "platform/engine/Scene.h"

namespace engine {
namespace {

// Start-up for components that join a scene that is already running, in tree order.
void startAll(SceneObject& object) {
  for (const auto& c : object.components()) Scene::startComponent(*c);
  for (const auto& child : object.children()) startAll(*child);
}

}  // namespace

SceneObject::SceneObject(std::string name)
    : id_(ObjectDatabase::add(this)), name_(std::move(name)) {}

SceneObject::~SceneObject() {
  // Children go first, then components in reverse order of addition, as they were built.
  children_.clear();
  while (!components_.empty()) {
    lookups_.clear();  // what a component's destructor looks up must not find one already gone
    components_.pop_back();
  }
  // The id goes last, so it stays registered while the children and components are being
  // destroyed.
  ObjectDatabase::remove(id_);
}

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

SceneObject& SceneObject::child(std::size_t index) const {
  assert(index < children_.size() && "child index out of range");
  return *children_[index];
}

std::size_t SceneObject::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& c) { return c.get() == this; });
  return static_cast<std::size_t>(it - siblings.begin());
}

// Rotating shifts the objects between the two places by one and keeps their order. With A B C D,
// moving D to 1 gives A D B C, and moving A to 2 gives B C A D; an index of 9 is first cut to 3.
void SceneObject::setSiblingIndex(std::size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::size_t from = siblingIndex();
  index = std::min(index, siblings.size() - 1);
  auto first = siblings.begin();
  if (index < from)
    std::rotate(first + index, first + from, first + from + 1);
  else if (index > from)
    std::rotate(first + from, first + from + 1, first + index + 1);
}

SceneObject& SceneObject::addChild(std::string name) {
  return adopt(std::make_unique<SceneObject>(std::move(name)));
}

void SceneObject::addKinds(Kinds kinds, bool add) {
  for (SceneObject* o = this; o; o = o->parent_) {
    // The counts are unsigned: a negated 2 wraps round, and adding it to 5 wraps back to 3, so the
    // sum works as a subtraction.
    o->kinds_.updating += add ? kinds.updating : -kinds.updating;
    o->kinds_.arranging += add ? kinds.arranging : -kinds.arranging;
  }
}

SceneObject& SceneObject::adopt(std::unique_ptr<SceneObject> child) {
  assert(child && !child->parent_ && "adopt needs a detached object");
  child->parent_ = this;
  // Read before the next statement moves child away and leaves it null.
  addKinds(child->kinds_, true);
  SceneObject& added = *children_.emplace_back(std::move(child));
  if (Scene* s = scene(); s && s->running()) startAll(added);
  return added;
}

std::unique_ptr<SceneObject> SceneObject::copy() const {
  CopyMap map;
  auto out = copyInto(map);
  // A second pass, once the map covers the whole copy: a component may refer to an object that is
  // copied after it.
  out->remapReferences(map);
  return out;
}

void SceneObject::remapReferences(const CopyMap& map) {
  for (const auto& c : components_) c->remapReferences(map);
  for (const auto& child : children_) child->remapReferences(map);
}

std::unique_ptr<SceneObject> SceneObject::copyInto(CopyMap& map) const {
  auto out = std::make_unique<SceneObject>(name_);
  out->active_ = active_;
  // Children and components are then put in directly, not through adopt() or addComponent(), which
  // would count them a second time.
  out->kinds_ = kinds_;  // the same components, the same children
  map.add(this, out.get());
  for (const auto& c : components_) {
    auto clone = c->clone();
    clone->owner_ = out.get();
    clone->updates_ = c->updates_;
    map.add(c.get(), clone.get());
    out->components_.push_back(std::move(clone));
  }
  for (const auto& child : children_) {
    auto childCopy = child->copyInto(map);
    childCopy->parent_ = out.get();
    out->children_.push_back(std::move(childCopy));
  }
  return out;
}

SceneObject& SceneObject::instantiate(const SceneObject& objectTemplate, SceneObject& parent) {
  return parent.adopt(objectTemplate.copy());
}

void SceneObject::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  Scene* s = scene();
  if (!parent_) {
    assert(!s && "a scene's root is destroyed with its scene");
    return;
  }
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& c) { return c.get() == this; });
  // Moved out before the erase, which would otherwise free this object in the middle of its own
  // method.
  std::unique_ptr<SceneObject> self = std::move(*it);
  siblings.erase(it);
  parent_->addKinds(kinds_, false);
  self->markDestroyed();
  if (s) {
    s->keepUntilEndOfFrame(std::move(self));
  }
  // Without a scene nothing can be iterating over the object: `self` frees it here.
}

// Routines die with their object at once, so none resumes this frame.
void SceneObject::markDestroyed() {
  // Descendants get the flag too, since the scene's passes test it just on the object that holds
  // the component.
  destroyed_ = true;
  for (const auto& c : components_) c->routines_.reset();
  for (const auto& child : children_) child->markDestroyed();
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component) {
  assert(component && !component->owner_ && "a component belongs to one object");
  component->owner_ = this;
  Component& added = *components_.emplace_back(std::move(component));
  // A nullptr kept for this type would otherwise hide the new component.
  lookups_.clear();
  added.updates_ = added.hasUpdate();
  // Counted before start-up, which may destroy this object and so take kinds_ off its ancestors.
  addKinds({added.updates_ ? 1u : 0u, added.arranges() ? 1u : 0u}, true);
  if (Scene* s = scene(); s && s->running()) Scene::startComponent(added);
  return added;
}

SceneObject* SceneObject::find(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (SceneObject* found = child->find(name)) return found;
  }
  return nullptr;
}

// "Panel/Button" first looks for a child "Panel" with "Button" left over, then for "Button" with
// nothing left. An empty path gives this object itself. The first child with a matching name is
// final: a second "Panel" beside it is not tried.
SceneObject* SceneObject::findPath(std::string_view path) const {
  const SceneObject* current = this;
  while (current && !path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& child : current->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<SceneObject*>(current);
}

std::string SceneObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

Scene* SceneObject::scene() const {
  const SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

void SceneObject::setScene(Scene* scene) { scene_ = scene; }

}  // namespace engine
