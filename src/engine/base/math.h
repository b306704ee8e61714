// Vectors, colours and rectangles. x points right, y up and z into the screen; angles are degrees.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

namespace hall {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static constexpr Color Hex(uint32_t rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
  static constexpr Color White() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // "rrggbb" or "rrggbbaa", with or without a leading '#'.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

// (x, y) is the lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static Rect Around(Vec2 centre, Vec2 size) { return Between(centre - size / 2.0f, centre + size / 2.0f); }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool Overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  Rect Intersection(const Rect& other) const;
  Rect Union(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// Not clamped: a share beyond 0..1 overshoots.
inline float Lerp(float from, float to, float share) { return from + (to - from) * share; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float share) { return from + (to - from) * share; }
inline Vec3 Lerp(Vec3 from, Vec3 to, float share) { return from + (to - from) * share; }
Color Lerp(const Color& from, const Color& to, float share);

inline float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

// Into 0 <= angle < 360.
float WrapAngleAround(float degrees);
// An angle within a turn, as most are, is given back without a call.
inline float WrapAngle(float degrees) {
  return degrees >= 0 && degrees < 360 ? degrees : WrapAngleAround(degrees);
}
// The shortest turn from one angle to the other, in -180..180.
float DeltaAngle(float from, float to);

// Euler angles turn about z first, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(const Quat& rotation);

}  // namespace hall
