// A seat's cannon: its weapon, that weapon's model, price and base, and the buttons that step through the
// weapons. The choice is the client's alone; each shot names the weapon that fired it.
#pragma once

#include <numbers>
#include <vector>

#include "engine/scene/component.h"
#include "resources/tables/rows.h"

namespace hall {

class ClipPlayer;
class FishingSeat;
class Label;
class Sprite;

// On a cannon's model: shows one of its muzzle effects for a while.
class CFWeaponFXMgr : public Component {
 public:
  // Effects are numbered from 1.
  void setLifeTime(float time, int animId);
  // For a model whose one effect has a clip for each tier of weapons.
  void PlayFireFx(int weaponID);
  void PlayFireFx(float time) { setLifeTime(time, 1); }

  static void Describe(Type<CFWeaponFXMgr>& type);

 protected:
  void OnUpdate() override;

 private:
  Ref<ClipPlayer> gunFireFx_;
  std::vector<Ref<Object>> fxList_;
  Ref<Object> curFx_;
  float lifeTime_ = 0;
};

class Cannon : public Component {
 public:
  void Init(FishingSeat& owner);
  void HideWeapon();

  // Null while there is no weapon.
  const rows::WeaponRow* getData() const { return data_; }
  int getWeaponID() const { return weaponID_; }
  // Of one shot, in thousandths of a chip; and in chips.
  int64_t price() const { return price_; }
  float CurFireCost() const;
  // Keeps its weapon when the table has no such id.
  void SetWeaponLv(int id);
  // In the fire storm the cannon fires the storm weapon for nothing; after it, the level from before.
  void EnterFireStorm();
  void LeaveFireStorm();
  bool inFireStorm() const { return stormOn_; }
  // What the server is told that a shot in the storm is.
  int getBeforeFireStromWeaponID() const { return inFireStorm() ? levelBeforeStorm_ : weaponID_; }
  void OnUpWeapon();
  void OnDownWeapon();

  bool weaponIsNull() const { return !mesh_; }
  bool IsShown() const { return mesh_ && mesh_->activeSelf(); }
  // Shows the model, or in its place the sign that the chips are out.
  void ShowAffordable(bool affordable);
  // To a heading on the design plane.
  void SetGunRotate(float angle);
  // The last heading it was turned to.
  float angle() const { return angle_; }
  void PlayFireFx();

  // Its base and the plate of its price, as they show.
  const Object* basePicture() const;
  const Object* pricePlate() const;

  // Design points. Until a model is shown, all three are the cannon's own.
  Vec2 ScreenPos() const;
  Vec2 BulletPointPos() const;
  Vec2 AimPointPos() const;

  static void Describe(Type<Cannon>& type);

 protected:
  // Where a game's cannon shows a heading otherwise than it is given.
  virtual float ShownHeading(float angle) const { return angle; }
  const FishingSeat* owner() const { return owner_.get(); }

  void OnCreate() override;

 private:
  static constexpr int kNoWeapon = -1;
  static constexpr int kStormWeapon = 10;

  void StepWeapon(int step);

  void LoadModel();
  void OnModelLoaded(const std::string& name, const Object* prototype);
  void ShowIdle();
  std::string ClipName(std::string_view prefix) const;

  Ref<Object> upWeapon_, downWeapon_, noMoney_;
  Ref<Label> grade_;
  Ref<Sprite> base_;

  Ref<FishingSeat> owner_;
  const rows::WeaponRow* data_ = nullptr;
  int weaponID_ = kNoWeapon;
  int64_t price_ = 0;
  bool loading_ = false;
  bool stormOn_ = false;
  int levelBeforeStorm_ = kNoWeapon;
  int64_t priceBeforeStorm_ = 0;  // What the label shows during the storm.
  float angle_ = std::numbers::pi_v<float> / 2;
  Ref<Object> mesh_, bulletPoint_, aimPoint_;
  Ref<ClipPlayer> anim_;
  Ref<CFWeaponFXMgr> fx_;
};

}  // namespace hall
