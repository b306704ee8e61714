// Paints a picture of a creature that faces right as a strip through which a wave runs from head to tail,
// over its own shadow. A clip makes it swim by running `phase` from 0 to 1.
#pragma once

#include "engine/render/drawable.h"

namespace hall {

class SwimmingFigure : public Drawable {
 public:
  const Material& MaterialAt(size_t index) const override { return index == 0 ? material() : shadow_; }

  static void Describe(Type<SwimmingFigure>& type);

 protected:
  void Build(Geometry& geometry) override;
  bool Outdated() const override { return true; }

 private:
  void AddShadow(Geometry& geometry);
  void AddStrip(Geometry& geometry, uint32_t firstVertex) const;

  float phase_ = 0;
  int columns_ = 6;
  float waves_ = 0.6f;  // Along its length.
  float sway_ = 0;      // How far the tail swings to each side.
  float flap_ = 0;      // The share by which its breadth swells and shrinks, as wings do.
  Vec2 shadowOffset_{0};
  Material shadow_;
};

}  // namespace hall
