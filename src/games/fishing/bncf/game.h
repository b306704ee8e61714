// Bncf: the bird table of a hundred birds and the phoenix. Its sky scrolls on three panels and takes the
// boss's picture after the flock's migration; its catches are held under tags 1 to 9; each shot tells the
// server whether it came by itself, and every seat shows whose do; three phoenixes fly over the table when
// they are caught, and pay out only when they have flown.
#pragma once

#include "games/fishing/common/birds/fish.h"
#include "games/fishing/common/birds/game.h"
#include "games/fishing/common/room/simulator.h"

namespace hall {

class Sprite;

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

// Where panel `n` of `count` stands once the sky has drifted `travelled` to the left, and whether it shows
// its picture mirrored: the panels start side by side a `step` apart, every other one mirrored, and one that
// has gone a step past the left edge comes back behind the last, turned over, so that the edges that meet are
// always copies of one edge of the picture.
struct SkyPanelPlace {
  float x;
  bool mirrored;
};
SkyPanelPlace SkyPanelAt(int n, int count, float step, double travelled);

// One picture on three panels that drift to the left and join seamlessly, each the mirror of the next; a
// boss's picture replaces it, after the flock's migration when it is asked for.
class BncfBG : public HallBackdrop {
 public:
  static BncfBG* Ins() { return dynamic_cast<BncfBG*>(HallBackdrop::Ins()); }

  void SwithBossBackGround(bool active) override { SwithBossBackGround(active, false); }
  void SwithBossBackGround(bool active, bool playAnim);
  void playBgMusic() override;

  static void Describe(Type<BncfBG>& type);

 protected:
  float FadeSeconds(bool) const override { return 0; }
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SwithBackGround(bool iBoss);
  void SetBackGroundAnim();
  void PlacePanels();

  std::vector<Ref<Object>> panels_;
  std::vector<std::shared_ptr<const Picture>> skies_;
  float offset_ = 5, singScreenTime_ = 80;
  double travelled_ = 0;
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
