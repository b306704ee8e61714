// The window over a bird table: the lineage's, which tells each catch by its multiple (a burst, an egg that
// flies to the seat, the seat's prompt, the bird's voice), shows the migration of a flock, and the windfall
// of a very large own catch.
#pragma once

#include <vector>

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
  // A catch's lights add to what is under them. Of the birds of one net, caught together and close by, only
  // one lights its burst and its egg's glow for a stretch of the screen, so that a net full of birds shines
  // as one catch does rather than adding up to a white block.
  struct Light {
    Vec2 place;
    float since;
  };
  // Whether a light at `place` now shines: not where another of `lights` still shines within `reach`, which
  // have `seconds` each. Takes the place if so.
  static bool TakeLight(std::vector<Light>& lights, Vec2 place, float seconds, float reach);
  Object* PlayMultipleEffect(Vec2 place, float scale);

 private:
  void ShowBanner(int64_t chips);
  void ShowRainbow();
  void PlayBirdSound(const SeaFish& fish, float multiple) const;

  Ref<Object> qianxiAnim_, hengcaiAnim_, flicker_, caiHong_;
  Ref<Label> hengcaiTxt_;
  std::vector<Light> eggGlows_, bursts_;  // those that still shine
};

}  // namespace hall
