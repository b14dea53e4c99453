/*
 * Lets text name and use the program's classes: operations are called and fields read or written
 * as "Class.member", and required references are checked for being set. call, get and set share
 * one path: resolve finds the class and its live instance, then the member is looked up in that
 * class's tables. The wiring check instead walks a scene's object tree and tests each component
 * against the classes that have required fields. Everything rests on one map of bound classes,
 * which hands out plain pointers into itself.
 */
#include "platform/engine/Registry.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <typeindex>
#include <utility>

#include "platform/engine/Trace.h"

namespace engine {
namespace {

std::map<std::string, std::unique_ptr<BoundClass>, std::less<>>& classMap() {
  // Made on first call, so classes can be added during static initialisation whatever the order of
  // the source files.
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
  // Splits at the first dot, so "A.b.c" means member "b.c" of class "A".
  auto dot = qualifiedName.find('.');
  if (dot == std::string_view::npos)
    return Failure("expected Class.member, got \"" + std::string(qualifiedName) + "\"");
  std::string_view className = qualifiedName.substr(0, dot);
  Target target;
  target.member = std::string(qualifiedName.substr(dot + 1));
  target.bound = Registry::find(className);
  if (!target.bound) return Failure("unknown class \"" + std::string(className) + "\"");
  target.self = target.bound->instance();
  // A static class needs no instance; its accessors get whatever instance() returned.
  if (!target.bound->isStatic && !target.self)
    return Failure("no component " + std::string(className) + " in the current scene");
  return target;
}

Result<const BoundField*> findField(const Target& t, std::string_view qualifiedName) {
  auto it = t.bound->fields.find(t.member);
  if (it == t.bound->fields.end())
    return Failure("unknown field \"" + std::string(qualifiedName) + "\"");
  // Points into the class's own map, so it holds only as long as the class stays registered.
  return &it->second;
}

}  // namespace

BoundClass& Registry::add(std::string name, bool isStatic) {
  auto bound = std::make_unique<BoundClass>();
  bound->name = name;
  bound->isStatic = isStatic;
  // Adding a name a second time replaces the earlier class and destroys it, so pointers from find
  // to the old one dangle. The returned reference is for the caller to fill in, and lasts until
  // the name is added again or the registry is cleared.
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

const BoundClass* Registry::classOf(const Component& component) {
  const std::type_index type(typeid(component));
  // Matches the exact dynamic type: a component of an unregistered subclass gives nullptr even if
  // its base is registered.
  for (const auto& [name, bound] : classMap())
    if (bound->type == type) return bound.get();
  return nullptr;
}

Result<Value> Registry::call(std::string_view qualifiedName, std::span<const std::string> args) {
  const Target t = TRY(resolve(qualifiedName));
  // Overloads share one name, so this is a range of entries; an empty range means that no
  // operation has the name.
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
      // A failed result moves on to the next overload, whereas an exception below ends the call,
      // since the operation may already have done part of its work.
      if (!firstFailure) firstFailure.emplace(result.error());
    } catch (const std::exception& e) {
      return Failure(std::string(qualifiedName) + " failed: " + e.what());
    }
  }
  if (firstFailure) return std::move(*firstFailure);
  // Reached only when no overload has the right arity: one argument given to an operation that
  // takes two or three ends here.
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
  // An empty setter marks a read-only field; a setter that returns false has refused the value.
  if (!field->set) return Failure("field \"" + std::string(qualifiedName) + "\" is read-only");
  if (!field->set(t.self, value))
    return Failure("value " + toJson(value) + " does not fit field \"" +
                   std::string(qualifiedName) + "\"");
  return {};
}

namespace {

// The required references of one class.
struct WiredClass {
  // Borrowed pointers into the class map, so a WiredClass must not outlive a change to the
  // registry.
  const BoundClass* bound;
  std::vector<std::pair<const std::string*, const BoundField*>> required;
};

std::vector<WiredClass> wiredClasses() {
  std::vector<WiredClass> classes;
  for (const auto& [className, bound] : classMap()) {
    if (bound->isStatic) continue;
    WiredClass wired{bound.get(), {}};
    for (const auto& [name, field] : bound->fields)
      if (field.live && field.wiring == Wiring::Required)
        wired.required.emplace_back(&name, &field);
    // Classes without required references are dropped here, which spares the check from testing
    // components against them.
    if (!wired.required.empty()) classes.push_back(std::move(wired));
  }
  return classes;
}

void warn(const WiredClass& wired, void* self, std::vector<std::string>& out) {
  for (const auto& [name, field] : wired.required) {
    // One flag for each reference. A single field must yield at least one, as front() is read; a
    // list may be empty and then gives no warning. Flags true, false, true in a list report only
    // "[1] holds nothing".
    const std::vector<bool> live = field->live(self);
    if (!field->isList && !live.front())
      out.push_back(cat(wired.bound->name, ".", *name, " is not assigned"));
    if (field->isList)
      for (std::size_t i = 0; i < live.size(); ++i)
        if (!live[i]) out.push_back(cat(wired.bound->name, ".", *name, "[", i, "] holds nothing"));
  }
}

// The classes a component is, found once for each type of component: a scene holds thousands of
// components of a few dozen types.
class WiringCheck {
 public:
  void warnings(Component& component, std::vector<std::string>& out) {
    // The first component of a type pays for the tests against each wired class; later ones reuse
    // the stored matches. A type that matches nothing keeps an empty list, so it is not tested
    // again either.
    auto [it, added] = byType_.try_emplace(std::type_index(typeid(component)));
    if (added)
      for (const WiredClass& wired : classes_)
        if (wired.bound->as(component)) it->second.push_back(&wired);
    for (const WiredClass* wired : it->second) warn(*wired, wired->bound->as(component), out);
  }

 private:
  std::vector<WiredClass> classes_ = wiredClasses();
  // Holds pointers to elements of classes_, which must therefore not grow or move once the first
  // component has been checked.
  std::map<std::type_index, std::vector<const WiredClass*>> byType_;
};

// Reports an object's own components before descending to its children, passing one check down so
// the matches found by type serve the whole tree.
void checkObject(const SceneObject& object, WiringCheck& check, const std::string& sceneName) {
  std::vector<std::string> warnings;
  for (const auto& component : object.components()) check.warnings(*component, warnings);
  for (const std::string& warning : warnings) traceError(cat(warning, " in scene ", sceneName));
  for (const auto& child : object.children()) checkObject(*child, check, sceneName);
}

}  // namespace

std::vector<std::string> Registry::configurationWarnings(Component& component) {
  std::vector<std::string> out;
  // Gathers the wired classes afresh for each call, which suits a single component; checkWiring
  // shares one check over a scene.
  WiringCheck().warnings(component, out);
  return out;
}

void Registry::checkWiring(const Scene& scene) {
  WiringCheck check;
  checkObject(scene.root(), check, scene.name());
}

std::vector<std::string> Registry::list() {
  std::vector<std::string> out;
  for (const auto& [name, bound] : classMap()) {
    for (const auto& [method, m] : bound->methods) out.push_back(name + "." + method);
    for (const auto& [field, f] : bound->fields) out.push_back(name + "." + field);
  }
  // Overloads list the same name several times, and unique drops only neighbours, so the sort has
  // to come first.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// Destroys the bound classes, so pointers and references from add, find, classes and classOf end
// here.
void Registry::clear() { classMap().clear(); }

}  // namespace engine
