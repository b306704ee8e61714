// A jackpot counter that never stands still: given a target it jumps to it once, then counts up every frame
// so that it grows by the given amount every five seconds, until the next target. The step follows the
// engine's target frame rate whenever that changes, and the count stops at its ceiling.
#pragma once

#include <cstdint>
#include <limits>
#include <string>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace hall {

class JackPotNumber : public Component {
 public:
  static constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  static constexpr float kSeconds = 5;
  static constexpr int64_t kChange = 10000;

  Ref<Label> UIText;
  Ref<Sprite> jackpotSprite;
  Ref<Sprite> jackpotTex;
  int64_t fCurrent = 0, fTarget = 0, lastJackPot = 0;
  int64_t fMax = kMax;

  void SetByType(const std::string& type);
  void Change(int64_t target, int64_t changeData);
  void UpdateIceState(bool isShow);
  std::string ToString() const;
  float speed() const { return fSpeed_; }

  static void Describe(Type<JackPotNumber>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Rate();
  // The three counters of a machine print their figures at one size: the largest at which each fits its room.
  void FitWithNeighbours();

  float fSpeed_ = 1;
  int64_t changeData_ = kChange;
  int rate_ = 0;  // the frame rate the step was made for
  // The text shown, kept so that an unchanged count costs nothing.
  int64_t shown_ = -1;
  // The size the template gives the figure, and the size at which this one's figure would fit its room.
  float fullSize_ = 0, fits_ = 0;
  size_t fittedLength_ = 0;  // the characters of the figure last measured
};

}  // namespace hall
