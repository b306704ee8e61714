// CatchBird: the bird table of the SeaKing lineage. Its sky never turns; a locked shot strikes with the
// cannon's bolt and makes no bullet; buffs 1 to 4 hold their catch (the first tipped as 0); a boss comes at
// once with its storm; a flock's migration holds fire; an own catch of a hundred times the shot is a
// windfall.
#pragma once

#include "games/fishing/common/birds/fish.h"
#include "games/fishing/common/birds/game.h"
#include "games/fishing/common/room/simulator.h"

namespace hall {

class CatchBirdGame : public BirdGame {
 public:
  // The running scene's, or null.
  static CatchBirdGame* instance() { return dynamic_cast<CatchBirdGame*>(Current()); }
  static constexpr char kBundle[] = "catchbirdres";
  static FishingSetup Constants();
  static const Lineage& Rules();
  const Lineage& lineage() const override { return Rules(); }
  const Flock& flock() const override;

  static void Describe(Type<CatchBirdGame>& type);

 protected:
  FishingSetup MakeSetup() const override { return Constants(); }
  FishManager& AddFishManager(Object& holder) override;
  std::string_view BossMusic() const override { return "catchBird_bgm3"; }
  std::span<const std::string_view> TideSounds() const override;
};

// The room's skies, which cross-fade, and the storm over which a boss flies; each new sky brings new music.
class CatchBirdBG : public HallBackdrop {
 public:
  void playBgMusic() override;

  static void Describe(Type<CatchBirdBG>& type);

 protected:
  float FadeSeconds(bool bFade) const override;
  bool MusicWithEachSea() const override { return true; }
  void OnStart() override;
};

class CCatchBirdFishMgr : public ModelFishManager {
 protected:
  FishView& AddView(Object& holder) override;
};

// A bird of the whirlwind wears it, and a rare bird its glow. Two kinds keep their facing whatever their
// path.
class CatchBirdFishBase : public BirdFishView {
 protected:
  bool TurnsWithPath() const override;
  int TagEffect(int tag) const override;
};

// The stand-in for CatchBird's server, while `GlobalVariable.CatchBirdTestCode` is on.
class CatchBirdTestCode : public FishingSimulator {};

}  // namespace hall
