#pragma once
// A colour as the catalog stores it: four 8-bit channels, red, green, blue, alpha. Scripts read
// and write it as a list of four integers.

#include <cstdint>

#include "platform/engine/Value.h"
#include "platform/ui/Geometry.h"

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  engine::Color toColor() const { return engine::Color::fromBytes(r, g, b, a); }
  friend bool operator==(const Color32&, const Color32&) = default;
};

template <>
struct engine::ValueTraits<Color32> {
  static Value to(const Color32& c) {
    return ValueList{Value(std::int64_t{c.r}), Value(std::int64_t{c.g}), Value(std::int64_t{c.b}),
                     Value(std::int64_t{c.a})};
  }
  static std::optional<Color32> from(const Value& v) {
    auto parts = ValueTraits<std::vector<int>>::from(v);
    if (!parts || parts->size() != 4) return std::nullopt;
    for (int p : *parts)
      if (p < 0 || p > 255) return std::nullopt;
    auto ch = [&](int i) { return static_cast<std::uint8_t>((*parts)[i]); };
    return Color32{ch(0), ch(1), ch(2), ch(3)};
  }
};
