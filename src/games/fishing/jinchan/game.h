// JinChan: the SeaKing lineage on a table that never turns and without its special weapons. Its bosses come
// at once with their scenery, every locked shot flies as a bullet, its buffs are 1 to 4, and its return
// button always leaves.
#pragma once

#include "games/fishing/common/lineage/fish.h"
#include "games/fishing/common/lineage/hall.h"
#include "games/fishing/common/room/simulator.h"

namespace hall {

class JinChanWindow;

class JinChanGame : public HallGame {
 public:
  // The running scene's, or null.
  static JinChanGame* instance() { return dynamic_cast<JinChanGame*>(Current()); }
  static constexpr char kBundle[] = "jinchangameres";
  static FishingSetup Constants();
  static const Lineage& Rules();
  const Lineage& lineage() const override { return Rules(); }

  // A press on a fish chooses no lock: the lock picks its targets itself.
  void OnFishTouched(SeaFish&) override { pointObjects = "fish"; }

  static void Describe(Type<JinChanGame>& type);

 protected:
  FishingSetup MakeSetup() const override { return Constants(); }
  FishManager& AddFishManager(Object& holder) override;
  std::string_view BossMusic() const override { return "seaking_bg_king"; }
  std::span<const std::string_view> TideSounds() const override;
};

// The room's sea, which cross-fades between its four pictures, the layer of a boss's scenery over it, and
// the music.
class JinChanBG : public HallBackdrop {
 public:
  void playBgMusic() override;

  static void Describe(Type<JinChanBG>& type);

 protected:
  float FadeSeconds(bool bFade) const override;
  void OnStart() override;
};

// The stand-in for JinChan's server, while `GlobalVariable.JinChanTestCode` is on.
class JinChanTestCode : public FishingSimulator {};

}  // namespace hall
