#pragma once
// The values that the registry moves between the app and automation scripts: null, bool, integer,
// float, text and lists of values (nested lists included). ValueTraits converts C++ types to and
// from it; other modules specialise it for their own types (a colour is a list of four floats).

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/Trace.h"

namespace engine {

struct Value;
using ValueList = std::vector<Value>;

struct Value {
  std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueList> data;

  Value() = default;
  Value(bool b) : data(b) {}
  Value(std::int64_t i) : data(i) {}
  Value(double d) : data(d) {}
  Value(std::string s) : data(std::move(s)) {}
  Value(ValueList l) : data(std::move(l)) {}

  bool isNull() const { return std::holds_alternative<std::monostate>(data); }
  template <typename T>
  const T* get() const {
    return std::get_if<T>(&data);
  }
};

// Text of a value as JSON, and a value from JSON text (nothing when the text is not JSON, or
// nests lists deeper than MaxJsonDepth).
inline constexpr int MaxJsonDepth = 64;
std::string toJson(const Value& value);
std::optional<Value> parseJson(const std::string& text);

template <typename T>
struct ValueTraits;

template <>
struct ValueTraits<bool> {
  static Value to(bool b) { return b; }
  static std::optional<bool> from(const Value& v) {
    if (auto b = v.get<bool>()) return *b;
    return std::nullopt;
  }
};

template <std::integral T>
requires(!std::same_as<T, bool>) struct ValueTraits<T> {
  static Value to(T i) { return static_cast<std::int64_t>(i); }
  // A value out of T's range is refused rather than wrapped (or, for a double, cast with
  // undefined behaviour).
  static std::optional<T> from(const Value& v) {
    if (auto i = v.get<std::int64_t>(); i && std::in_range<T>(*i)) return static_cast<T>(*i);
    const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
    const double lowest = std::is_signed_v<T> ? -limit : 0.0;
    if (auto d = v.get<double>(); d && *d >= lowest && *d < limit && std::trunc(*d) == *d)
      return static_cast<T>(*d);
    return std::nullopt;
  }
};

template <std::floating_point T>
struct ValueTraits<T> {
  static Value to(T f) {
    if constexpr (std::is_same_v<T, float>)
      return widen(f);
    else
      return static_cast<double>(f);
  }
  static std::optional<T> from(const Value& v) {
    if (auto d = v.get<double>()) return static_cast<T>(*d);
    if (auto i = v.get<std::int64_t>()) return static_cast<T>(*i);
    return std::nullopt;
  }
};

template <>
struct ValueTraits<std::string> {
  static Value to(const std::string& s) { return s; }
  static std::optional<std::string> from(const Value& v) {
    if (auto s = v.get<std::string>()) return *s;
    return std::nullopt;
  }
};

template <typename T>
struct ValueTraits<std::vector<T>> {
  static Value to(const std::vector<T>& list) {
    ValueList out;
    out.reserve(list.size());
    for (const auto& item : list) out.push_back(ValueTraits<T>::to(item));
    return out;
  }
  static std::optional<std::vector<T>> from(const Value& v) {
    auto list = v.get<ValueList>();
    if (!list) return std::nullopt;
    std::vector<T> out;
    for (const auto& item : *list) {
      auto converted = ValueTraits<T>::from(item);
      if (!converted) return std::nullopt;
      out.push_back(std::move(*converted));
    }
    return out;
  }
};

// A value type that scripts can write into a field.
template <typename T>
concept Writable = requires(const Value& v) {
  { ValueTraits<T>::from(v) } -> std::same_as<std::optional<T>>;
};

}  // namespace engine
