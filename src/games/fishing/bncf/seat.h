// Bncf's seat, cannon, skill button and drill.
#pragma once

#include "games/fishing/common/birds/seat.h"
#include "games/fishing/common/lineage/seat.h"
#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/seat/super_bullet.h"

namespace hall {

class BncfPlayer : public BirdSeat {};

class BncfWeapon : public Cannon {};

class BncfSkillItem : public LineageSkillButton {};

class BncfSuperBullet : public SuperBullet {};

}  // namespace hall
