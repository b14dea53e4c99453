#pragma once
// Plain 2-D value types of the user interface. Layout units have their origin at the bottom left
// of the canvas with y growing upwards; window pixels have theirs at the top left.

#include <algorithm>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend bool operator==(Vec3, Vec3) = default;
};

struct Rect {
  float x = 0;  // left
  float y = 0;  // bottom
  float width = 0;
  float height = 0;

  float left() const { return x; }
  float right() const { return x + width; }
  float bottom() const { return y; }
  float top() const { return y + height; }
  Vec2 center() const { return {x + width / 2, y + height / 2}; }
  bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static Color fromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  friend Color operator*(Color c, Color d) { return {c.r * d.r, c.g * d.g, c.b * d.b, c.a * d.a}; }
  friend Color operator*(Color c, float s) {
    return {std::clamp(c.r * s, 0.f, 1.f), std::clamp(c.g * s, 0.f, 1.f),
            std::clamp(c.b * s, 0.f, 1.f), std::clamp(c.a * s, 0.f, 1.f)};
  }
  friend bool operator==(const Color&, const Color&) = default;
};

inline Color lerp(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace engine
