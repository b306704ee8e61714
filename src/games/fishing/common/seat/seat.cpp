/*
 * Runs one seat from Init, when a player sits down, to QuitGame. In each frame a held special gun
 * comes before everything else; without one the seat checks the money, then lets the local
 * player's pointer lead to Fire, which aims, applies the limits and hands over to SendShot for the
 * request and what is shown of it. Locks and skill settings live in the controller's SeatState
 * under this seat's number, so number and controller must be set before most methods are called.
 */
#include "games/fishing/common/seat/seat.h"

#include <algorithm>

#include "engine/base/type.h"
#include "engine/input/input.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/seat/mirroring.h"
#include "games/fishing/common/seat/skill_button.h"
#include "games/fishing/common/seat/super_bullet.h"
#include "games/fishing/common/view/bullet_manager.h"
#include "games/fishing/common/view/plane.h"
#include "games/fishing/common/window/clear_places.h"
#include "games/fishing/common/window/fishing_window.h"
#include "lobby/data/account_util.h"
#include "protocol/games/fishing.pb.h"
#include "protocol/result_code.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/fishing_rows.pb.h"
#include "ui/avatars/avatar_view.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

constexpr int kTooManyBulletsText = 70008;
constexpr int kWarningUnderWayText = 70009;
constexpr int kTooPoorText = kResultShortOfChips;

}  // namespace

// A limit of 0 or less switches the test off; a heading equal to the limit already counts as down.
bool PointsDown(const FishingSetup& setup, float heading) {
  return setup.muzzleLimit > 0 && heading >= setup.muzzleLimit;
}

// Controller, number and mainPlayer_ come first, because the cannon's Init reads them through this
// seat. The seat may have had another player before, so held chips, the newest shot and the lock
// icon start afresh; a leftover newestShot_ could reject the new player's balances.
void FishingSeat::Init(FishingGame& controller, const pb::CatchFish_PlayerData& data) {
  controller_ = controller;
  number_ = data.iseat();
  mainPlayer_ = data.iplayerid() == AccountUtil::UserID();
  if (mainPlayer_) controller.mSeat = number_;
  object().SetActive(true);
  vacancy_->SetActive(false);
  refreshPlayerInfo(data);
  weapon_->Init(*this);
  // The first shot waits a full interval from here.
  lastFireTime_ = Time::PreciseNow();
  canUpdateChips = true;
  chipsWhileHeld_.reset();
  newestShot_ = 0;
  HideLockFishIcon();
  ResetSpecials();
}

void FishingSeat::OwnParts(const Object& space, std::vector<Rect>& parts) const {
  const auto add = [&](const Object* part) {
    if (!part) return;
    if (const std::optional<Rect> extent = ExtentIn(space, *part)) parts.push_back(*extent);
  };
  // An empty or hidden seat consists of its vacancy sign alone.
  if (!player_ || !object().activeInHierarchy()) return add(vacancy_.get());
  add(name_ ? name_->object().parent() : nullptr);
  if (weapon_) {
    add(weapon_->basePicture());
    add(weapon_->pricePlate());
  }
}

void FishingSeat::QuitGame() {
  ResetSpecials();
  DropLock();
  ToggleAutoFire(false);
  // From here on playerId and chips give 0 and OnUpdate returns at once, which is why the lock
  // line has to be brought up to date by hand below.
  player_ = nullptr;
  weapon_->HideWeapon();
  AvatarView::Of(head_).Clear();
  DrawLineToLockFish();
  object().SetActive(false);
  vacancy_->SetActive(true);
}

void FishingSeat::ResetSpecials() {
  if (superGun_) superGun_->Unload();
}

SpecialGun* FishingSeat::HeldGun() const {
  return superGun_ && superGun_->held() ? superGun_.get() : nullptr;
}

int FishingSeat::playerId() const { return player_ ? player_->iplayerid() : 0; }
int64_t FishingSeat::chips() const { return player_ ? player_->stchips().ilongvalue() : 0; }
FishingGame& FishingSeat::getController() const { return *controller_; }
SeatState& FishingSeat::state() const { return controller_->seatState(number_); }
Cannon& FishingSeat::weapon() const { return *weapon_; }
const Object& FishingSeat::lockIcon() const { return lockFishIcon_->object(); }
Vec2 FishingSeat::screenPos() const { return DesignPointOf(object()); }
Vec2 FishingSeat::lockFishPos() const { return DesignPointOf(lockIcon()); }
// The number must be an index into seatPoints; it is not checked here.
Vec2 FishingSeat::AimOrigin() const { return controller_->setup().seatPoints[static_cast<size_t>(number_)]; }

