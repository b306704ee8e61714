/*
 * Keeps a cannon's weapon row, price and model in step with each other. Stepping, the storm and
 * the seat all come through SetWeaponLv, which sets row, id and price together and then either
 * calls ShowIdle at once, when the model can stay, or LoadModel, whose answer ends in ShowIdle
 * too. A row without a model is thus a normal state while one loads, and the code that touches the
 * model has to allow for it.
 */
#include "games/fishing/common/seat/cannon.h"

#include "core/base/global_variable.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/clip_player.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/seat/seat.h"
#include "games/fishing/common/view/plane.h"
#include "resources/loaders/k_resource_manager.h"
#include "resources/tables/fishing_columns.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall {
namespace {

// Levels run from 0 to this one. The storm weapon, 10, lies beyond, so stepping cannot reach it.
constexpr int kLastWeapon = 9;
constexpr Vec3 kModelPlace{0, 20, 0};
// Models are drawn pointing up.
constexpr float kModelHeading = 90;
constexpr float kBaseScale = 0.9f;
constexpr float kFiringAnimSpeed = 1.5f;
constexpr int kBriefFlashAnimId = 3;
constexpr float kBriefFlashSeconds = 0.3f, kFlashSeconds = 1;
constexpr char kIdleClip[] = "daiji", kFiringClip[] = "gongji";

}  // namespace

void Cannon::OnCreate() {
  OnTap(*this, upWeapon_, [this] { OnUpWeapon(); });
  OnTap(*this, downWeapon_, [this] { OnDownWeapon(); });
}

// The owner is set first, because SetWeaponLv reaches the weapon table through it.
void Cannon::Init(FishingSeat& owner) {
  owner_ = owner;
  SetWeaponLv(0);
  upWeapon_->SetActive(owner.mainPlayer());
  downWeapon_->SetActive(owner.mainPlayer());
  grade_->object().SetActive(true);
}

// Putting the id back to kNoWeapon matters for the next Init: its SetWeaponLv(0) would otherwise
// return early for a cannon that was last at level 0. A load still under way finds no row when it
// arrives and is dropped.
void Cannon::HideWeapon() {
  if (Object* mesh = std::exchange(mesh_, nullptr)) mesh->Discard();
  data_ = nullptr;
  weaponID_ = levelBeforeStorm_ = kNoWeapon;
  stormOn_ = false;
  grade_->object().SetActive(false);
  noMoney_->SetActive(false);
  base_->SetPicture(nullptr);
}

void Cannon::OnUpWeapon() { StepWeapon(1); }
void Cannon::OnDownWeapon() { StepWeapon(-1); }

// Round the levels that have a price in this room.
void Cannon::StepWeapon(int step) {
  if (inFireStorm()) return;
  const FishingSetup& setup = owner_->getController().setup();
  const auto rates = CatchFishUtils::GetRoomRate();
  // Ten tries at most: from 9 a step up gives (9 + 1 + 10) % 10 = 0, from 0 a step down gives 9.
  // The tenth comes back to the current level, which SetWeaponLv leaves as it is.
  for (int id = weaponID_, tried = 0; tried <= kLastWeapon; ++tried) {
    id = (id + step + kLastWeapon + 1) % (kLastWeapon + 1);
    const rows::WeaponRow* row = setup.WeaponRow(id);
    if (row && ShotPrice(*row, rates)) return SetWeaponLv(id);
  }
}

void Cannon::SetWeaponLv(int id) {
  if (id == weaponID_) return;
  const rows::WeaponRow* row = owner_->getController().setup().WeaponRow(id);
  if (!row) return Log::Error("no weapon id");
  // Compared before data_ is replaced: levels that share a model keep it, and only label, base and
  // clips change.
  const bool sameModel = data_ && data_->szresname() == row->szresname();
  data_ = row;
  weaponID_ = id;
  // Reads the storm flag, so whoever enters or leaves the storm must change that before calling
  // here.
  price_ = inFireStorm() ? 0 : ShotPrice(*row, CatchFishUtils::GetRoomRate()).value_or(0);
  if (mesh_ && !sameModel) {
    mesh_->Discard();
    mesh_ = nullptr;
  }
  mesh_ ? ShowIdle() : LoadModel();
}

