// The odds wheel of the cave theme: six multiplier sectors under a fixed pointer. The win presentation opens
// it with the spin's lucky multipliers; it spins once for each, lands on its sector, adds it to the total
// shown as "x" and the total, and at the end shows the bonus win and tells the machine that it is over. The
// wheel counts frames, not seconds: it turns faster at a higher frame rate.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/slots/common/machine/slot_panels.h"

namespace hall {

class SlotoRollPlate : public Component, public SlotBonus {
 public:
  enum class State { State_None = 0, State_Uniform = 1, State_Deceleration = 2, State_Stopping = 3 };

  static constexpr float kUniformStep = 6;
  static constexpr float kFirstSpeed = 60, kSpeedLoss = 0.55f, kLeastSpeed = 6;
  static constexpr float kSlowTurns = 720;
  static constexpr float kNearSlowing = 2, kNearStopped = 0.1f, kSettle = 0.3f;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kNextRollAfter = 1, kOverAfter = 4;
  static constexpr int kLabelEffect = 1056;

  Ref<Object> panel;  // what shows and hides; this component's own object stays active
  Ref<Sprite> plateTex, needleTex;
  Ref<Label> OddsLabel;
  int curOdds = 0;
  Ref<Object> oddsFx;
  float targetAngle = 0;
  State curState = State::State_None;
  std::string resBundleName;
  std::vector<int> AllOddsList;
  float totalAngles = 0;
  float speed = 0;

  void ShowRollPlate(const std::vector<int>& oddslist);
  void StartRoll(int odds);
  void HideRollPlate();
  void Reset();
  float angle() const { return angle_; }

  // As a bonus game of the win presentation.
  void Open(const std::vector<int>& luckyNumbers) override { ShowRollPlate(luckyNumbers); }
  void Close() override { HideRollPlate(); }
  // The multipliers that the wheel rolls, added up.
  int64_t Multiplier(std::span<const int> luckyNumbers) const override;

  static void Describe(Type<SlotoRollPlate>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

 private:
  void SetAngle(float degrees);
  void Landed();
  void Finish();

  float angle_ = 0;  // 0 to below 360, as the wheel reports it
};

}  // namespace hall
