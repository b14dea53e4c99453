#pragma once
// The registry binds the public operations, fields and properties of component classes and static
// holders by name, the way an engine's class database does, so that automation scripts and the
// scene dump can reach them: "MainHandeler.setVedioAndPlay", "iStaticVars.units".
//
// Each class binds itself in one static function next to its code:
//
//   void MainHandeler::bind(engine::ClassBinder<MainHandeler>& b) {
//     b.method("NextUnit", &MainHandeler::NextUnit);
//     b.field("CurrntLessonHaseQuestions", &MainHandeler::CurrntLessonHaseQuestions);
//   }
//
// Fields are read-only unless declared writable (engine::Access::Writable); a value with a range
// is a property whose setter refuses what lies outside it. Each folder's library registers its
// classes in one function of its own (ENGINE_BIND_COMPONENT(MainHandeler) in
// registerShellClasses()), called at start: an explicit call keeps every class in the program,
// where a static initializer in a static library is dropped with an object file nothing else uses.

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Result.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Value.h"

namespace engine {

// Turns a script argument into a parameter of a bound operation.
template <typename T>
struct ArgTraits {
  static std::optional<T> parse(const std::string& text) {
    if constexpr (std::is_same_v<T, bool>) {
      if (text == "true" || text == "True" || text == "1") return true;
      if (text == "false" || text == "False" || text == "0") return false;
      return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
      T out{};
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
      if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
      return out;
    } else if constexpr (std::is_floating_point_v<T>) {
      double out{};
      auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
      if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
      return static_cast<T>(out);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return text;
    } else if constexpr (std::is_pointer_v<T> &&
                         std::is_base_of_v<Component, std::remove_pointer_t<T>>) {
      // A component argument is named by its object, found in the current scene.
      Scene* scene = SceneManager::current();
      SceneObject* object = scene ? scene->find(text) : nullptr;
      T component = object ? object->getComponent<std::remove_pointer_t<T>>() : nullptr;
      if (!component) return std::nullopt;
      return component;
    } else {
      auto value = parseJson(text);
      if (!value) return std::nullopt;
      return ValueTraits<T>::from(*value);
    }
  }
};

template <typename T>
struct IsHandleList : std::false_type {};
template <typename T>
struct IsHandleList<std::vector<Handle<T>>> : std::true_type {};

// Fields that hold a scene object or a component hold a Handle, and read as the object's name, or
// null when they hold nothing or what they held has been freed; lists of them read as lists of
// names, and scripts never write them.
template <typename T>
Value valueOf(const T& field) {
  static_assert(!std::is_pointer_v<T>, "a reference field holds an engine::Handle");
  if constexpr (IsHandleList<T>::value) {
    ValueList names;
    for (const auto& item : field) names.push_back(valueOf(item));
    return names;
  } else if constexpr (IsHandle<T>::value) {
    auto* target = field.get();
    if (!target) return {};
    using P = std::remove_cv_t<std::remove_pointer_t<decltype(target)>>;
    if constexpr (std::is_base_of_v<SceneObject, P>)
      return Value(target->name());
    else
      return Value(target->object().name());
  } else {
    return ValueTraits<T>::to(field);
  }
}

struct BoundMethod {
  std::size_t arity;
  // The operation's result, null for a void operation.
  std::function<Result<Value>(void* self, std::span<const std::string> args)> call;
};

// Whether a scene must assign a reference field. An optional one may stay empty (a developer's
// trace text, a widget a scene may leave out); the code that uses it checks for null. Every entry
// of a required list of references holds a live object; an optional list may keep empty places (a
// button per mode, for the modes that have one).
enum class Wiring { Required, Optional };

// Whether scripts may write a field.
enum class Access { ReadOnly, Writable };

struct BoundField {
  std::function<Value(void* self)> get;
  // Empty for read-only fields; false when the value does not convert or the setter refuses it.
  std::function<bool(void* self, const Value& value)> set;
  // Reference fields only: whether each reference holds a live object (one for a single handle).
  std::function<std::vector<bool>(void* self)> live;
  bool isList = false;
  Wiring wiring = Wiring::Required;
};

struct BoundClass {
  std::string name;
  std::optional<std::type_index> type;  // component classes only
  std::function<void*()> instance;      // the target of calls; nullptr when none is found
  // Component classes only: the component as this class, or nullptr when it is not one.
  std::function<void*(Component&)> as;
  bool isStatic = false;
  std::multimap<std::string, BoundMethod, std::less<>> methods;
  std::map<std::string, BoundField, std::less<>> fields;
};

namespace detail {

template <typename Tuple, std::size_t... I>
Result<void> parseArgs(std::span<const std::string> args, Tuple& out, std::index_sequence<I...>) {
  // Stops at the first argument that does not parse.
  [[maybe_unused]] auto one = [&](auto& slot, std::size_t index) {
    using T = std::decay_t<decltype(*slot)>;
    slot = ArgTraits<T>::parse(args[index]);
    return slot.has_value();
  };
  [[maybe_unused]] std::size_t bad = 0;
  if ((... && (one(std::get<I>(out), I) || (bad = I, false)))) return {};
  return Failure("bad argument " + std::to_string(bad + 1) + ": \"" + args[bad] + "\"");
}

template <typename R, typename... Args, typename Invoke>
BoundMethod makeMethod(Invoke invoke) {
  return {sizeof...(Args),
          [invoke](void* self, std::span<const std::string> args) -> Result<Value> {
            std::tuple<std::optional<std::decay_t<Args>>...> parsed;
            TRY(parseArgs(args, parsed, std::index_sequence_for<Args...>{}));
            return std::apply(
                [&](auto&... a) -> Value {
                  if constexpr (std::is_void_v<R>) {
                    invoke(self, *a...);
                    return {};
                  } else {
                    return valueOf(invoke(self, *a...));
                  }
                },
                parsed);
          }};
}

template <typename F>
BoundField makeField(std::function<F*(void*)> at, Wiring wiring, Access access) {
  BoundField field;
  field.get = [at](void* self) { return valueOf(*at(self)); };
  if constexpr (IsHandleList<F>::value) {
    field.live = [at](void* self) {
      std::vector<bool> live;
      for (const auto& item : *at(self)) live.push_back(item.get() != nullptr);
      return live;
    };
    field.isList = true;
    field.wiring = wiring;
  } else if constexpr (IsHandle<F>::value) {
    field.live = [at](void* self) { return std::vector<bool>{at(self)->get() != nullptr}; };
    field.wiring = wiring;
  } else if constexpr (Writable<F>) {
    if (access == Access::Writable)
      field.set = [at](void* self, const Value& v) {
        auto converted = ValueTraits<F>::from(v);
        if (!converted) return false;
        *at(self) = std::move(*converted);
        return true;
      };
  }
  return field;
}

// A property's setter takes the value as its getter gives it.
template <typename V, typename Set>
std::function<bool(void*, const Value&)> makeSetter(Set set) {
  return [set](void* self, const Value& v) {
    auto converted = ValueTraits<V>::from(v);
    return converted && set(self, std::move(*converted));
  };
}

}  // namespace detail

template <typename T>
class ClassBinder {
 public:
  explicit ClassBinder(BoundClass& bound) : bound_(bound) {}

