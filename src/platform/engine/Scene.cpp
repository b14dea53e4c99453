/*
 * Runs a scene's life and the change from one scene to the next. The passes over a scene gather
 * component pointers first and call them afterwards, so component code may change the tree
 * meanwhile; removed objects wait in destroyed_ until endFrame(). A scene change goes from
 * loadScene() through the pending name to applyPendingLoad(), which consults the resource check
 * and hands over to loadSceneNow().
 */
#include "platform/engine/Scene.h"

#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Context.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Trace.h"

namespace engine {
namespace {

void collect(SceneObject& object, std::vector<Component*>& out) {
  for (const auto& c : object.components()) out.push_back(c.get());
  for (const auto& child : object.children()) collect(*child, out);
}

// The components of the shown objects whose update() does something, in tree order.
void collectUpdating(SceneObject& object, std::vector<Component*>& out) {
  if (!object.activeSelf() || !object.subtreeUpdates()) return;
  for (const auto& c : object.components())
    if (c->updates()) out.push_back(c.get());
  for (const auto& child : object.children()) collectUpdating(*child, out);
}

// Hidden branches are cut at the first line, so a match needs no climb through its parents: an
// active "Button" under a hidden "Panel" is passed over and the search goes on.
SceneObject* firstShown(SceneObject& object, std::string_view name) {
  if (!object.activeSelf()) return nullptr;
  for (const auto& child : object.children()) {
    if (child->activeSelf() && child->name() == name) return child.get();
    if (SceneObject* found = firstShown(*child, name)) return found;
  }
  return nullptr;
}

SceneState& manager() { return Context::current().scenes; }

}  // namespace

Scene::Scene(std::string name)
    : name_(std::move(name)), root_(std::make_unique<SceneObject>(name_)) {
  root_->setScene(this);
}

Scene::~Scene() {
  running_ = false;
  // destroy() leaves parent_ set on a removed object, so these go while the tree they point up
  // into still stands.
  destroyed_.clear();
  root_.reset();
}

void Scene::start() {
  // Set before the components run: one that start-up code adds is not in the list below and is
  // started by addComponent() or adopt(), which check running().
  running_ = true;
  std::vector<Component*> all;
  collect(*root_, all);
  for (Component* c : all)
    if (!c->object().destroyed()) startComponent(*c);
}

void Scene::update() {
  std::vector<Component*> shown;
  collectUpdating(*root_, shown);
  // Objects destroyed during the pass stay allocated until endFrame(), so the pointers hold.
  for (Component* c : shown) {
    const SceneObject& o = c->object();
    // Tested again at its turn, since an earlier component in the pass may have hidden, disabled
    // or destroyed this one.
    if (!o.destroyed() && o.activeInHierarchy() && c->enabled() && c->started())
      runGuarded([&o] { return cat("per-frame work on \"", o.name(), "\""); },
                 [c] { c->update(); });
  }
}

void Scene::endFrame() { destroyed_.clear(); }

SceneObject* Scene::findShown(std::string_view name) const {
  if (root_->name() == name && root_->activeSelf()) return root_.get();
  return firstShown(*root_, name);
}

void Scene::keepUntilEndOfFrame(std::unique_ptr<SceneObject> object) {
  destroyed_.push_back(std::move(object));
}

void Scene::startComponent(Component& component) {
  runGuarded(cat("start-up on \"", component.object().name(), "\""),
             [&component] { component.runStart(); });
}

void SceneManager::registerScene(std::string name, Builder builder,
                                 std::vector<std::string> resources) {
  // The name is needed again below, so it is copied here and moved only there.
  manager().resources[name] = std::move(resources);
  manager().builders[std::move(name)] = std::move(builder);
}

void SceneManager::setResourceCheck(
    std::function<Arrival(const std::vector<std::string>&)> arrival) {
  manager().resourcesArrival = std::move(arrival);
}

bool SceneManager::hasScene(std::string_view name) { return manager().builders.contains(name); }

std::vector<std::string> SceneManager::sceneNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : manager().builders) names.push_back(name);
  return names;
}

bool SceneManager::loadScene(std::string_view name) {
  if (!hasScene(name)) {
    traceError(cat("no scene named \"", name, "\""));
    return false;
  }
  // There is one slot: asking for "A" and then "B" before the change is applied opens "B".
  manager().pending = std::string(name);
  return true;
}

bool SceneManager::loadSceneNow(std::string_view name) {
  auto it = manager().builders.find(name);
  if (it == manager().builders.end()) {
    traceError(cat("no scene named \"", name, "\""));
    return false;
  }
  // The old scene is freed before the builder runs, so current() is nullptr during the build.
  // Components added then wait for start(), as the new scene is not running yet.
  unload();
  auto scene = std::make_unique<Scene>(std::string(name));
  it->second(*scene);
  manager().current = std::move(scene);
  manager().current->start();
  Registry::checkWiring(*manager().current);
  return true;
}

void SceneManager::applyPendingLoad() {
  SceneState& s = manager();
  if (!s.pending) return;
  if (auto needs = s.resources.find(*s.pending);
      s.resourcesArrival && needs != s.resources.end() && !needs->second.empty()) {
    const Arrival arrival = s.resourcesArrival(needs->second);
    if (arrival == Arrival::OnTheWay) return;
    if (arrival == Arrival::Unavailable) {
      trace(cat("Scene ", *s.pending, " not opened: its resources cannot be had now"));
      s.pending.reset();
      return;
    }
  }
  // The name is moved out of pending first: loadSceneNow() gets a view of it, and the unload()
  // inside clears pending.
  loadSceneNow(*std::exchange(s.pending, std::nullopt));
}

void SceneManager::unload() {
  manager().pending.reset();
  manager().current.reset();
}

Scene* SceneManager::current() { return manager().current.get(); }

}  // namespace engine