void FishingSeat::refreshPlayerInfo(const pb::CatchFish_PlayerData& data) {
  // A copy of its own, which refreshChip later changes. It must exist before the next line, where
  // chips() reads it.
  player_ = std::make_shared<pb::CatchFish_PlayerData>(data);
  refreshChip(chips());
  name_->SetLiteral(player_->sznickname());
  const std::string badge = fmt::format("vip/ico_vip{}_face", player_->ivip());
  // A badge without a picture leaves the former one in place.
  if (const auto picture = SyncLoadManager::Ins().FindImage("gamelobbyres", badge)) vip_->SetPicture(picture);
  AvatarView::Of(head_).Show(player_->szuserhead());
}

void FishingSeat::Rejoined(const pb::CatchFish_PlayerData& data) {
  // A balance held back before the break is older than the one in this record, and ReleaseChips
  // would otherwise put it over the new one.
  chipsWhileHeld_.reset();
  canUpdateChips = true;
  refreshPlayerInfo(data);
  // A lent gun that waits for its shot is the server's to tell again after the join, and then waits its 10 s
  // afresh; one that the server no longer lends was fired while the answer was lost, and the cannon is back.
  while (SpecialGun* gun = HeldGun()) {
    // HeldGun is asked again after each Unload, so the loop ends when nothing is held or the held
    // gun is past its aiming, and that one is left to finish.
    if (!gun->aiming()) break;
    gun->Unload();
  }
}

void FishingSeat::refreshChip(int64_t chips) {
  chipLabel_->SetText(std::to_string(chips));
  // The record changes along with the label, since HasEnoughMoney goes by the record.
  if (player_) player_->mutable_stchips()->set_ilongvalue(chips);
}

void FishingSeat::OnBalance(int64_t chips) {
  // While chips are held back only the latest balance is kept: after 500 and then 480,
  // ReleaseChips shows 480.
  canUpdateChips ? refreshChip(chips) : void(chipsWhileHeld_ = chips);
}

bool FishingSeat::OnShotBalance(int64_t bulletGID, int64_t chips) {
  // Answers may come out of order: once bullet 12 has been counted, the balance of bullet 11 is
  // stale and refused. An equal id passes, and so does 0, which names no bullet and leaves
  // newestShot_ as it is because of the max below.
  if (bulletGID != 0 && bulletGID < newestShot_) return false;
  newestShot_ = std::max(newestShot_, bulletGID);
  OnBalance(chips);
  return true;
}

void FishingSeat::ReleaseChips() {
  canUpdateChips = true;
  // Emptied as it is read, so a second release cannot bring back an old balance.
  if (const auto chips = std::exchange(chipsWhileHeld_, std::nullopt)) refreshChip(*chips);
}

void FishingSeat::SetWeapon(int weaponID) { weapon_->SetWeaponLv(weaponID); }

// In the storm the price is 0, so this holds even without chips.
bool FishingSeat::HasEnoughMoney() const { return weapon_->price() <= chips(); }

void FishingSeat::OnUpdate() {
  // The cannon's row is null after HideWeapon, and the methods below read it unchecked.
  if (!player_ || !weapon_->getData() || !controller_->window()) return;
  // A held gun takes the pointer for its aim alone; the cannon neither checks its money nor fires
  // until the gun is gone.
  if (SpecialGun* gun = HeldGun()) {
    const Input& input = The<Input>();
    if (mainPlayer_ && input.IsPointerHeld() && !PointerHoldsControl())
      gun->Aim(DesignPointOfPixel(input.PointerPosition()));
    return DrawLineToLockFish();
  }
  FollowMoney();
  if (mainPlayer_ && !RefusesInputForMoney()) FollowPointer();
  DrawLineToLockFish();
}

// Short of a shot's price, whether the player's input waits this frame, and the word said of it; a fire
// storm's shots are free.
bool FishingSeat::RefusesInputForMoney() {
  switch (controller_->setup().shortOfChips) {
    case ShortOfChips::Quietly: return !HasEnoughMoney();
    // Measured by the row's own cost, not by price(). Someone who has that much but less than
    // price() gets through to Fire, which then tells them.
    case ShortOfChips::AtTheShot: return chips() < weapon_->getData()->ibulletcost();
    case ShortOfChips::ToldAtThePress:
      if (HasEnoughMoney()) return false;
      if (The<Input>().IsPointerHeld() && !PointerHoldsControl()) RefuseShot(kTooPoorText);
      return true;
  }
  return false;
}

void FishingSeat::FollowMoney() {
  if (!controller_->setup().showsNoMoney) return;
  const bool affordable = HasEnoughMoney();
  // Acts only when the answer changes, as ShowAffordable restarts the idle clip. The test for a
  // model comes first because ShowAffordable uses it unchecked.
  if (weapon_->weaponIsNull() || weapon_->IsShown() == affordable) return;
  weapon_->ShowAffordable(affordable);
  if (!affordable) state().DropLock();
}

