// NewJinChan: a sea for six cannons, three on each edge. Its catches are told by their multiple of the
// shot's price, as at the bird tables: an egg flies from each caught fish to the catcher, a burst and a
// shake greet a catch of five to twenty times, a rainbow one of a hundred times or more, and the catcher's
// coins jump out of their seat. Its buffs 1 to 9 hold their fish: the first is paid as its tip begins, where
// its fish was; the third and fourth strike and net the held fish from where the player last caught such a
// one; the eighth and ninth make them pulse. Its tides sweep a new sea in behind a wave.
#pragma once

#include <array>

#include "games/fishing/common/birds/fish.h"
#include "games/fishing/common/birds/game.h"
#include "games/fishing/common/room/simulator.h"

namespace hall {

class NewJinChanGame : public BirdGame {
 public:
  // The running scene's, or null.
  static NewJinChanGame* instance() { return dynamic_cast<NewJinChanGame*>(Current()); }
  static constexpr char kBundle[] = "newjinchangameres";
  // By seat, counted from the bottom left: 0, 4 and 5 on the bottom edge, 1, 2 and 3 on the top.
  static constexpr std::array<Vec2, 6> kSeatBulletPositions = {
      {{281, 58.3f}, {281, 693.91f}, {667, 693.91f}, {1048, 693.91f}, {1048, 58.3f}, {667, 58.3f}}};
  static constexpr std::array<Vec2, 6> kSeatGunPositions = {
      {{281, 43.3f}, {281, 708.91f}, {667, 708.91f}, {1048, 708.91f}, {1048, 43.3f}, {667, 43.3f}}};
  // A shot this far round from the right, or more, would point the muzzle down.
  static constexpr float kMuzzleLimit = 3.1f;

  static FishingSetup Constants();
  static const Lineage& Rules();
  static const Flock& Catches();
  const Lineage& lineage() const override { return Rules(); }
  const Flock& flock() const override { return Catches(); }

  static void Describe(Type<NewJinChanGame>& type);

 protected:
  FishingSetup MakeSetup() const override { return Constants(); }
  FishManager& AddFishManager(Object& holder) override;
  std::string_view BossMusic() const override { return {}; }
  std::span<const std::string_view> TideSounds() const override { return {}; }
  void OnBossWarning(bool) override {}
  void OnTideWarning() override;
  void OnEventOver() override;
};

class CNewJinChanFishMgr : public ModelFishManager {
 protected:
  FishView& AddView(Object& holder) override;
};

// Its fish of tags 3, 4, 8 and 9 wear their buff's effect.
class NewJinChanFishBase : public BirdFishView {
 protected:
  int TagEffect(int tag) const override;
};

// The stand-in for NewJinChan's server, while `GlobalVariable.NewJinChanTestCode` is on.
class NewJinChanTestCode : public FishingSimulator {};

}  // namespace hall