void Cannon::EnterFireStorm() {
  if (inFireStorm()) return;
  // Level and price are saved before SetWeaponLv overwrites both; the label goes on showing the
  // saved price.
  levelBeforeStorm_ = weaponID_;
  priceBeforeStorm_ = price_;
  stormOn_ = true;
  SetWeaponLv(kStormWeapon);
}

void Cannon::LeaveFireStorm() {
  if (!inFireStorm()) return;
  stormOn_ = false;
  const int level = std::exchange(levelBeforeStorm_, kNoWeapon);
  // Without this, a weapon set during the storm to the very level from before would count as no
  // change. At level 3 before and 3 now, SetWeaponLv(3) would return early and leave the storm's
  // price of 0.
  weaponID_ = kNoWeapon;
  SetWeaponLv(level == kNoWeapon ? 0 : level);
}

float Cannon::CurFireCost() const { return static_cast<float>(price_) / GlobalVariable::ChipsScale; }

void Cannon::LoadModel() {
  const std::string name = data_->szresname();
  if (!IsBundleName(name)) return Log::Warn("no cannon may be named \"{}\"", name);
  // One load at a time. If the weapon changes meanwhile, this returns, and OnModelLoaded sees that
  // the name no longer fits and asks for the right one.
  if (std::exchange(loading_, true)) return;
  ResLoadParam request{.url = fmt::format("{}Weapons/{}", CatchFishUtils::FISH_RES_ROOT, name)};
  request.AddLoadCallback({.callLoadCompleted = {*this,
                                                 [this, name](const ResLoadCallback& load) {
                                                   OnModelLoaded(name, load.objLoadData.Get<Object>());
                                                 }},
                           .callLoadError = {*this, [this] { loading_ = false; }}});
  KResourceManager::Instanse().LoadResource(std::move(request));
}

void Cannon::OnModelLoaded(const std::string& name, const Object* prototype) {
  // Cleared first, or the LoadModel two steps on would take this load for one still running and do
  // nothing.
  loading_ = false;
  if (!data_) return;
  if (data_->szresname() != name) return LoadModel();
  if (!prototype) return;
  mesh_ = prototype->Clone(&object());
  mesh_->SetLocalPosition(kModelPlace);
  // Above the base, and below the labels.
  mesh_->SetSiblingIndex(base_->object().SiblingIndex() + 1);
  bulletPoint_ = mesh_->FindDescendant("BulletPoint");
  aimPoint_ = mesh_->FindDescendant("aimPoint");
  anim_ = mesh_->GetComponentInChildren<ClipPlayer>();
  fx_ = mesh_->GetComponentInChildren<CFWeaponFXMgr>();
  ShowIdle();
}

// The row's animation id ends the name: "daiji" with id 3 gives "daiji3".
std::string Cannon::ClipName(std::string_view prefix) const {
  return fmt::format("{}{}", prefix, data_->ianimid());
}

// Needs a row. Since a new model is awaited first, label and base show the former weapon until it
// has arrived.
void Cannon::ShowIdle() {
  if (anim_) anim_->PlayLoop(ClipName(kIdleClip));
  const FishingSetup& setup = owner_->getController().setup();
  const int64_t scale = setup.priceInWholeChips ? 1 : static_cast<int64_t>(GlobalVariable::ChipsScale);
  grade_->SetText(BaccaratUtil::FormatNumsWithComma((inFireStorm() ? priceBeforeStorm_ : price_) * scale));
  base_->SetPicture(setup.LoadPicture(data_->szdizuopath()));
  base_->SetNativeSize();
  base_->object().SetUniformScale(kBaseScale);
  AudioManager::Ins().play("catchFish_ChangeWeapon");
}

// Needs a model; FollowMoney asks weaponIsNull before it calls.
void Cannon::ShowAffordable(bool affordable) {
  mesh_->SetActive(affordable);
  noMoney_->SetActive(!affordable);
  if (affordable && anim_) anim_->PlayLoop(ClipName(kIdleClip));
}

// The heading is kept even without a model. The model's turn is what remains after its drawn
// heading and the cannon's own: for a window angle of 120 on a cannon turned by 180, 120 - 90 -
// 180 = -150, which with the parent's 180 leaves 30 from upright.
void Cannon::SetGunRotate(float angle) {
  angle_ = angle;
  // The cannons of the top seats hang upside down.
  if (mesh_)
    mesh_->SetLocalAngle(ToWindowAngle(ShownHeading(angle)) - kModelHeading - object().localEulerAngles().z);
}