  template <typename R, typename... Args>
  ClassBinder& method(std::string name, R (T::*fn)(Args...)) {
    bound_.methods.emplace(std::move(name),
                           detail::makeMethod<R, Args...>([fn](void* self, Args... a) -> R {
                             return (static_cast<T*>(self)->*fn)(std::forward<Args>(a)...);
                           }));
    return *this;
  }
  template <typename R, typename... Args>
  ClassBinder& method(std::string name, R (T::*fn)(Args...) const) {
    bound_.methods.emplace(std::move(name),
                           detail::makeMethod<R, Args...>([fn](void* self, Args... a) -> R {
                             return (static_cast<const T*>(self)->*fn)(std::forward<Args>(a)...);
                           }));
    return *this;
  }
  // Static operations of a component class or of a static holder.
  template <typename R, typename... Args>
  ClassBinder& method(std::string name, R (*fn)(Args...)) {
    bound_.methods.emplace(std::move(name), detail::makeMethod<R, Args...>(
                                                [fn](void*, Args... a) -> R { return fn(a...); }));
    return *this;
  }

  // A reference field (a Handle, or a list of them) is checked when a scene starts unless it is
  // declared optional; scripts never write one.
  template <typename F>
  ClassBinder& field(std::string name, F T::*member, Wiring wiring = Wiring::Required) {
    return addField(std::move(name), member, wiring, Access::ReadOnly);
  }
  template <typename F>
  ClassBinder& field(std::string name, F T::*member, Access access) {
    static_assert(!IsHandle<F>::value && !IsHandleList<F>::value, "references are read-only");
    return addField(std::move(name), member, Wiring::Optional, access);
  }
  // A static variable of the class.
  template <typename F>
  ClassBinder& field(std::string name, F* variable, Access access = Access::ReadOnly) {
    bound_.fields.emplace(
        std::move(name),
        detail::makeField<F>([variable](void*) { return variable; }, Wiring::Optional, access));
    return *this;
  }

