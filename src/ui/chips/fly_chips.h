// A betting chip in flight. Games take it from the pool (`AGameFxMgr`, the template "Prefab/Chips/FlyChips"),
// fill it, fly it with its two tweens, and hand it back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/animation/tween_components.h"
#include "engine/scene/pools.h"
#include "engine/widgets/sprite.h"
#include "ui/chips/chip_glitter.h"

namespace hall {

class FlyChips : public Pooled {
 public:
  static constexpr Vec3 niuFixPos{-55, -308, 0};
  static constexpr Vec3 cowFixPos{-373, -329, 0};

  std::string flychipspath;
  int preloadcount = 20;
  Ref<Sprite> chipsIcon;
  std::string chipsAudio;
  // The games keep these. `recovered` is cleared whenever the chip leaves the pool.
  bool recovered = false;
  bool isFlying = false;
  int chipsType = 0;  // the bet area
  int userId = 0;
  int chipsIndex = 0;  // of the button with its value, from 1

  // A price without a row shows as the dearest chip below it.
  void SetChipsInfo(int64_t price, int type, int playersid);

  int64_t curPrice() const { return price_; }
  bool isFangzhuan() const { return isFangzhuan_; }
  Object* fangzFX() const { return glitter_.shown(); }
  // Each is added, at rest, when the object has none.
  PositionTween& Tpos() const;
  RotationTween& Trot() const;

  Vec3 curPos() const { return object().localPosition(); }
  // A new random landing point in its baccarat bet area.
  Vec3 chipsPos() const;
  // The rectangle that `chipsPos` draws from for bet area `type`, the upper ends left out; none for another.
  struct Spread {
    Vec2 min, limit;
  };
  static std::optional<Spread> SpreadOf(int type);
  // Where the local player's chip returns to.
  Vec3 fixPos() const;

  // Lets a square chip glitter after `time`, until it is filled again.
  Routine ShowFangzhuanFX(float time);
  void PreCreatePoolObj() const;

  static void Describe(Type<FlyChips>& type);

 protected:
  void OnSpawned() override { recovered = false; }

 private:
  ChipGlitter glitter_;
  int64_t price_ = 0;
  bool isFangzhuan_ = false;
};

}  // namespace hall
