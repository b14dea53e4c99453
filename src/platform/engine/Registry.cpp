/*
 * Keeps the bound classes in one map by name and lets text reach them. A call, get or set first
 * resolves "Class.member" to a binding and its target, then runs the function objects the binder
 * stored there; an unknown name comes back as a failure. checkWiring walks a scene's tree with the
 * same bindings and reports empty required references. Pointers handed out lead into the map, so
 * they last until clear() or until their class is added again.
 */
#include "platform/engine/Registry.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "platform/engine/Trace.h"

namespace engine {
namespace {

std::map<std::string, std::unique_ptr<BoundClass>, std::less<>>& classMap() {
  static std::map<std::string, std::unique_ptr<BoundClass>, std::less<>> classes;
  return classes;
}

struct Target {
  const BoundClass* bound = nullptr;
  std::string member;
  void* self = nullptr;
};

// Splits "Class.member" and finds the class and its target.
Result<Target> resolve(std::string_view qualifiedName) {
  // Only the first dot splits: "A.b.c" gives class "A" and member "b.c".
  auto dot = qualifiedName.find('.');
  if (dot == std::string_view::npos)
    return Failure("expected Class.member, got \"" + std::string(qualifiedName) + "\"");
  std::string_view className = qualifiedName.substr(0, dot);
  Target target;
  target.member = std::string(qualifiedName.substr(dot + 1));
  target.bound = Registry::find(className);
  if (!target.bound) return Failure("unknown class \"" + std::string(className) + "\"");
  target.self = target.bound->instance();
  // A static holder has no instance, so a null target is an error only for component classes.
  if (!target.bound->isStatic && !target.self)
    return Failure("no component " + std::string(className) + " in the current scene");
  return target;
}

Result<const BoundField*> findField(const Target& t, std::string_view qualifiedName) {
  auto it = t.bound->fields.find(t.member);
  if (it == t.bound->fields.end())
    return Failure("unknown field \"" + std::string(qualifiedName) + "\"");
  return &it->second;
}

}  // namespace

BoundClass& Registry::add(std::string name, bool isStatic) {
  auto bound = std::make_unique<BoundClass>();
  bound->name = name;
  bound->isStatic = isStatic;
  // A name added twice gets a new, empty binding and the old one is destroyed; their members are
  // not merged.
  auto& slot = classMap()[std::move(name)];
  slot = std::move(bound);
  return *slot;
}

const BoundClass* Registry::find(std::string_view className) {
  auto it = classMap().find(className);
  return it == classMap().end() ? nullptr : it->second.get();
}

std::vector<const BoundClass*> Registry::classes() {
  std::vector<const BoundClass*> out;
  for (const auto& [name, bound] : classMap()) out.push_back(bound.get());
  return out;
}

Result<Value> Registry::call(std::string_view qualifiedName, std::span<const std::string> args) {
  const Target t = TRY(resolve(qualifiedName));
  // Overloads share a key, and equal_range gives them in the order they were bound. That order
  // decides when several could parse the arguments: with a string overload bound before an int
  // one, "12" goes to the string.
  auto [first, last] = t.bound->methods.equal_range(t.member);
  if (first == last) return Failure("unknown operation \"" + std::string(qualifiedName) + "\"");
  // With overloads of the same arity, try the next one when the arguments do not parse; when none
  // takes them, the first one's complaint says why.
  std::optional<Failure> firstFailure;
  for (auto it = first; it != last; ++it) {
    if (it->second.arity != args.size()) continue;
    try {
      Result<Value> result = it->second.call(t.self, args);
      if (result) return result;
      if (!firstFailure) firstFailure.emplace(result.error());
    } catch (const std::exception& e) {
      // An exception ends the call without trying another overload, since the operation may
      // already have done part of its work.
      return Failure(std::string(qualifiedName) + " failed: " + e.what());
    }
  }
  if (firstFailure) return std::move(*firstFailure);
  return Failure(std::string(qualifiedName) + " does not take " + std::to_string(args.size()) +
                 " argument(s)");
}

Result<Value> Registry::get(std::string_view qualifiedName) {
  const Target t = TRY(resolve(qualifiedName));
  const BoundField* field = TRY(findField(t, qualifiedName));
  return field->get(t.self);
}

Result<void> Registry::set(std::string_view qualifiedName, const Value& value) {
  const Target t = TRY(resolve(qualifiedName));
  const BoundField* field = TRY(findField(t, qualifiedName));
  // makeField leaves set empty for lists of handles and for types that are not Writable.
  if (!field->set) return Failure("field \"" + std::string(qualifiedName) + "\" is read-only");
  if (!field->set(t.self, value))
    return Failure("value " + toJson(value) + " does not fit field \"" +
                   std::string(qualifiedName) + "\"");
  return {};
}

namespace {

struct WiredClass {
  const BoundClass* bound;
  std::vector<std::pair<const std::string*, const BoundField*>> required;
};

// Matching goes through as(), a dynamic_cast, so a component also counts as any bound base class,
// and an empty field bound in both is reported under both names.
void checkObject(const SceneObject& object, const std::vector<WiredClass>& classes,
                 const std::string& sceneName) {
  for (const auto& component : object.components())
    for (const WiredClass& wired : classes)
      if (void* self = wired.bound->as(*component))
        for (const auto& [name, field] : wired.required)
          if (!field->assigned(self))
            traceError(cat(wired.bound->name, ".", *name, " is not assigned in scene ", sceneName));
  for (const auto& child : object.children()) checkObject(*child, classes, sceneName);
}

}  // namespace

void Registry::checkWiring(const Scene& scene) {
  std::vector<WiredClass> classes;
  for (const auto& [className, bound] : classMap()) {
    if (bound->isStatic) continue;
    WiredClass wired{bound.get(), {}};
    // Only Handle fields have assigned, so plain values do not count as wiring. Classes left
    // without required fields are dropped before the tree walk.
    for (const auto& [name, field] : bound->fields)
      if (field.assigned && field.wiring == Wiring::Required)
        wired.required.emplace_back(&name, &field);
    if (!wired.required.empty()) classes.push_back(std::move(wired));
  }
  if (!classes.empty()) checkObject(scene.root(), classes, scene.name());
}

std::vector<std::string> Registry::list() {
  std::vector<std::string> out;
  for (const auto& [name, bound] : classMap()) {
    for (const auto& [method, m] : bound->methods) out.push_back(name + "." + method);
    for (const auto& [field, f] : bound->fields) out.push_back(name + "." + field);
  }
  std::sort(out.begin(), out.end());
  // Overloads were listed once each; sorting made the equal names neighbours, which unique needs.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void Registry::clear() { classMap().clear(); }

}  // namespace engine
