// Small components of the SeaKing scene: waves that run along the top of a mesh, the two-digit countdown of a
// seat, and the drill shell of the super bullet.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "games/fishing/common/seat/super_bullet.h"

namespace hall {

class MeshRenderer;
struct Picture;
class Sprite;

// Lifts the first ten vertices of its object's mesh on a wave; the others keep their places.
class SeaWaveEffect : public Component {
 public:
  enum class EffectType { Cycle, Amplitude };

  // The height of a vertex at (x, y, z) after `t` seconds.
  static float WaveHeight(EffectType type, Vec3 base, float t, float speed, float amplitude);

  static void Describe(Type<SeaWaveEffect>& type);

  float amplitude = 1;
  float speed = 3;
  EffectType effectType = EffectType::Cycle;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  Ref<MeshRenderer> mesh_;
  std::vector<Vec3> baseVertex_, nowVertex_;
};

// Counts whole seconds down with a picture for each digit.
class SeaTimer : public Component {
 public:
  // Ends any countdown under way.
  void SetTime(int time);
  void CloseTimer();

  static void Describe(Type<SeaTimer>& type);

 private:
  void Show();

  int time_ = 0;
  Ref<Sprite> image1_, image2_;
  std::vector<std::shared_ptr<const Picture>> sprites_;
};

// The drill of the super bullet crosses the sea at twice its flight's pace.
class SeaKingSuperBullet : public SuperBullet {
 protected:
  float Pace() const override { return 2; }
};

}  // namespace hall
