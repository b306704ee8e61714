// Shakes its object, usually a camera, and leaves it where it would have been without the shake.
#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace hall {

class CameraShake : public Component {
 public:
  float strength = 14;  // the widest swing of an explosion, in the parent's units

  // Short and hard.
  void Explosion();
  // Long and rolling.
  void Earthquake();
  bool IsShaking() const { return elapsed_ < shake_.seconds; }

  static void Describe(Type<CameraShake>& type);

 protected:
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  struct Shake {
    float seconds = 0;
    float swingsPerSecond = 0;
    float share = 0;  // of the strength
  };

  void Begin(const Shake& shake);
  void Displace(Vec3 offset);

  Shake shake_;
  float elapsed_ = 0;
  Vec3 offset_{0};
};

}  // namespace hall
