#include "games/fishing/common/lineage/seat.h"

#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "engine/render/screen.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"
#include "games/fishing/common/lineage/game.h"
#include "games/fishing/common/lineage/window.h"
#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/view/plane.h"
#include "games/fishing/common/window/clear_places.h"
#include "games/fishing/common/window/fishing_window.h"

namespace hall {
namespace {

constexpr float kIsMeSeconds = 3;
// How far "You are here" reaches from its middle, the highest of its bob included.
constexpr float kIsMeReach = 34;
constexpr float kFlashSeconds = 0.1f;
constexpr float kHitsSeconds = 1, kHitsPunchSeconds = 0.5f;
constexpr float kChipTipSeconds = 1;
constexpr float kSmallTipGrowSeconds = 0.5f, kSmallTipShrinkAt = 2, kSmallTipSeconds = 3;
// A small tip that names its amount is drawn larger, and grows to this.
constexpr float kSmallTipScaleWithChips = 0.6f;

void HideAfter(Component& owner, const Ref<Object>& tip, float seconds) {
  Tween::After(owner, seconds, [tip] {
    if (tip) tip->SetActive(false);
  });
}

// What a seat keeps for the first of its big tips and for its combo, around their places; what a small tip
// leaves between itself and what is beside it.
constexpr Vec2 kBigTipSize{220, 150};
constexpr Rect kHitsArea{-94, -30, 206, 60};
// "You are here", with the arrow under it and as high as it bobs.
constexpr Rect kIsMeArea{-85, -56, 170, 90};
constexpr float kSmallTipGap = 6;
// The most that a big tip grows beyond its size as it comes; and how far a small tip's picture and words
// reach beyond its card.
constexpr float kTipGrowth = 1.1f, kSmallTipBeyondCard = 1.4f;

Rect Shifted(Rect rect, Vec2 by) { return Rect::Between(rect.Min() + by, rect.Max() + by); }

const Lineage& RulesOf(const FishingSeat& seat) {
  return static_cast<const LineageGame&>(seat.getController()).lineage();
}

}  // namespace

void LineageSeat::Init(FishingGame& controller, const pb::CatchFish_PlayerData& data) {
  FishingSeat::Init(controller, data);
  // Nothing that the seat showed of whoever sat here before stays.
  for (const Ref<Object>& tip : {isMe_, hitTip_, getChipsTip_, smallFishTip_}) tip->SetActive(false);
  for (Object* tip : bigTipRoot_->Children()) tip->SetActive(false);
  HidePrompts();
  if (mainPlayer()) showIsme();
  flashLeft_ = 0;
}

void LineageSeat::OnUpdate() {
  const bool moved =
      smallTipScreen_ != The<Screen>().SizeInUnits() || smallTipSeat_ != Vec2(object().localPosition());
  if (smallFishTip_->activeSelf() && moved && !PlaceSmallTip(smallTipScale_)) smallFishTip_->SetActive(false);
  flashLeft_ = std::max(0.0f, flashLeft_ - Time::Delta());
  FishingSeat::OnUpdate();
}

void LineageSeat::OnLockedShot(const SeaFish&) { flashLeft_ = kFlashSeconds; }

void LineageSeat::DrawLineToLockFish() {
  if (!lockLine_ || !lockEnd_) return;
  const FishingGame& game = getController();
  const int64_t gid = mainPlayer() ? game.currentLockFishGID : state().LockedFish();
  const SeaFish* fish =
      playerData() && gid > 0 && !weapon().weaponIsNull() ? game.sea().GetFish(gid) : nullptr;
  bool shown = fish && fish->isAlive() && fish->isInScreen() && game.canFire && StrikesLockedFish();
  if (mainPlayer()) shown = shown && (flashLeft_ > 0 || state().skillShootTime != 0);
  lockLine_->SetActive(shown);
  lockEnd_->SetActive(shown);
  if (!shown) return;
  const Vec2 target = Turned(fish->position());
  weapon().SetGunRotate(CatchFishUtils::CaclAngle(AimOrigin(), target, true));
  lockLine_->SetLocalXY(ToWindow(weapon().BulletPointPos()));
  lockEnd_->SetLocalXY(ToWindow(target));
}

float LineageSeat::IsmeReach() const { return std::abs(isMe_->localPosition().y) + kIsMeReach; }

void LineageSeat::showIsme() {
  isMe_->SetActive(true);
  HideAfter(*this, isMe_, kIsMeSeconds);
}

void LineageSeat::showHitsTip(int times) {
  if (hitTip_->activeSelf()) return;
  hitTip_->SetActive(true);
  hitTip_->GetComponentInChildren<Label>()->SetText(std::to_string(times));
  hitTip_->SetUniformScale(1);
  Tween::PunchScale(*this, hitTip_, Vec3(0.3f), kHitsPunchSeconds);
  HideAfter(*this, hitTip_, kHitsSeconds);
}

void LineageSeat::showGetChipFX() {
  if (getChipsTip_->activeSelf()) return;
  getChipsTip_->SetActive(true);
  HideAfter(*this, getChipsTip_, kChipTipSeconds);
}

void LineageSeat::showSmallFishTip(const std::string& image, int64_t chips) {
  if (smallFishTip_->activeSelf() || image.empty()) return;
  const bool withChips = RulesOf(*this).smallTipShowsChips;
  smallFishTip_->SetActive(true);
  if (auto* picture = smallFishTip_->Child(1).GetComponent<Sprite>()) {
    picture->SetPicture(getController().setup().LoadPicture(image));
  }
  if (auto* label = withChips ? smallFishTip_->GetComponentInChildren<Label>() : nullptr) {
    label->SetText(std::to_string(chips));
  }
  // A tip with nowhere to go is left out rather than laid over another.
  if (!PlaceSmallTip(withChips ? kSmallTipScaleWithChips : 1.0f)) return smallFishTip_->SetActive(false);
  smallFishTip_->SetUniformScale(0);
  Tween::Scale(*this, smallFishTip_, withChips ? kSmallTipScaleWithChips : 1.0f, kSmallTipGrowSeconds)
      .Ease(withChips ? Ease::OutBack : Ease::InBounce);
  Tween::Scale(*this, smallFishTip_, 0.0f, kSmallTipGrowSeconds).Delay(kSmallTipShrinkAt).Ease(Ease::InBack);
  HideAfter(*this, smallFishTip_, kSmallTipSeconds);
}

void LineageSeat::KeptPlaces(std::vector<Rect>& places, bool shownOnly) const {
  const Vec2 seat(object().localPosition());
  const Lineage& rules = RulesOf(*this);
  if (rules.showsBigTips) {
    const Vec2 first = BigTipPlace(number(), 0);
    const Vec2 root(bigTipRoot_->localPosition());
    places.push_back(Rect::Around(seat + root + (rules.stacksBigTips ? first : Vec2(0)), kBigTipSize));
  }
  if (rules.hitCountTip && (!shownOnly || hitTip_->activeSelf()))
    places.push_back(Shifted(kHitsArea, seat + Vec2(hitTip_->localPosition())));
  if (ShowsIsme()) places.push_back(Shifted(kIsMeArea, seat + Vec2(isMe_->localPosition())));
  if (shownOnly && smallFishTip_->activeSelf())
    places.push_back(Shifted(smallTipArea_, seat + Vec2(smallFishTip_->localPosition())));
}

void LineageSeat::ShownTips(const Object& space, std::vector<Rect>& tips) const {
  const auto add = [&](const Object& tip) {
    if (const std::optional<Rect> extent = ExtentIn(space, tip)) tips.push_back(*extent);
  };
  // A big tip that is still growing, as large as it grows.
  for (const Object* tip : bigTipRoot_->Children()) {
    const std::optional<Rect> extent = tip->doomed() ? std::nullopt : ExtentIn(space, *tip);
    const float scale = tip->localScale().x;
    if (!extent || scale <= 0) continue;
    const Vec2 middle(space.InverseTransformPoint(tip->position()));
    const float grown = kTipGrowth / scale;
    tips.push_back(
        Rect::Between(middle + (extent->Min() - middle) * grown, middle + (extent->Max() - middle) * grown));
  }
  for (const Ref<Object>& tip : {isMe_, hitTip_}) {
    if (tip) add(*tip);
  }
  // The small tip grows from nothing, to the size it was placed at and a little beyond.
  if (const Object* seats = object().parent(); seats && smallFishTip_->activeInHierarchy()) {
    const float scale = smallFishTip_->localScale().x;
    const std::optional<Rect> extent = scale > 0 ? ExtentIn(space, *smallFishTip_) : std::nullopt;
    const Vec2 middle(space.InverseTransformPoint(smallFishTip_->position()));
    if (extent) {
      const float grown = smallTipScale_ * kTipGrowth / scale;
      tips.push_back(Rect::Between(middle + (extent->Min() - middle) * grown,
                                   middle + (extent->Max() - middle) * grown));
    } else {
      const Rect area =
          Shifted(smallTipArea_, Vec2(object().localPosition()) + Vec2(smallFishTip_->localPosition()));
      const Vec2 low(space.InverseTransformPoint(seats->TransformPoint(Vec3(area.Min(), 0))));
      const Vec2 high(space.InverseTransformPoint(seats->TransformPoint(Vec3(area.Max(), 0))));
      tips.push_back(Rect::Around(middle, (glm::max(low, high) - glm::min(low, high)) * kSmallTipBeyondCard));
    }
  }
}

bool LineageSeat::PlaceSmallTip(float scale) {
  smallTipScreen_ = The<Screen>().SizeInUnits();
  smallTipSeat_ = Vec2(object().localPosition());
  const Object* space = object().parent();
  const Widget* card =
      smallFishTip_->ChildCount() > 0 ? smallFishTip_->Child(0).GetComponent<Widget>() : nullptr;
  if (!space || !card) return true;
  if (!smallTipHome_) smallTipHome_ = Vec2(smallFishTip_->localPosition());
  const Vec2 seat(object().localPosition());
  const Vec2 size = card->size() * scale;
  smallTipArea_ = Rect::Around(Vec2(0), size);
  smallTipScale_ = scale;
  const Rect screen = Rect::Around(Vec2(0), smallTipScreen_);
  std::vector<Rect> kept;
  SideButtons(*space, *space, kept);
  // No other seat's card, cannon or empty place.
  if (const FishingWindow* window = getController().window()) SeatParts(*space, window->seats(), this, kept);
  // Its own tips come with the same catches; another seat's, where they are now.
  for (const Object* other : space->Children()) {
    const auto* neighbour = other->activeSelf() ? other->GetComponent<LineageSeat>() : nullptr;
    if (!neighbour) continue;
    neighbour->KeptPlaces(kept, neighbour != this);
  }
  const auto roomAt = [&](float x) {
    const Rect tip = Rect::Around(seat + Vec2(x, smallTipHome_->y), size);
    if (!screen.Contains(tip.Min()) || !screen.Contains(tip.Max())) return false;
    return std::ranges::none_of(kept, [&](const Rect& place) { return tip.Overlaps(place); });
  };
  // On each side, its home or, where that is taken, the nearest place beside what takes it.
  const auto nearest = [&](float home) -> std::optional<float> {
    if (roomAt(home)) return home;
    std::optional<float> best;
    const float away = home < 0 ? -1.0f : 1.0f;
    for (const Rect& place : kept) {
      for (const float edge :
           {place.Min().x - size.x / 2 - kSmallTipGap, place.Max().x + size.x / 2 + kSmallTipGap}) {
        const float x = edge - seat.x;
        // On its side, and no farther out than its home, so that it stays by its own seat.
        if (x * away <= 0 || std::abs(x) > std::abs(home) || !roomAt(x)) continue;
        if (!best || std::abs(x - home) < std::abs(*best - home)) best = x;
      }
    }
    return best;
  };
  const float outer = smallTipHome_->x;
  std::optional<float> x = nearest(outer);
  if (!x) x = nearest(-outer);
  if (!x) return false;
  smallFishTip_->SetLocalXY({*x, smallTipHome_->y});
  return true;
}

void LineageSeat::Describe(Type<LineageSeat>& type) {
  using Self = LineageSeat;
  type.Base<FishingSeat>().Field("Isme", &Self::isMe_).Field("hitTip", &Self::hitTip_);
  type.Field("getChipsTip", &Self::getChipsTip_).Field("smallFishTips", &Self::smallFishTip_);
  type.Field("BigTipRoot", &Self::bigTipRoot_);
  type.Field("lockLine", &Self::lockLine_).Field("hitLockFishPoint", &Self::lockEnd_);
}

std::vector<SeaFish*> LineageSkillButton::LockCandidates() const {
  const Sea& sea = controller().sea();
  const Lineage& rules = static_cast<const LineageGame&>(controller()).lineage();
  const auto inSight = [](const SeaFish& fish) { return fish.IsMoving() && fish.isInScreen(); };
  std::vector<SeaFish*> candidates = sea.Where([&](const SeaFish& fish) {
    return inSight(fish) && (fish.kind() > FishKind::kSmall || rules.IsBuff(fish.getTag()));
  });
  if (candidates.empty()) candidates = sea.Where(inSight);
  return candidates;
}

}  // namespace hall
