#pragma once
// Registry conversions of the user interface's value types: a colour is a list of four floats
// (red, green, blue, alpha), a vector a list of two or three.

#include "platform/engine/Value.h"
#include "platform/ui/Geometry.h"

namespace engine {

template <>
struct ValueTraits<Color> {
  static Value to(const Color& c) {
    return ValueList{Value(widen(c.r)), Value(widen(c.g)), Value(widen(c.b)), Value(widen(c.a))};
  }
  static std::optional<Color> from(const Value& v) {
    auto parts = ValueTraits<std::vector<float>>::from(v);
    if (!parts || parts->size() != 4) return std::nullopt;
    return Color{(*parts)[0], (*parts)[1], (*parts)[2], (*parts)[3]};
  }
};

template <>
struct ValueTraits<Vec2> {
  static Value to(const Vec2& p) { return ValueList{Value(widen(p.x)), Value(widen(p.y))}; }
  static std::optional<Vec2> from(const Value& v) {
    auto parts = ValueTraits<std::vector<float>>::from(v);
    if (!parts || parts->size() != 2) return std::nullopt;
    return Vec2{(*parts)[0], (*parts)[1]};
  }
};

template <>
struct ValueTraits<Vec3> {
  static Value to(const Vec3& p) {
    return ValueList{Value(widen(p.x)), Value(widen(p.y)), Value(widen(p.z))};
  }
  static std::optional<Vec3> from(const Value& v) {
    auto parts = ValueTraits<std::vector<float>>::from(v);
    if (!parts || parts->size() != 3) return std::nullopt;
    return Vec3{(*parts)[0], (*parts)[1], (*parts)[2]};
  }
};

}  // namespace engine
