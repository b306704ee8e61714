#include "games/fishing/newjinchan/seat.h"

#include <cfenv>
#include <cmath>
#include <numbers>

#include "engine/base/type.h"
#include "engine/widgets/widget.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/sea/sea.h"
#include "games/fishing/common/view/plane.h"
#include "games/fishing/newjinchan/coins.h"

namespace hall {
namespace {

// The row of three coins as they jump, with the plates of their amounts over them, around the row's middle.
constexpr Rect kCoinRow{-134, -44, 268, 232};

float WidthOf(const Ref<Object>& object) {
  const auto* widget = object ? object->GetComponent<Widget>() : nullptr;
  return widget ? widget->width() : 0;
}

}  // namespace

float HouseHeading(int seat, int playerID, float angle) {
  constexpr int kHouseSeat = 4, kLastHouseId = 60000;
  constexpr float kUnturnedFrom = 5;
  const bool house = seat == kHouseSeat && playerID <= kLastHouseId;
  return house && angle < kUnturnedFrom ? angle + std::numbers::pi_v<float> : angle;
}

float NewJinChanWeapon::ShownHeading(float angle) const {
  return owner() ? HouseHeading(owner()->number(), owner()->playerId(), angle) : angle;
}

void NewJinChanPlayer::KeptPlaces(std::vector<Rect>& places, bool shownOnly) const {
  BirdSeat::KeptPlaces(places, shownOnly);
  if (!skipChipAnimCtrl_) return;
  const Object& row = skipChipAnimCtrl_->object();
  if (shownOnly &&
      std::ranges::none_of(row.Children(), [](const Object* slot) { return slot->activeSelf(); }))
    return;
  // The coins jump up and their plates stand over them, over a top seat's cannon too.
  const Vec2 at = Vec2(object().localPosition()) + Vec2(row.localPosition());
  places.push_back(Rect::Between(at + kCoinRow.Min(), at + kCoinRow.Max()));
}

int LockLineDots(float length, float markerWidth, float dotWidth) {
  if (dotWidth <= 0) return 0;
  // Halves go to the even number.
  return static_cast<int>(std::nearbyint((length - markerWidth * 0.5f) / dotWidth * 0.5f));
}

// The coins first, so that the prompt knows how high they reach.
void NewJinChanPlayer::showBlTips(float bl, int64_t number) {
  constexpr float kLargest = 1e9f;
  if (skipChipAnimCtrl_)
    skipChipAnimCtrl_->ShowAnim(static_cast<int64_t>(std::clamp(bl, 0.0f, kLargest)), number);
  BirdSeat::showBlTips(bl, number);
}

float NewJinChanPlayer::ReachOverCannon() const {
  const float coins = skipChipAnimCtrl_ ? skipChipAnimCtrl_->Reach() : 0;
  const float row = skipChipAnimCtrl_ ? std::abs(skipChipAnimCtrl_->object().localPosition().y) : 0;
  return std::max(BirdSeat::ReachOverCannon(), coins > 0 ? row + coins : 0.0f);
}

void NewJinChanPlayer::HideLockLine() {
  for (const Ref<Object>& dot : aimTextureList_) {
    if (dot) dot->SetActive(false);
  }
  if (aimPoint_) aimPoint_->SetActive(false);
}

// The cannon turns to the fish, and the dots lie evenly from its muzzle to the marker on the fish.
void NewJinChanPlayer::DrawLineToLockFish() {
  HideLockLine();
  if (!aimPoint_ || !aimLine_) return;
  const FishingGame& game = getController();
  const int64_t gid = mainPlayer() ? game.currentLockFishGID : state().LockedFish();
  const SeaFish* fish =
      playerData() && gid > 0 && !weapon().weaponIsNull() ? game.sea().GetFish(gid) : nullptr;
  if (!fish || !fish->isAlive() || !fish->isInScreen() || !game.canFire) return;
  const Vec2 target = Turned(fish->position());
  weapon().SetGunRotate(CatchFishUtils::CaclAngle(AimOrigin(), target, true));
  const Vec2 from = ToWindow(weapon().BulletPointPos()), to = ToWindow(target);
  const Vec2 along = to - from;
  const int dots = LockLineDots(glm::length(along), WidthOf(aimPoint_), WidthOf(aimLine_));
  Object* parent = aimLine_->parent();
  for (int n = 0; n < dots && parent; ++n) {
    if (n >= std::ssize(aimTextureList_)) aimTextureList_.emplace_back(&aimLine_->Clone(parent));
    Object& dot = *aimTextureList_[static_cast<size_t>(n)];
    dot.SetLocalXY(from + along * (static_cast<float>(n) / static_cast<float>(dots)));
    dot.SetActive(true);
  }
  aimPoint_->SetLocalXY(to);
  aimPoint_->SetActive(true);
}

int NewJinChanPlayer::lockDots() const {
  return static_cast<int>(std::ranges::count_if(
      aimTextureList_, [](const Ref<Object>& dot) { return dot && dot->activeSelf(); }));
}

void NewJinChanPlayer::Describe(Type<NewJinChanPlayer>& type) {
  using Self = NewJinChanPlayer;
  type.Base<BirdSeat>().Field("aim_Point", &Self::aimPoint_).Field("aim_line", &Self::aimLine_);
  type.Field("skipChipAnimCtrl", &Self::skipChipAnimCtrl_).Computed("lockDots", &Self::lockDots);
}

}  // namespace hall
