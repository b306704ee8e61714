// A ribbon along the way its object has lately moved in the xy plane, fading toward its end.
// The picture's right edge lies at the object.
#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace hall {

class Trail : public Drawable {
 public:
  float time = 0.3f;  // how long a stretch of the way stays
  float startWidth = 20;
  float endWidth = 0;

  void Clear();

  bool InWorldSpace() const override { return true; }

  static void Describe(Type<Trail>& type);

 protected:
  void OnDisable() override { Clear(); }
  void OnLateUpdate() override;
  void Build(Geometry& geometry) override;

 private:
  struct Point {
    Vec3 position;
    float age = 0;
  };

  std::vector<Point> points_;  // the oldest first
};

}  // namespace hall