// A press belongs to what it landed on, which may have closed at once (a window's close button does), and a
// finger over a control belongs to it. What a press landed on is destroyed at the end of a frame at the
// soonest, so a press is judged in its own frame; a fish caught later leaves its press on the sea.
bool FishingSeat::PointerHoldsControl() {
  const Input& input = The<Input>();
  // The exchange stores the new count and gives the old, so this is true once for each change:
  // with 4 judged and 5 counted the press is judged and 5 stored, and later calls keep that
  // answer. The place under the finger is tested at every call, because it can move.
  if (std::exchange(pressJudged_, input.PointerPresses()) != input.PointerPresses())
    pressOnControl_ = SeaTouchReceiver::IsControl(input.PointerLandedOn());
  return pressOnControl_ || SeaTouchReceiver::IsOverControl(input.PointerPosition());
}

void FishingSeat::FollowPointer() {
  const Input& input = The<Input>();
  const bool roomForBullet = controller_->bulletMgr().canFire();
  if (!input.IsPointerHeld()) {
    // With no finger down, fire goes on at the last target, or where the cannon points if there
    // was none. A full sea or a warning only makes it wait, without a word.
    if (state().skillShootTime != 0 && roomForBullet && controller_->canFire) {
      Fire(lastTarget_ ? *lastTarget_ : weapon_->AimPointPos());
    }
  } else if (!PointerHoldsControl()) {
    if (!roomForBullet) return RefuseShot(kTooManyBulletsText);
    if (!AimsAtTouch()) return;
    Fire(DesignPointOfPixel(input.PointerPosition()));
  }
}

// While a lock that strikes is chosen, a press on the open sea aims nowhere; one on a fish picks it.
bool FishingSeat::AimsAtTouch() const {
  const FishingWindow* window = controller_->window();
  const SkillButton* lock = window ? window->lockSkill() : nullptr;
  const FishingSetup& setup = controller_->setup();
  return !(setup.lockedShotIsLine || setup.lockWaitsForFishTouch) || !lock || !lock->isLockState() ||
         controller_->pointObjects == "fish";
}

void FishingSeat::RefuseShot(int textId) {
  // A held pointer comes here in every frame, so the toast is limited to one per firing interval.
  // Needs the cannon's row.
  if (Time::PreciseNow() - lastRefusalTime_ < weapon_->getData()->ffireinterval()) return;
  lastRefusalTime_ = Time::PreciseNow();
  ShowToast(textId);
}

void FishingSeat::Fire(Vec2 target) {
  if (!mainPlayer_ || !weapon_->getData()) return;
  const SeaFish* locked = controller_->sea().GetFish(controller_->currentLockFishGID);
  // A locked fish on the screen overrides the press. Its position is in the sea's orientation and
  // is turned into that of the view. One off the screen leaves the target alone, though the
  // request still names it.
  if (locked && locked->isInScreen()) target = Turned(locked->position());
  const float heading = CatchFishUtils::CaclAngle(AimOrigin(), target, true);
  if (PointsDown(controller_->setup(), heading)) {
    // Auto-fire aims at the locked fish next, wherever the press was.
    if (locked && locked->isInScreen()) lastTarget_ = target;
    return Log::Error("炮口朝下，不给发射,角度：{}", heading);
  }
  // The cannon turns before the remaining tests, so it follows the finger even when no shot may
  // leave yet.
  weapon_->SetGunRotate(heading);
  if (!controller_->canFire) return RefuseShot(kWarningUnderWayText);
  lastTarget_ = target;
  // With an interval of 0.2 s and a skillSpeed of 0.5, the next shot must come more than 0.1 s
  // after the last.
  if (Time::PreciseNow() - lastFireTime_ <= weapon_->getData()->ffireinterval() * state().skillSpeed) return;
  // Set before the money is checked, so the toast about missing chips keeps to the same interval
  // as shots.
  lastFireTime_ = Time::PreciseNow();
  HasEnoughMoney() ? SendShot(target, locked && locked->isInScreen() ? locked : nullptr)
                   : ShowToast(kTooPoorText);
}

