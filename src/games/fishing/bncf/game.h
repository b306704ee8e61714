// Bncf: the bird table of a hundred birds and the phoenix. Its sky (sky.h) scrolls on three panels and takes
// the boss's picture after the flock's migration; its catches are held under tags 1 to 9; each shot tells the
// server whether it came by itself, and every seat shows whose do; three phoenixes fly over the table when
// they are caught, and pay out only when they have flown.
#pragma once

#include "games/fishing/common/birds/fish.h"
#include "games/fishing/common/birds/game.h"
#include "games/fishing/common/room/simulator.h"

namespace hall {

class BncfGame : public BirdGame {
 public:
  // The running scene's, or null.
  static BncfGame* instance() { return dynamic_cast<BncfGame*>(Current()); }
  static constexpr char kBundle[] = "bncfgameres";
  static FishingSetup Constants();
  static const Lineage& Rules();
  const Lineage& lineage() const override { return Rules(); }
  const Flock& flock() const override;
  // The phoenixes' cries, which the music spares.
  static std::span<const std::string_view> PhoenixSounds();

  void Leave() override;

  static void Describe(Type<BncfGame>& type);

 protected:
  FishingSetup MakeSetup() const override { return Constants(); }
  FishManager& AddFishManager(Object& holder) override;
  std::string_view BossMusic() const override { return {}; }
  std::span<const std::string_view> TideSounds() const override { return {}; }
  void OnBossWarning(bool known) override;
  void OnTideWarning() override;
  void OnEventOver() override;
};

class CBncfFishMgr : public ModelFishManager {
 protected:
  FishView& AddView(Object& holder) override;
};

// Each of its three tags of note wears an effect of its own, behind the bird.
class BncfFishBase : public BirdFishView {
 protected:
  int TagEffect(int tag) const override;
};

// The stand-in for Bncf's server, while `GlobalVariable.BncfTestCode` is on.
class BncfTestCode : public FishingSimulator {};

}  // namespace hall
