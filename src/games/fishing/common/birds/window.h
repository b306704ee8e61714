// The window over a bird table: the lineage's, which tells each catch by its multiple (a burst, an egg that
// flies to the seat, the seat's prompt, the bird's voice), shows the migration of a flock, and the windfall
// of a very large own catch.
#pragma once

#include "games/fishing/common/lineage/window.h"

namespace hall {

class BirdSeat;
struct Flock;

class BirdWindow : public LineageWindow {
 public:
  void ShowTipPlayerGetFish(const pb::CatchFish_RemoveFishRes& data) override;
  // A flock migrates: it only holds fire.
  void ShowStateChangeFX() override {}
  void ShowYuZhenFx() override { PlayQianxiAnim(); }
  void ShowBossOutFx() override;
  void PlayQianxiAnim();
  void PlayHengcaiAnim(int64_t chips);

  static void Describe(Type<BirdWindow>& type);

 protected:
  const Flock& flock() const;

 protected:
  // All that a caught bird still in sight shows; `place` is where it is in the window.
  virtual void ShowCatchOf(const SeaFish& fish, BirdSeat& seat, int64_t chips, float multiple,
                           int specialType);
  void LayEgg(std::string_view egg, Vec2 place, const BirdSeat& seat);
  Object* PlayMultipleEffect(Vec2 place, float scale);

 private:
  void ShowBanner(int64_t chips);
  void ShowRainbow();
  void PlayBirdSound(const SeaFish& fish, float multiple) const;

  Ref<Object> qianxiAnim_, hengcaiAnim_, flicker_, caiHong_;
  Ref<Label> hengcaiTxt_;
};

}  // namespace hall
