/*
 * Parses colours, combines rectangles and works with angles in degrees. Euler angles turn about z
 * first, then x, then y; FromEuler multiplies in that order and ToEuler reads the matrix by it, so
 * the two must change together.
 */
#include "engine/base/math.h"

#include <charconv>
#include <cmath>

namespace hall {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t bits = 0;
  const char* const end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so "12345g" ends early and is
  // refused.
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
  // "FF000080" splits into FF0000 and an alpha of 128 / 255, about 0.5.
  return text.size() == 6 ? Hex(bits) : Hex(bits >> 8).WithAlpha((bits & 255) / 255.0f);
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 min = glm::max(Min(), other.Min());
  // Rectangles that do not meet give size zero, not a negative one: for spans 0 to 2 and 5 to 7,
  // min is 5 and max is raised from 2 to 5.
  return Between(min, glm::max(min, glm::min(Max(), other.Max())));
}

Rect Rect::Union(const Rect& other) const {
  return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Color Lerp(const Color& from, const Color& to, float share) {
  return {Lerp(from.r, to.r, share), Lerp(from.g, to.g, share), Lerp(from.b, to.b, share),
          Lerp(from.a, to.a, share)};
}

float WrapAngleAround(float degrees) {
  const float wrapped = degrees - std::floor(degrees / 360) * 360;
  // -30 becomes 330. A tiny negative angle can round to exactly 360, and that, like NaN, becomes
  // 0.
  return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  const float turn = WrapAngle(to - from);
  // From 350 to 10 gives 20, from 10 to 350 gives -20, and a half turn stays 180.
  return turn > 180 ? turn - 360 : turn;
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 half = glm::radians(degrees) / 2.0f;
  const Quat aboutZ(std::cos(half.z), 0, 0, std::sin(half.z));
  if (degrees.x == 0 && degrees.y == 0) return aboutZ;
  return Quat(std::cos(half.y), 0, std::sin(half.y), 0) * Quat(std::cos(half.x), std::sin(half.x), 0, 0) *
         aboutZ;
}

Vec3 ToEuler(const Quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  // Rounding can push the sine just past 1, where asin would give NaN.
  const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
  Vec3 radians(std::asin(sinX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
  // Looking straight up or down, y and z are one axis.
  if (std::abs(sinX) > 0.99999f) radians = {radians.x, std::atan2(-m[0][2], m[0][0]), 0};
  const Vec3 degrees = glm::degrees(radians);
  return {WrapAngle(degrees.x), WrapAngle(degrees.y), WrapAngle(degrees.z)};
}

}  // namespace hall