  // A value read through a getter, and written through a setter that returns whether it took it.
  template <typename R>
  ClassBinder& property(std::string name, R (T::*get)() const) {
    return addProperty(std::move(name), getter(get), {});
  }
  template <typename R, typename V>
  ClassBinder& property(std::string name, R (T::*get)() const, bool (T::*set)(V)) {
    return addProperty(std::move(name), getter(get), setter(set));
  }
  // Static properties of a static holder, read through a function or as the variable is.
  template <typename R>
  ClassBinder& property(std::string name, R (*get)()) {
    return addProperty(std::move(name), getter(get), {});
  }
  template <typename R, typename V>
  ClassBinder& property(std::string name, R (*get)(), bool (*set)(V)) {
    return addProperty(std::move(name), getter(get), setter(set));
  }
  template <typename F, typename V>
  requires(!std::is_function_v<F>) ClassBinder& property(std::string name, F* variable,
                                                         bool (*set)(V)) {
    return addProperty(
        std::move(name), [variable](void*) { return valueOf(*variable); }, setter(set));
  }

 private:
  template <typename F>
  ClassBinder& addField(std::string name, F T::*member, Wiring wiring, Access access) {
    bound_.fields.emplace(
        std::move(name),
        detail::makeField<F>([member](void* self) { return &(static_cast<T*>(self)->*member); },
                             wiring, access));
    return *this;
  }
  ClassBinder& addProperty(std::string name, std::function<Value(void*)> get,
                           std::function<bool(void*, const Value&)> set) {
    BoundField field;
    field.get = std::move(get);
    field.set = std::move(set);
    bound_.fields.emplace(std::move(name), std::move(field));
    return *this;
  }
  template <typename R>
  static std::function<Value(void*)> getter(R (T::*get)() const) {
    return [get](void* self) { return valueOf((static_cast<const T*>(self)->*get)()); };
  }
  template <typename R>
  static std::function<Value(void*)> getter(R (*get)()) {
    return [get](void*) { return valueOf(get()); };
  }
  template <typename V>
  static std::function<bool(void*, const Value&)> setter(bool (T::*set)(V)) {
    return detail::makeSetter<std::decay_t<V>>(
        [set](void* self, auto v) { return (static_cast<T*>(self)->*set)(std::move(v)); });
  }
  template <typename V>
  static std::function<bool(void*, const Value&)> setter(bool (*set)(V)) {
    return detail::makeSetter<std::decay_t<V>>([set](void*, auto v) { return set(std::move(v)); });
  }

  BoundClass& bound_;
};

class Registry {
 public:
  // A component class: calls go to the first component of that class in the current scene.
  template <typename T>
  static void bindComponent(std::string name) {
    BoundClass& bound = add(std::move(name), false);
    bound.instance = []() -> void* {
      Scene* scene = SceneManager::current();
      return scene ? scene->findComponent<T>() : nullptr;
    };
    bound.as = [](Component& c) -> void* { return dynamic_cast<T*>(&c); };
    bound.type = std::type_index(typeid(T));
    ClassBinder<T> binder(bound);
    // A class with nothing for scripts and no references of its own binds nothing.
    if constexpr (requires { T::bind(binder); }) T::bind(binder);
  }

  // A static holder: a class whose bound members are all static.
  template <typename T>
  static void bindStatic(std::string name) {
    BoundClass& bound = add(std::move(name), true);
    bound.instance = []() -> void* { return nullptr; };
    ClassBinder<T> binder(bound);
    T::bind(binder);
  }

  static const BoundClass* find(std::string_view className);
  static std::vector<const BoundClass*> classes();
  // The class bound for the component's own type (not one of its bases), or nullptr.
  static const BoundClass* classOf(const Component& component);

  // "Class.Operation" with its arguments as text; the result is null for a void operation.
  static Result<Value> call(std::string_view qualifiedName, std::span<const std::string> args);
  static Result<Value> get(std::string_view qualifiedName);
  static Result<void> set(std::string_view qualifiedName, const Value& value);

  // What is wrong with the references the component's classes declare, one line each: a required
  // reference that holds nothing ("LessonHanderl.TF_Panel is not assigned"), an entry of a required
  // list that holds nothing ("LessonHanderl.LetterTilesArray[2] holds nothing").
  static std::vector<std::string> configurationWarnings(Component& component);
  // One error line for each configuration warning of every component of the scene, with the
  // scene's name: "LessonHanderl.TF_Panel is not assigned in scene Main". Run when a scene starts.
  static void checkWiring(const Scene& scene);

  // Every "Class.operation" and "Class.field", sorted.
  static std::vector<std::string> list();
  static void clear();

 private:
  static BoundClass& add(std::string name, bool isStatic);
};

}  // namespace engine

// A registration line of a folder's class list: the class's name in scripts is its own.
#define ENGINE_BIND_COMPONENT(Class) ::engine::Registry::bindComponent<Class>(#Class)
#define ENGINE_BIND_STATIC(Class) ::engine::Registry::bindStatic<Class>(#Class)
