// One chip of a `StackChips`: either in the stack's grid, or from the pool and flying onto it. Its template
// is "Prefab/Chips/StackChipItem".
#pragma once

#include <string>

#include "engine/animation/tween_components.h"
#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"
#include "ui/chips/chip_rows.h"

namespace hall {

class StackChipItem : public Component {
 public:
  using Callback = Owned<void()>;

  // How much higher each chip of a stack lies than the one under it.
  static constexpr float kThickness = 9;
  static constexpr float kStackedScale = 0.6f;

  Ref<Sprite> chipIcon;
  Ref<PositionTween> twepos;
  Ref<AlphaTween> twnalp;
  Ref<ScaleTween> twnsca;
  Vec3 StartPos{0, -180, 0};
  Vec3 EndPos{0};

  void SetChipInfo(const rows::ChipsInfo& row);
  int price() const { return price_; }
  void ShowItem() { object().SetActive(true); }
  // Also ends its flight, without the completion.
  void HideItem();

  // Shrinks and fades on the way, then goes back to the pool.
  void PlayFlyToDesk2(Vec3 start, Vec3 end, const rows::ChipsInfo& row, float delay, Callback completion);
  // From `StartPos` to the place `index` above `EndPos`, where it pulses.
  void PlayFlyToDesk2(float delay, int index);
  void PlayFlyToPos(float delay, Vec3 destination, Callback completion);

  // These two fade it out, late in a flight that starts after `delay`, and back in.
  void PlayTweAlpha(float delay);
  void PlayTenAlpha2(float delay);
  // These two shrink it, and make it pulse.
  void PlayTwnScal(float delay);
  void PlayTwnScal1(float delay);
  void DelayPlayAudio() const;

  static void Describe(Type<StackChipItem>& type);

 private:
  void Fly(Vec3 from, Vec3 to, float delay, Action landed);
  void MakeOpaque();

  std::string audioname_;
  int price_ = 0;
};

}  // namespace hall
