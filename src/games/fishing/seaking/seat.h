// SeaKing's seat, cannon and skill button: a lightning line from the cannon to the locked fish, and the
// seat's small tips.
#pragma once

#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/seat/seat.h"
#include "games/fishing/common/seat/skill_button.h"

namespace hall {

class Label;
class Sprite;

class SeaKingPlayer : public FishingSeat {
 public:
  void Init(FishingGame& controller, const pb::CatchFish_PlayerData& data) override;
  void OnLockedShot(const SeaFish& fish) override;

  void showIsme();
  void showHitsTip(int times);
  void showGetChipFX() override;
  void showSmallFishTip(const std::string& image, int64_t chips);
  // Where its big tips stack, in the window.
  Object& bigTipRoot() const { return *bigTipRoot_; }

  static void Describe(Type<SeaKingPlayer>& type);

 protected:
  void DrawLineToLockFish() override;
  void OnUpdate() override;

 private:
  Ref<Object> isMe_, hitTip_, getChipsTip_, smallFishTip_, lockLine_, lockEnd_, bigTipRoot_;
  float flashLeft_ = 0;
};

class SeaKingWeapon : public Cannon {};

class SeaKingSkillItem : public SkillButton {
 protected:
  std::vector<SeaFish*> LockCandidates() const override;
};

}  // namespace hall
