#pragma once
// Object templates of the packaged resources, found by a resource path without extension like any
// other resource ("Prefabs/LessonButton"). A template is built in code by a builder registered
// under its path, which keeps its widgets and components type-checked; the first load builds it,
// and every later load of the run gets the same template.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

class Templates {
 public:
  using Builder = std::function<std::shared_ptr<SceneObject>()>;

  static void registerTemplate(std::string path, Builder builder);
  // The template at `path`, or null when none is registered there.
  static std::shared_ptr<const SceneObject> load(std::string_view path);
};

}  // namespace engine
