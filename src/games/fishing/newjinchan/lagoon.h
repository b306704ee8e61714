// NewJinChan's lagoon: three layers of one sea, behind the fish.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "games/fishing/common/lineage/hall.h"

namespace hall {

class Random;
class Sprite;
struct Picture;

// Three layers of one sea, of which the top one changes: a new sea slides in from the right behind a wave
// that sweeps across the field.
class NewJinChanBG : public HallBackdrop {
 public:
  static NewJinChanBG* Ins() { return dynamic_cast<NewJinChanBG*>(HallBackdrop::Ins()); }

  // A little later, whatever is asked.
  void SwithBossBackGround(bool active) override;
  void SwithBackGround();
  void playBgMusic() override;
  // The index of the sea that shows.
  int bgIndex() const { return bgIndex_; }

  static void Describe(Type<NewJinChanBG>& type);

 protected:
  float FadeSeconds(bool) const override { return 0; }
  void OnStart() override;

 private:
  float LayerWidth() const;
  // The wave and the coming sea where the sweep has brought them `seconds` after it set out, at the screen's
  // width of now.
  void PlaceSweep(float seconds, float onwards);

  Ref<Sprite> bg1_, bg2_, bg3_;
  Ref<Object> bolang_;
  std::vector<std::shared_ptr<const Picture>> seas_;
  int bgIndex_ = 0;
  int seaCount_ = 4;
  // Seconds since the wave set out, while it sweeps.
  std::optional<float> swept_;
};

// Where a sweep over layers `width` wide has brought the wave and the coming sea `seconds` after it set out,
// as x of their middles; `over` once the wave has gone out of sight.
struct Sweep {
  float wave = 0, coming = 0;
  bool over = false;
};
Sweep SweepAt(float width, float seconds);

// Which sea a change takes: any but the one that shows, where there is another; `shown` is none at first.
int NextSea(int count, std::optional<int> shown, Random& chance);

// Stops every sound and plays one of the lagoon's tunes.
void PlayLagoonMusic();

}  // namespace hall