void Cannon::PlayFireFx() {
  if (!data_) return;
  if (owner_->mainPlayer()) {
    const FishingSetup& setup = owner_->getController().setup();
    const bool locking = owner_->state().LockSpecialFishConfigId != kNoFish && !setup.lockFireSound.empty();
    AudioManager::Ins().play(locking ? setup.lockFireSound : ClipName(setup.fireSound));
  }
  // Comes after the sound, so the local player hears the shot even while no model is shown.
  if (!IsShown() || !anim_) return;
  anim_->PlayOnce(ClipName(kFiringClip));
  anim_->Queue(ClipName(kIdleClip), true);
  anim_->speed = kFiringAnimSpeed;
  const int animId = data_->ianimid();
  if (fx_) fx_->setLifeTime(animId == kBriefFlashAnimId ? kBriefFlashSeconds : kFlashSeconds, animId);
}

Vec2 Cannon::ScreenPos() const { return DesignPointOf(object()); }
Vec2 Cannon::BulletPointPos() const {
  // The model is asked for first, since dropping one does not reset bulletPoint_.
  return mesh_ && bulletPoint_ ? DesignPointOf(*bulletPoint_) : ScreenPos();
}
Vec2 Cannon::AimPointPos() const { return mesh_ && aimPoint_ ? DesignPointOf(*aimPoint_) : ScreenPos(); }

const Object* Cannon::basePicture() const { return base_ ? &base_->object() : nullptr; }

const Object* Cannon::pricePlate() const { return grade_ ? grade_->object().parent() : nullptr; }

void Cannon::Describe(Type<Cannon>& type) {
  type.Field("upWeapon", &Cannon::upWeapon_).Field("downWeapon", &Cannon::downWeapon_);
  type.Field("txt_Grade", &Cannon::grade_)
      .Field("img_dizuo", &Cannon::base_)
      .Field("noMoney", &Cannon::noMoney_);
  type.Computed("getWeaponID", &Cannon::getWeaponID).Computed("weaponIsNull", &Cannon::weaponIsNull);
  type.Method("SetWeaponLv", &Cannon::SetWeaponLv).Method("CurFireCost", &Cannon::CurFireCost);
  type.Method("SetGunRotate", &Cannon::SetGunRotate).Method("PlayFireFx", &Cannon::PlayFireFx);
}

void CFWeaponFXMgr::setLifeTime(float time, int animId) {
  lifeTime_ = time;
  // The chosen one too, so that it starts anew with each shot.
  for (const Ref<Object>& effect : fxList_) effect->SetActive(false);
  // Effect 3 is entry 2 of the list; a number outside the list leaves all of them hidden.
  curFx_ = animId >= 1 && animId <= std::ssize(fxList_) ? fxList_[static_cast<size_t>(animId - 1)] : nullptr;
  if (curFx_) curFx_->SetActive(true);
}

void CFWeaponFXMgr::PlayFireFx(int weaponID) {
  if (!gunFireFx_ || !object().activeInHierarchy() || weaponID > kLastWeapon) return;
  gunFireFx_->object().SetActive(true);
  // Levels 0 to 2 play the first clip, 3 to 5 the second, 6 to 9 the third; the storm weapon has
  // returned above.
  gunFireFx_->PlayOnce(weaponID <= 2 ? "lv1" : weaponID <= 5 ? "lv2" : "lv3");
}

void CFWeaponFXMgr::OnUpdate() {
  // With 0.3 s left and frames of 0.2 s, the second frame brings it to -0.1 and hides the effect;
  // from then on the test for a positive time stops the count. An effect started with 0 is never
  // hidden here.
  if (curFx_ && lifeTime_ > 0 && (lifeTime_ -= Time::Delta()) <= 0) curFx_->SetActive(false);
}

void CFWeaponFXMgr::Describe(Type<CFWeaponFXMgr>& type) {
  type.Field("gunFireFx", &CFWeaponFXMgr::gunFireFx_).Field("FxList", &CFWeaponFXMgr::fxList_);
  type.Method("setLifeTime", &CFWeaponFXMgr::setLifeTime);
}

}  // namespace hall
