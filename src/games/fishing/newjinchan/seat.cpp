/*
 * Draws a seat's lock line, places its row of jumping coins and corrects the heading its cannon
 * shows. A catch enters through showBlTips, which first moves the row clear of the middle seat's,
 * then starts the coins, then lets the base seat show its prompt. The other overrides report the
 * space that the row takes, so that the layout can count it in. The coin control may be absent,
 * and the methods called from outside check for it before they use it. The row's home is noted
 * once, before its first move, and later moves are reckoned from it.
 */
#include "games/fishing/newjinchan/seat.h"

#include <cfenv>
#include <cmath>
#include <numbers>

#include "engine/base/type.h"
#include "engine/widgets/widget.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/sea/sea.h"
#include "games/fishing/common/view/plane.h"
#include "games/fishing/common/window/fishing_window.h"
#include "games/fishing/newjinchan/coins.h"

namespace hall {
namespace {

// The row of three coins as they jump and grow, with the plates of their amounts over them, around its
// middle.
constexpr Rect kCoinRow{-134, -50, 268, 238};
// What a row of coins at an end of its edge leaves between itself and the middle seat's.
constexpr float kRowGap = 6;

// A missing object or widget counts as width 0, which LockLineDots takes as no dots when it is the
// dot's.
float WidthOf(const Ref<Object>& object) {
  const auto* widget = object ? object->GetComponent<Widget>() : nullptr;
  return widget ? widget->width() : 0;
}

}  // namespace

float HouseHeading(int seat, int playerID, float angle) {
  constexpr int kHouseSeat = 4, kLastHouseId = 60000;
  constexpr float kUnturnedFrom = 5;
  const bool house = seat == kHouseSeat && playerID <= kLastHouseId;
  // An angle of 1 becomes about 4.14, while one of 5.5 is left alone. Other seats and higher ids
  // keep their angle.
  return house && angle < kUnturnedFrom ? angle + std::numbers::pi_v<float> : angle;
}

float NewJinChanWeapon::ShownHeading(float angle) const {
  // A cannon without an owner has no seat or id to judge by, so its angle passes unchanged.
  return owner() ? HouseHeading(owner()->number(), owner()->playerId(), angle) : angle;
}

void NewJinChanPlayer::KeptPlaces(std::vector<Rect>& places, bool shownOnly) const {
  BirdSeat::KeptPlaces(places, shownOnly);
  if (!skipChipAnimCtrl_) return;
  const Object& row = skipChipAnimCtrl_->object();
  // When only shown places are asked for, a row with no active slot takes no room.
  if (shownOnly &&
      std::ranges::none_of(row.Children(), [](const Object* slot) { return slot->activeSelf(); }))
    return;
  // The coins jump up and their plates stand over them, over a top seat's cannon too.
  const Vec2 at = Vec2(object().localPosition()) + Vec2(row.localPosition());
  places.push_back(Rect::Between(at + kCoinRow.Min(), at + kCoinRow.Max()));
}

// The row while coins jump on it or wait for it, as far as they reach.
void NewJinChanPlayer::ShownTips(const Object& space, std::vector<Rect>& tips) const {
  BirdSeat::ShownTips(space, tips);
  const Object* seats = object().parent();
  if (!skipChipAnimCtrl_ || !seats || skipChipAnimCtrl_->Reach() <= 0) return;
  // The present x is passed because PlaceCoinRow may have moved the row from its home.
  const Rect row = CoinRow(skipChipAnimCtrl_->object().localPosition().x);
  const Vec2 low(space.InverseTransformPoint(seats->TransformPoint(Vec3(row.Min(), 0))));
  const Vec2 high(space.InverseTransformPoint(seats->TransformPoint(Vec3(row.Max(), 0))));
  // The two spaces may be turned against each other, which would swap the corners; taking the
  // least and greatest of each axis keeps the rectangle upright.
  tips.push_back(Rect::Between(glm::min(low, high), glm::max(low, high)));
}

void NewJinChanPlayer::ComingPlaces(std::vector<Rect>& places) const {
  if (skipChipAnimCtrl_) places.push_back(CoinRow(skipChipAnimCtrl_->object().localPosition().x));
}

int LockLineDots(float length, float markerWidth, float dotWidth) {
  // Guards the division below.
  if (dotWidth <= 0) return 0;
  // Halves go to the even number.
  return static_cast<int>(std::nearbyint((length - markerWidth * 0.5f) / dotWidth * 0.5f));
}

// Callers must have checked that the coin control exists. The x is the one asked for, else the
// noted home, else where the row stands now.
Rect NewJinChanPlayer::CoinRow(std::optional<float> x) const {
  const Object& row = skipChipAnimCtrl_->object();
  const Vec2 at = Vec2(object().localPosition()) +
                  Vec2(x.value_or(rowHome_.value_or(row.localPosition().x)), row.localPosition().y);
  return Rect::Between(at + kCoinRow.Min(), at + kCoinRow.Max());
}

void NewJinChanPlayer::PlaceCoinRow() {
  Object& row = skipChipAnimCtrl_->object();
  // Noted before any return below, while the row still stands where the layout put it; read later,
  // a moved place would pass for the home.
  if (!rowHome_) rowHome_ = row.localPosition().x;
  // Coins that jump now stay where they are.
  if (skipChipAnimCtrl_->Reach() > 0 || *rowHome_ == 0) return;
  const FishingWindow* window = getController().window();
  if (!window) return;
  // A row set to the right of its seat moves left, and one set to the left moves right.
  const float outward = *rowHome_ > 0 ? -1.0f : 1.0f;
  float x = *rowHome_;
  for (const Ref<FishingSeat>& seat : window->seats()) {
    const auto* other = dynamic_cast<const NewJinChanPlayer*>(seat.get());
    // Leaves only other seats whose row's home is 0, the middle ones.
    if (!other || other == this || !other->skipChipAnimCtrl_ ||
        other->rowHome_.value_or(other->skipChipAnimCtrl_->object().localPosition().x) != 0)
      continue;
    const Rect middle = other->CoinRow(0.0f), mine = CoinRow(x);
    if (!mine.Overlaps(middle)) continue;
    // If this row spans 300 to 568 and the middle one 533 to 801, moving left gives 533 - 568 - 6
    // = -41, so the row ends at 527, six short of its neighbour.
    const float clear = outward < 0 ? middle.x - mine.Max().x - kRowGap : middle.Max().x - mine.x + kRowGap;
    x += clear;
  }
  row.SetLocalX(x);
}

// The coins first, so that the prompt knows how high they reach.
void NewJinChanPlayer::showBlTips(float bl, int64_t number) {
  constexpr float kLargest = 1e9f;
  if (skipChipAnimCtrl_) PlaceCoinRow();
  // The multiple is held between 0 and a billion before the cast, since a float too large for the
  // integer has no defined result. The cast drops the fraction: 12.7 counts as 12.
  if (skipChipAnimCtrl_)
    skipChipAnimCtrl_->ShowAnim(static_cast<int64_t>(std::clamp(bl, 0.0f, kLargest)), number);
  BirdSeat::showBlTips(bl, number);
}

void NewJinChanPlayer::HidePrompts() {
  BirdSeat::HidePrompts();
  if (skipChipAnimCtrl_) skipChipAnimCtrl_->Clear();
}

float NewJinChanPlayer::ReachOverCannon() const {
  const float coins = skipChipAnimCtrl_ ? skipChipAnimCtrl_->Reach() : 0;
  const float row = skipChipAnimCtrl_ ? std::abs(skipChipAnimCtrl_->object().localPosition().y) : 0;
  // The row's offset counts only while coins reach up from it; an idle row adds nothing. Its size
  // is used without sign, so a row below the seat's origin counts alike.
  return std::max(BirdSeat::ReachOverCannon(), coins > 0 ? row + coins : 0.0f);
}

float NewJinChanPlayer::ColumnReach(float stack) const {
  const float row = skipChipAnimCtrl_ ? std::abs(skipChipAnimCtrl_->object().localPosition().y) : 0;
  // The row's top edge lies 188 above its middle (-50 + 238), so the stack is taken as at least
  // that much plus the row's offset, even before coins jump.
  return BirdSeat::ColumnReach(std::max(stack, row + kCoinRow.Max().y));
}

void NewJinChanPlayer::HideLockLine() {
  // Dots are switched off rather than destroyed, as the next line uses them again.
  for (const Ref<Object>& dot : aimTextureList_) {
    if (dot) dot->SetActive(false);
  }
  if (aimPoint_) aimPoint_->SetActive(false);
}

// The cannon turns to the fish, and the dots lie evenly from its muzzle to the marker on the fish.
void NewJinChanPlayer::DrawLineToLockFish() {
  // Hidden before any check, so each early return leaves no stale line behind.
  HideLockLine();
  if (!aimPoint_ || !aimLine_) return;
  const FishingGame& game = getController();
  // The player's own lock is kept by the game, that of anyone else by the seat's state.
  const int64_t gid = mainPlayer() ? game.currentLockFishGID : state().LockedFish();
  const SeaFish* fish =
      playerData() && gid > 0 && !weapon().weaponIsNull() ? game.sea().GetFish(gid) : nullptr;
  if (!fish || !fish->isAlive() || !fish->isInScreen() || !game.canFire) return;
  const Vec2 target = Turned(fish->position());
  weapon().SetGunRotate(CatchFishUtils::CaclAngle(AimOrigin(), target, true));
  // The muzzle is read after the cannon has turned, as turning moves it; read earlier, the line
  // would start beside it.
  const Vec2 from = ToWindow(weapon().BulletPointPos()), to = ToWindow(target);
  const Vec2 along = to - from;
  const int dots = LockLineDots(glm::length(along), WidthOf(aimPoint_), WidthOf(aimLine_));
  Object* parent = aimLine_->parent();
  for (int n = 0; n < dots && parent; ++n) {
    // The list grows by a clone only when this line needs more dots than any before it.
    if (n >= std::ssize(aimTextureList_)) aimTextureList_.emplace_back(&aimLine_->Clone(parent));
    Object& dot = *aimTextureList_[static_cast<size_t>(n)];
    // The first dot lies on the muzzle and the last one step short of the marker: 10 dots over 300
    // stand at 0, 30 and so on to 270. The loop does not run for a count of 0, so the division is
    // sound.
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
