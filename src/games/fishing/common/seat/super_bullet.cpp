/*
 * Carries a lent gun from its loading to its shot, and the drill from its start to its burst. Load
 * swaps the cannon for the gun; RequestShot, from the button or the timer, only sends a request,
 * and the gun stays until the answer. ShootSuperBullet then sends a copy of the drill flying and
 * unloads the gun, and SuperBulletBomb ends the flight. The gun's heading is kept as the window
 * shows it and turned for the server, while the drill flies in the sea's own heading.
 */
#include "games/fishing/common/seat/super_bullet.h"

#include "core/services/audio_manager.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "games/fishing/common/actions/paths.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/seat/mirroring.h"
#include "games/fishing/common/seat/seat.h"
#include "games/fishing/common/view/brief_effect.h"
#include "games/fishing/common/view/plane.h"
#include "protocol/games/fishing.pb.h"

namespace hall {
namespace {

constexpr int kBombEffect = 1126;
constexpr float kBombSeconds = 1;
// Drills and guns are drawn pointing up.
constexpr float kModelHeading = 90;
constexpr char kAnswerWatch[] = "AnswerWatch";

// Without mirroring the shown seat number is already the server's.
int ServerSeat(const FishingSeat& seat) {
  const SeaKingPlayerSeat* mirror = SeaKingPlayerSeat::Ins();
  return mirror ? mirror->GetRealSeat(seat.number()) : seat.number();
}

// A seat outside the table gives the origin instead of reading past the end.
Vec2 PointOfSeat(std::span<const Vec2> points, int seat) {
  return seat >= 0 && seat < std::ssize(points) ? points[static_cast<size_t>(seat)] : Vec2(0);
}

}  // namespace

// The special gun

void SpecialGun::OnCreate() {
  if (gun_) gun_->SetActive(false);
  if (button_) OnTap(*this, button_, [this] { RequestShot(); });
}

void SpecialGun::Load(FishingSeat& seat) {
  seat_ = seat;
  // Set on every client, since all of them show the gun; only the seat's own player gets the
  // button and the timer below.
  held_ = aiming_ = true;
  seat.weapon().object().SetActive(false);
  if (gun_) gun_->SetActive(true);
  if (button_) button_->SetActive(seat.mainPlayer());
  SetGunRotate(seat.weapon().angle());
  if (seat.mainPlayer()) ArmCall();
  AudioManager::Ins().play("seaking_drill_addgun");
}

void SpecialGun::ArmCall() {
  // The old call goes first, so that one at most is pending and the 10 s count from now.
  CancelCalls(CallName());
  CallLater(CallName(), kSecondsToFire, [this] { RequestShot(); });
}

void SpecialGun::Unload() {
  // Without a name this drops both the firing timer and the watch for an answer, so that neither
  // acts on a gun that is gone.
  CancelCalls();
  held_ = aiming_ = false;
  if (gun_) gun_->SetActive(false);
  if (button_) button_->SetActive(false);
  // The cannon comes back only while a player sits here; on an empty seat it stays hidden.
  if (seat_ && seat_->playerData()) seat_->weapon().object().SetActive(true);
}

void SpecialGun::HideButton() const {
  if (button_) button_->SetActive(false);
}

void SpecialGun::Aim(Vec2 target) {
  if (aiming()) SetGunRotate(CatchFishUtils::CaclAngle(DesignPointOf(barrel()), target, true));
}

void SpecialGun::SetGunRotate(float angle) {
  angle_ = angle;
  // As the model points up, a window angle of 90 needs no rotation, and one of 60 turns it by -30.
  barrel().SetLocalAngle(ToWindowAngle(angle) - kModelHeading);
}

void SpecialGun::RequestShot() {
  CancelCalls(CallName());
  if (!held_ || !seat_ || !seat_->mainPlayer()) return;
  // Held fire is not lost: the gun asks again when the wait is over.
  if (!seat_->getController().canFire) return ArmCall();
  AudioManager::Ins().play("click_buttons");
  const FishingSetup& setup = seat_->getController().setup();
  Send({.angle = TurnedHeading(angle_),
        .weaponID = seat_->weapon().getBeforeFireStromWeaponID(),
        .muzzle = PointOfSeat(setup.seatPoints, ServerSeat(*seat_)),
        .spawnTicks = CatchFishUtils::GetCurrentTicks()});
  CancelCalls(kAnswerWatch);
  // The watch starts after the request; a repeated request replaces the watch and gets a full 3 s
  // again.
  CallLater(kAnswerWatch, kSecondsToAnswer, [this] { AskTheServer("no answer came to its shot"); });
}

void SpecialGun::AnswerRefused() { AskTheServer("the answer to its shot was refused"); }

// Whether the server took the shot, or lends the gun at all, only it can tell; a join is answered with what
// the seat has.
void SpecialGun::AskTheServer(std::string_view why) {
  CancelCalls(kAnswerWatch);
  // A gun that has been unloaded or has stopped aiming waits for nothing, so a late call does not
  // cause another join.
  if (!aiming() || !seat_ || !seat_->mainPlayer()) return;
  Log::Warn("the lent gun waits, as {}; the table is asked again", why);
  seat_->getController().JoinRoomReq();
}

void SpecialGun::Describe(Type<SpecialGun>& type) {
  using Self = SpecialGun;
  type.Field("weapon", &Self::gun_).Field("barrel", &Self::barrel_).Field("button", &Self::button_);
  type.Computed("held", &Self::held).Computed("aiming", &Self::aiming).Computed("angle", &Self::angle);
  type.Method("RequestShot", &Self::RequestShot).Method("Unload", &Self::Unload);
}

// The drill

void SuperBullet::Init(float speed) {
  // The speed is read by Fire when it builds the flight, so Init must come before Fire. Until then
  // the state is Ready and UpdateManual leaves the drill where it is.
  speed_ = speed;
  status_ = CFBulletStatus::Ready;
  action_ = nullptr;
  if (bulletEffet_) bulletEffet_->SetActive(false);
}

void SuperBullet::Fire(Vec2 start, float angle) {
  action_ = std::make_shared<CFActionBulletMove>(start, angle, speed_);
  action_->Start();
  status_ = CFBulletStatus::MOVE;
  object().SetLocalXY(ToWindow(start));
}

Vec2 SuperBullet::position() const { return action_ ? action_->position : Vec2(0); }

void SuperBullet::UpdateManual(float dt) {
  if (status_ != CFBulletStatus::MOVE || !action_) return;
  action_->Step(dt);
  object().SetLocalXY(ToWindow(action_->position));
  // The heading is read anew in each step, because a bounce turns it.
  object().SetLocalAngle(ToWindowAngle(action_->angle) - kModelHeading);
  if (bulletEffet_) bulletEffet_->SetActive(true);
}

void SuperBullet::Explode() {
  // Only a flying drill bursts, so a second call plays no second effect.
  if (status_ != CFBulletStatus::MOVE) return;
  if (object().ChildCount() > 0) object().Child(0).SetActive(false);
  if (bulletEffet_) bulletEffet_->SetActive(false);
  status_ = CFBulletStatus::EXPLODE;
  FishingGame* game = FishingGame::Current();
  if (game && object().parent()) {
    // The effect hangs on the parent, at the drill's last point, and not on the drill, which is
    // about to be destroyed.
    PlayBriefEffect(*game, kBombEffect, *object().parent(), kBombSeconds, ToWindow(position()));
  }
  // The emptied object lives on for the second that the effect lasts.
  object().Destroy(kBombSeconds);
}

void SuperBullet::Describe(Type<SuperBullet>& type) {
  using Self = SuperBullet;
  type.Field("bulletEffet", &Self::bulletEffet_).Method("Init", &Self::Init).Method("Fire", &Self::Fire);
  type.Method("Explode", &Self::Explode).Computed("status", [](const Self& self) { return self.status_; });
}

// The drill's gun

void SuperGun::InitSuperBullet(FishingSeat& seat) {
  // Told twice, it changes nothing: its 10 s run on. A rejoin puts it away first, so that the server's word
  // after the join loads it afresh.
  if (!FishingGame::Current() || held()) return;
  if (seat.mainPlayer()) seat.getController().OnCancelSkill();
  Load(seat);
  if (superBullet_) {
    superBullet_->object().SetActive(true);
    // Speed 0 does no harm here: this drill stays Ready in the gun, and each copy gets its own
    // speed.
    superBullet_->Init(0);
  }
}

void SuperGun::Send(const SpecialShot& shot) {
  seat()->getController().RequestShootSuperBullet(shot.As<pb::CatchFish_PlayerSuperFireReq>());
}

void SuperGun::ShootSuperBullet(FishingSeat& owner, float speed, float angle) {
  FishingGame* game = FishingGame::Current();
  if (!game || !superBullet_) return;
  // Loading comes before the turn below, because Load sets the gun to the cannon's angle and would
  // overwrite the shot's.
  if (!held()) Load(owner);
  SetGunRotate(TurnedHeading(angle));
  Object& copy = superBullet_->object().Clone(&game->fishRoot());
  // The drill in the gun may never have been switched on here, if this client did not see it
  // loaded, and its copy would then be hidden too.
  copy.SetActive(true);
  current_ = copy.GetComponent<SuperBullet>();
  current_->Init(speed);
  // The flight starts at the gun's place and takes the angle unturned, unlike the gun above.
  current_->Fire(PointOfSeat(game->setup().gunPoints, ServerSeat(owner)), angle);
  Unload();
  AudioManager::Ins().play("seaking_drill_uncon");
}

void SuperGun::SuperBulletBomb() {
  if (!current_) return;
  current_->Explode();
  // From here `flying` is false, though the burst drill's object remains for a second.
  current_ = nullptr;
  AudioManager::Ins().play("seaking_drill_bomb");
}

void SuperGun::Describe(Type<SuperGun>& type) {
  using Self = SuperGun;
  type.Base<SpecialGun>().Field("superBullet", &Self::superBullet_).Computed("flying", &Self::flying);
}

}  // namespace hall
