// How SeaKing shows its fish: models of its bundle, octopuses that keep their heads up, and the attack of the
// fish that strikes back.
#pragma once

#include "games/fishing/common/lineage/fish.h"

namespace hall {

// Fish ids that SeaKing treats apart.
namespace SeaKingFish {
inline constexpr int kStageBosses[] = {28, 29, 30, 31, 32};
inline constexpr int kBigFish[] = {24, 33, 38};
inline constexpr int kAttacker = 30, kJellyfish = 33;
inline bool IsOctopus(int id) { return id == 29 || id == 32; }
inline bool IsBig(int id) { return std::ranges::count(kBigFish, id) > 0; }
}  // namespace SeaKingFish

class CSeaFishMgr : public ModelFishManager {
 protected:
  FishView& AddView(Object& holder) override;
};

class SeaFishFishBase : public LineageFishView {
 public:
  // Plays its attack and swims on.
  void Attack();

  static void Describe(Type<SeaFishFishBase>& type);

 protected:
  bool TurnsWithPath() const override;
};

}  // namespace hall
