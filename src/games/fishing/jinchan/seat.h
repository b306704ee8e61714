// JinChan's seat, cannon and skill button. A locked fish draws the seat's aim to it: the cannon turns to it
// and the aim mark lies on it, and the shot flies as a bullet.
#pragma once

#include "games/fishing/common/lineage/seat.h"
#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/seat/super_bullet.h"

namespace hall {

class JinChanPlayer : public LineageSeat {
 public:
  static void Describe(Type<JinChanPlayer>& type);

 protected:
  void DrawLineToLockFish() override;

 private:
  Ref<Object> aimPoint_;
};

class JinChanWeapon : public Cannon {};

class JinChanSkillItem : public LineageSkillButton {};

// Its drill flies at its flight's own pace.
class JinChanSuperBullet : public SuperBullet {};

}  // namespace hall
