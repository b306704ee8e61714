// SeaKing's seat, cannon and skill button: a lightning line from the cannon to the locked fish, the storm
// gun that the server lends the seat, and the fire storm of its cannon.
#pragma once

#include "games/fishing/common/lineage/seat.h"
#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/seat/super_bullet.h"

namespace hall {

namespace pb {
class CatchFish_PlayerElectromFireRes;
}

class Label;
class SeaTimer;
class Sprite;

// The electric storm: a gun with an eel in its barrel that the player aims and fires once; its discharge
// shows for 3 s, and then the cannon is back.
class ElecStormGun : public SpecialGun {
 public:
  static constexpr float kDischargeSeconds = 3;

  void InitElecStormBullet(FishingSeat& seat);
  void ShootElecStormBullet(FishingSeat& seat, const pb::CatchFish_PlayerElectromFireRes& res);
  void RemoveElecStorm();
  bool discharging() const { return held() && effect_ && effect_->activeSelf(); }

  static void Describe(Type<ElecStormGun>& type);

 protected:
  std::string_view CallName() const override { return "RequestShootElecStormBullet"; }
  void Send(const SpecialShot& shot) override;

 private:
  Ref<Object> effect_;
};

class SeaKingPlayer : public LineageSeat {
 public:
  ElecStormGun* elecStorm() const { return elecStorm_; }
  SpecialGun* HeldGun() const override;
  // The fire storm: the cannon fires the storm weapon for nothing, and the seat counts 30 s down.
  void ShowFireStormIcon(int time);
  void HideFireStormIcon();
  bool iFireStrom() const { return fireStorm_; }

  static void Describe(Type<SeaKingPlayer>& type);

 protected:
  void ResetSpecials() override;

 private:
  Ref<ElecStormGun> elecStorm_;
  Ref<Object> fireStormEffect_, fireStormWeapon_;
  Ref<SeaTimer> timeTick_;
  bool fireStorm_ = false;
};

class SeaKingWeapon : public Cannon {};

class SeaKingSkillItem : public LineageSkillButton {};

}  // namespace hall
