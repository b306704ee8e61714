// How a drawable's triangles are painted. A material is a plain value: each drawable owns its own,
// and to swap one is to assign it.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/fwd.h"
#include "engine/base/math.h"
#include "engine/render/picture.h"

namespace hall {

// What painting a run whose plan holds reads of it comes first, in one line: the colours and the switches;
// the picture and how it is mapped, which only working the plan out again reads, come after.
struct Material {
  Color tint{1, 1, 1, 1};
  Color flash{0, 0, 0, 0};  // added to the picture, by its alpha: the blink of a fish that is hit
  bool grey = false;
  bool additive = false;
  bool solid = false;     // hides what lies behind it in space, whatever the drawing order
  bool oneSided = false;  // triangles that face away are dropped
  bool lit = false;       // shaded by its normals, under one fixed light
  bool ripple = false;    // the picture wavers as if under water
  PicturePtr picture;
  Vec2 offset{0};  // uv * scale + offset; a whole-texture picture repeats beyond its edges
  Vec2 scale{1};

  // A shader is a named choice of the switches above: "Default", "Grey", "Additive", "Solid", "Lit",
  // "Ripple", and the names that client code uses for them. An unknown name is a fault.
  void SetShader(std::string_view name);
  std::string shader() const;
  static Material WithShader(std::string_view name);

  static void Describe(Type<Material>& type);
};

}  // namespace hall
