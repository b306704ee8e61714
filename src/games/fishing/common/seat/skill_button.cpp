/*
 * Turns taps on one skill button into changes of the own seat's state. OnClickIcon toggles
 * auto-fire at once, only asks the server for speed, which ClickSuccess then switches, and starts
 * or ends the lock. The lit `chooseFX_` is itself the record that the skill is on, so showing or
 * hiding it changes what isLockState answers. While a lock is lit, OnUpdate replaces a fish that
 * can no longer be locked. Init must come first, since it sets the controller and the skill's row.
 */
#include "games/fishing/common/seat/skill_button.h"

#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/scene/world.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/seat/seat.h"
#include "lobby/data/account_util.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall {
namespace {

constexpr float kIconScale = 0.7f;
constexpr double kLongPressSeconds = 1;
constexpr int kSpeedSkillId = 2;
// The lock entry while the lock is on but has no fish.
constexpr int64_t kSearching = 0;

bool CanBeLocked(const SeaFish* fish) { return fish && fish->IsMoving() && fish->isInScreen(); }

bool IsAutoFireBarred() {
  // Without such a panel in the world nothing is barred.
  const Object* panel = The<World>().Find("showpanel");
  return panel && panel->activeInHierarchy();
}

}  // namespace

void SkillButton::Init(FishingGame& controller, const rows::SkillRow& row, Owned<void(int)> onLockChanged) {
  controller_ = controller;
  // Only the address is kept, so the row must outlive the button.
  data_ = &row;
  onLockChanged_ = std::move(onLockChanged);
  icon_->SetPicture(controller.setup().LoadPicture(row.szimgpath()));
  icon_->SetNativeSize();
  icon_->object().SetLocalPosition(Vec3(0));
  icon_->object().SetUniformScale(kIconScale);
  OnTap(*this, *this, [this] { OnClickIcon(); });
  if (type() < SkillType::kLock) return;
  OnPressChange(*this, *this, [this](bool down) {
    // The length of the press is judged before its start is cleared; the other way round no
    // release could count as long.
    if (!down) CancelIfHeldLong();
    pressedAt_ = down ? std::optional(Time::PreciseReal()) : std::nullopt;
  });
}

FishingGame& SkillButton::controller() const { return *controller_; }

int SkillButton::type() const { return data_ ? data_->iskilltype() : 0; }

bool SkillButton::Toggle() {
  chooseFX_->SetActive(!isLockState());
  return isLockState();
}

void SkillButton::OnClickIcon() {
  if (type() == SkillType::kAutoFire && !IsAutoFireBarred()) {
    const bool on = Toggle();
    controller_->ownSeatState().skillShootTime = on ? data_->fvalue() : 0;
    // Such a game tells the server each switch, and each shot says how it stands.
    if (controller_->setup().reportsAutoFire) {
      controller_->PlayerUseSkillReq(SkillType::kAutoFire);
      controller_->currentAutoState = on ? 1 : -1;
    }
  } else if (type() == SkillType::kSpeed) {
    controller_->PlayerUseSkillReq(kSpeedSkillId);
  } else if (type() == SkillType::kLock && !InFireStorm()) {
    lockOn_ = !lockOn_;
    lockOn_ ? LockNext() : cancelLockFish();
  }
}

bool SkillButton::InFireStorm() const {
  const FishingSeat* own = controller_->GetPlayer(AccountUtil::UserID());
  return own && own->weapon().inFireStorm();
}

void SkillButton::CancelAuto() {
  if (type() == SkillType::kAutoFire && isLockState()) {
    Toggle();
    controller_->ownSeatState().skillShootTime = 0;
  } else if (type() == SkillType::kLock && (lockOn_ || isLockState())) {
    lockOn_ = false;
    cancelLockFish();
  }
}

void SkillButton::ClickSuccess() {
  if (type() == SkillType::kSpeed) controller_->ownSeatState().skillSpeed = Toggle() ? data_->fvalue() : 1;
}

void SkillButton::LockNext() {
  if (!isLockState()) index_ = 0;
  chooseFX_->SetActive(true);
  change_->SetActive(true);
  if (curLockFish_) lastLockGid_ = curLockFish_->gid();
  const std::vector<SeaFish*> candidates = LockCandidates();
  // The index steps before it is used, and wraps: of three candidates, index 2 leads to 0. A fresh
  // lock starts from 0 and so takes candidate 1, or candidate 0 if it is alone.
  SeaFish* next = candidates.empty() ? nullptr : candidates[index_ = (index_ + 1) % candidates.size()];
  // The fish just given up is not taken again at once. The lock then stays lit without a fish, and
  // OnUpdate tries again in the next frame.
  Choose(next && next->gid() != lastLockGid_ ? next : nullptr, kSearching);
}

void SkillButton::ChangeLock(SeaFish& fish) {
  if (curLockFish_) lastLockGid_ = curLockFish_->gid();
  Choose(&fish, kNoFish);
}

void SkillButton::Choose(SeaFish* fish, int64_t entryForNone) {
  curLockFish_ = CanBeLocked(fish) ? fish : nullptr;
  SeatState& seat = controller_->ownSeatState();
  seat.DropLock();
  // Written after DropLock, so that the new entry is the one that stands.
  seat.LockSpecialFishConfigId = curLockFish_ ? curLockFish_->gid() : entryForNone;
  if (curLockFish_) Log::Debug("lockSpecialFishGid:{}", seat.LockSpecialFishConfigId);
  onLockChanged_(type());
}

void SkillButton::cancelLockFish() {
  chooseFX_->SetActive(false);
  change_->SetActive(false);
  curLockFish_ = nullptr;
  if (type() != SkillType::kLock && type() != SkillType::kPassiveLock) return;
  SeatState& seat = controller_->ownSeatState();
  if (type() == SkillType::kLock) seat.LockBigFishConfigId = kNoFish;
  seat.LockSpecialFishConfigId = kNoFish;
  onLockChanged_(type());
}

// An answer about a fish that the lock has left since is ignored. Otherwise the gid is remembered,
// so that LockNext passes it over, and the effect stays lit, which makes OnUpdate search again.
void SkillButton::Refused(int64_t gid) {
  if (type() != SkillType::kLock || !curLockFish_ || curLockFish_->gid() != gid) return;
  lastLockGid_ = gid;
  curLockFish_ = nullptr;
}

// OnUpdate asks this in each frame of a lit lock, so a hold of 1 s ends it with the finger still
// down. Once the effect is off, the release finds nothing left to cancel.
void SkillButton::CancelIfHeldLong() {
  if (pressedAt_ && Time::PreciseReal() - *pressedAt_ >= kLongPressSeconds && isLockState()) cancelLockFish();
}

void SkillButton::OnUpdate() {
  if (type() < SkillType::kLock || !isLockState()) return;
  if (type() == SkillType::kLock && !CanBeLocked(curLockFish_)) LockNext();
  CancelIfHeldLong();
}

void SkillButton::Describe(Type<SkillButton>& type) {
  using Self = SkillButton;
  type.Field("icon", &Self::icon_).Field("ChooseFX", &Self::chooseFX_).Field("change", &Self::change_);
  type.Computed("isLockState", &Self::isLockState).Method("OnClickIcon", &Self::OnClickIcon);
  type.Method("cancelLockFish", &Self::cancelLockFish);
}

}  // namespace hall
