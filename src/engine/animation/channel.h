// The values of an object that animations move, each read and written as up to four numbers.
// Tweens, tween components and clips share them.
#pragma once

#include <string_view>

#include "engine/base/math.h"

namespace hall {

class Object;
class Visual;

inline Vec4 ToVec4(const Color& color) { return {color.r, color.g, color.b, color.a}; }
inline Color ToColor(Vec4 value) { return {value.x, value.y, value.z, value.w}; }

struct Channel {
  Vec4 (*read)(Object& object);
  void (*write)(Object& object, Vec4 value);
  // Where the object keeps what the channel moves, for a walk to ask for ahead; null where it is not the
  // object's own (a world place, an alpha, a colour).
  const void* (*place)(const Object& object) = nullptr;

  static const Channel kPosition, kLocalPosition, kRotation, kLocalRotation, kScale;
  // Of the object's panel or widget; an object without either is given an empty widget.
  static const Channel kAlpha;
  // These two do nothing on an object without a drawable, or without a sprite.
  static const Channel kColor, kFill;

  // "position", "rotation" and "scale" (all local), "alpha" or "color"; otherwise null.
  static const Channel* Named(std::string_view name);
  // What kAlpha reads and writes on the object: its first panel or drawable, or the widget that it is given.
  static Visual& AlphaOf(Object& object);
};

}  // namespace hall