// The request is in the server's orientation: on a turned table its points are turned, and its heading.
void FishingSeat::SendShot(Vec2 target, const SeaFish* locked) {
  const Vec2 muzzle = Turned(weapon_->BulletPointPos());
  const Vec2 gun = ServerGunPoint();
  pb::CatchFish_PlayerFireReq request;
  request.set_angle(TurnedHeading(CatchFishUtils::CaclAngle(AimOrigin(), target, true)));
  // A storm shot is reported under the level from before the storm, while the bullet spawned below
  // takes the storm weapon itself.
  request.set_weaponid(weapon_->getBeforeFireStromWeaponID());
  request.set_lockfishid(controller_->currentLockFishGID);
  request.set_gunposx(gun.x);
  request.set_gunposy(gun.y);
  request.set_bulletpointx(muzzle.x);
  request.set_bulletpointy(muzzle.y);
  request.set_spawnticks(CatchFishUtils::GetCurrentTicks());
  if (controller_->setup().reportsAutoFire) request.set_autofire(controller_->currentAutoState);
  controller_->PlayerFireReq(request);
  // A shot that strikes its fish at once has no bullet in flight. Otherwise the bullet takes
  // heading and lock from the request, so that both describe the same shot.
  if (locked && StrikesLockedFish()) {
    OnLockedShot(*locked);
  } else {
    controller_->bulletMgr().SpawnBullet(weapon_->getWeaponID(), playerId(), request.angle(),
                                         request.lockfishid());
  }
  weapon_->PlayFireFx();
}

Vec2 FishingSeat::ServerGunPoint() const {
  const auto& points = controller_->setup().gunPoints;
  const SeaKingPlayerSeat* mirror = SeaKingPlayerSeat::Ins();
  // The points are listed by the server's seats, and number_ is the shown one: on a turned table
  // of four, shown seat 3 takes points[1]. A seat without a point falls back on the cannon's own
  // place, turned.
  const int seat = mirror ? mirror->GetRealSeat(number_) : number_;
  return seat >= 0 && seat < std::ssize(points) ? points[static_cast<size_t>(seat)]
                                                : Turned(weapon_->ScreenPos());
}

bool FishingSeat::StrikesLockedFish() const {
  // Storm shots fly as bullets even in a room where locked shots are lines.
  return controller_->setup().lockedShotIsLine && !weapon_->inFireStorm();
}

// Both ConfigId fields hold the fish's gid, whatever their names say. A big fish writes its entry
// without dropping the other one.
void FishingSeat::LockFish(const SeaFish& fish) {
  lockFishIcon_->SetPicture(controller_->setup().LoadPicture(fish.data().sziconpath()));
  lockFishIcon_->object().SetActive(true);
  // The big entry comes first, so an earlier lock there must not stay in the way.
  if (fish.kind() != FishKind::kBig) state().DropLock();
  (fish.kind() == FishKind::kBig ? state().LockBigFishConfigId : state().LockSpecialFishConfigId) =
      fish.gid();
}

void FishingSeat::DropLock() {
  state().DropLock();
  HideLockFishIcon();
}

void FishingSeat::HideLockFishIcon() {
  lockFishIcon_->SetPicture(nullptr);
  lockFishIcon_->object().SetActive(false);
}

// The component sits on the cannon's object and is added only when auto-fire is switched on;
// switching off where there is none does nothing.
void FishingSeat::ToggleAutoFire(bool value) {
  Object& cannon = weapon_->object();
  auto* autoFire =
      value ? &cannon.GetOrAddComponent<CatchFishAutoFire>() : cannon.GetComponent<CatchFishAutoFire>();
  if (autoFire) autoFire->ToggleAutoFire(value, this);
}

void CatchFishAutoFire::ToggleAutoFire(bool value, FishingSeat* player) {
  isAutoFire_ = value;
  player_ = player;
}

void FishingSeat::ShowAutoState(bool on) {
  if (autoShoot_) autoShoot_->SetActive(on);
}

void FishingSeat::Describe(Type<FishingSeat>& type) {
  using Self = FishingSeat;
  type.Field("weapon", &Self::weapon_).Field("LockFishIcon", &Self::lockFishIcon_).Field("vip", &Self::vip_);
  type.Field("head", &Self::head_).Field("txt_name", &Self::name_).Field("txt_Chip", &Self::chipLabel_);
  type.Field("obj_TipNoPlayer", &Self::vacancy_)
      .Field("autoShoot", &Self::autoShoot_)
      .Field("superGun", &Self::superGun_)
      .Computed("playerId", &Self::playerId);
  // Under this name the target is in pixels; the C++ method takes a design point.
  type.Method("Fire", [](Self& self, Vec2 pixel) { self.Fire(DesignPointOfPixel(pixel)); });
  type.Method("HasEnoughMoney", &Self::HasEnoughMoney).Method("SetWeapon", &Self::SetWeapon);
  type.Method("refreshChip", &Self::refreshChip).Method("ToggleAutoFire", &Self::ToggleAutoFire);
  // Restarts the firing interval without a shot.
  type.Method("OnFire", [](Self& self) { self.lastFireTime_ = Time::PreciseNow(); });
}

void CatchFishAutoFire::Describe(Type<CatchFishAutoFire>& type) {
  type.Field("isAutoFire", &CatchFishAutoFire::isAutoFire_).Field("mPlayer", &CatchFishAutoFire::player_);
  type.Method("ToggleAutoFire", &CatchFishAutoFire::ToggleAutoFire);
}

}  // namespace hall
