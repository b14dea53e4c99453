#pragma once
// A scene: a tree of scene objects under one root, built in code by a function registered under
// the scene's name. SceneManager loads scenes by name; a load asked for during a frame replaces the
// current scene at the end of that frame, so the frame's remaining work sees a consistent tree.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Arrival.h"
#include "platform/engine/SceneObject.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();

  const std::string& name() const { return name_; }
  SceneObject& root() { return *root_; }
  const SceneObject& root() const { return *root_; }
  bool running() const { return running_; }

  // Start-up of every component, in tree order, shown or not. Components added later start when
  // they are added.
  void start();
  // Per-frame work of the enabled components of shown objects, in tree order. Objects destroyed
  // during the pass are skipped from then on.
  void update();
  // Frees the objects destroyed during the frame.
  void endFrame();

  SceneObject* find(std::string_view name) const { return root_->find(name); }
  // The first object of that name that is shown, in tree order.
  SceneObject* findShown(std::string_view name) const;

  template <typename T>
  T* findComponent() const {
    return root_->getComponentInChildren<T>();
  }

  void keepUntilEndOfFrame(std::unique_ptr<SceneObject> object);
  static void startComponent(Component& component);

 private:
  std::string name_;
  std::unique_ptr<SceneObject> root_;
  std::vector<std::unique_ptr<SceneObject>> destroyed_;
  bool running_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  // `resources`: paths of the packaged resources the scene reads that may arrive after the start
  // (platform/store/ResourceGroups.h); a change to the scene waits until they have.
  static void registerScene(std::string name, Builder builder,
                            std::vector<std::string> resources = {});
  static bool hasScene(std::string_view name);
  static std::vector<std::string> sceneNames();

  // Asks for a scene change at the end of the frame. An unknown name is refused with a trace line.
  static bool loadScene(std::string_view name);
  // Builds and starts a scene now; used by the frame loop and by tests between frames.
  static bool loadSceneNow(std::string_view name);
  // The change asked for, once its scene's resources have arrived (setResourceCheck).
  static void applyPendingLoad();
  // Whether resources have arrived, from the layer that knows (none: they always have). A change
  // whose resources cannot be had is given up: the scene shown stays.
  static void setResourceCheck(std::function<Arrival(const std::vector<std::string>&)> arrival);
  static void unload();

  static Scene* current();
};

// The scenes of one engine context (Context.h).
struct SceneState {
  std::map<std::string, SceneManager::Builder, std::less<>> builders;
  std::map<std::string, std::vector<std::string>, std::less<>> resources;
  std::function<Arrival(const std::vector<std::string>&)> resourcesArrival;
  std::unique_ptr<Scene> current;
  std::optional<std::string> pending;
};

}  // namespace engine
