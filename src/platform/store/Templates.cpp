/*
 * Keeps builders by path in the current engine context and swaps building for a lookup once a
 * template exists.
 */
#include "platform/store/Templates.h"

#include <map>

#include "platform/engine/Context.h"
#include "platform/engine/SceneObject.h"

namespace engine {
namespace {

struct Entry {
  Templates::Builder builder;
  std::shared_ptr<const SceneObject> built;
};

// Built templates are the engine context's, freed with it after its scenes.
struct TemplateStore {
  std::map<std::string, Entry, std::less<>> entries;
};

std::map<std::string, Entry, std::less<>>& templates() {
  return Context::current().part<TemplateStore>().entries;
}

}  // namespace

void Templates::registerTemplate(std::string path, Builder builder) {
  // Registering a path again drops its built template too, so the next load runs the new builder.
  templates()[std::move(path)] = Entry{std::move(builder), nullptr};
}

std::shared_ptr<const SceneObject> Templates::load(std::string_view path) {
  auto it = templates().find(path);
  if (it == templates().end()) return nullptr;
  // A builder that returns null leaves the entry unbuilt and runs again at the next load.
  if (!it->second.built) it->second.built = it->second.builder();
  return it->second.built;
}

}  // namespace engine
