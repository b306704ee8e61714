// Bncf's sky: one picture on three panels that drift to the left and join seamlessly.
#pragma once

#include <memory>
#include <vector>

#include "games/fishing/common/lineage/hall.h"

namespace hall {

struct Picture;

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
  Vec2 PanelSize() const;

  std::vector<Ref<Object>> panels_;
  std::vector<std::shared_ptr<const Picture>> skies_;
  float offset_ = 5, singScreenTime_ = 80;
  double travelled_ = 0;
};

}  // namespace hall
