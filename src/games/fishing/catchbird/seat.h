// CatchBird's seat, cannon, skill button and drill.
#pragma once

#include "games/fishing/common/birds/seat.h"
#include "games/fishing/common/lineage/seat.h"
#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/seat/super_bullet.h"

namespace hall {

class CatchBirdPlayer : public BirdSeat {};

class CatchBirdWeapon : public Cannon {};

class CatchBirdSkillItem : public LineageSkillButton {};

class CatchBirdSuperBullet : public SuperBullet {};

}  // namespace hall
