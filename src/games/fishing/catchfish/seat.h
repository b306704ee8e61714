// CatchFish's seat, cannon and skill button: a reticle on the locked fish, and the seat's small tips.
#pragma once

#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/seat/seat.h"
#include "games/fishing/common/seat/skill_button.h"

namespace hall {

class CFHBuffTip;
class FlyText;

class CatchFishPlayer : public FishingSeat {
 public:
  void Init(FishingGame& controller, const pb::CatchFish_PlayerData& data) override;

  void showIsme();
  void showHitsTip(int times);
  void showBuff(int tag, int time, int64_t chips);
  void showGetChipFX() override;
  void ShowFlyText(int64_t chips);

  static void Describe(Type<CatchFishPlayer>& type);

 protected:
  void DrawLineToLockFish() override;

 private:
  Ref<Object> reticle_, hitsTip_, chipEffectParent_, isMe_;
  Ref<CFHBuffTip> buffTip_;
  Ref<FlyText> flyText_;
};

class CatchFishWeapon : public Cannon {};

class CatchFishSkillItem : public SkillButton {
 protected:
  std::vector<SeaFish*> LockCandidates() const override;
};

}  // namespace hall
