// The slot scene's sounds: the reel music of each spin (its own during free spins), the near-win sound
// while a reel runs long, each reel's rest sound by the scatters and jackpots seen so far, the fade of the
// music, and silence when the machine closes.
#pragma once

#include "engine/scene/component.h"

namespace hall {

class SlotsMusic : public Component {
 public:
  static constexpr float kNearWinPlay = 2.2f;
  static constexpr float kNearWinGap = 0.1f;
  static constexpr int kNearWinPlays = 4;
  static constexpr int kFadeSteps = 20;
  static constexpr float kFadeStep = 0.1f;

  static SlotsMusic* Ins();

  bool isPlayAccelerate = false;

  void PlaySpin();
  void StopSpin();
  void TweenStopSpin();
  void PlayAccelerate();
  void StopAccelerate();
  void PlayRollingStop(int index);
  void Dispose();

  static void Describe(Type<SlotsMusic>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Routine YieldAccelerate();
  Routine Fade(int count);
};

}  // namespace hall
