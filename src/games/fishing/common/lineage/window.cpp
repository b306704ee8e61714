#include "games/fishing/common/lineage/window.h"

#include <cmath>

#include "core/base/global_variable.h"
#include "core/services/audio_manager.h"
#include "core/services/chip_format.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"
#include "games/fishing/common/buffs/held_catches.h"
#include "games/fishing/common/lineage/game.h"
#include "games/fishing/common/lineage/seat.h"
#include "games/fishing/common/seat/mirroring.h"
#include "games/fishing/common/view/brief_effect.h"
#include "games/fishing/common/view/plane.h"
#include "games/fishing/common/window/clear_places.h"
#include "games/fishing/common/window/flying_chips.h"
#include "protocol/games/fishing.pb.h"
#include "resources/loaders/k_resource_manager.h"
#include "resources/tables/fishing_rows.pb.h"
#include "ui/effects/ui_fx.h"
#include "ui/labels/number_change.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kStateChangeEffect = 1116, kCoinBurstEffect = 1115;
constexpr int kMegaWinEffect = 1119, kGrandCatchEffect = 1118;
constexpr char kCoinBurstName[] = "116-BuffCoin";
constexpr char kTreasureBanner[] = "treasure";
constexpr float kNoticeSeconds = 5, kBossTipSeconds = 3;
constexpr float kAppearGrowSeconds = 0.4f, kAppearFoldAt = 3.5f, kAppearSeconds = 4;
constexpr float kLineSeconds = 3, kGetFishSeconds = 1;
constexpr float kTextAbove = 50, kTextRise = 40, kTextSeconds = 1;
constexpr float kTipSeconds = 4, kTipGrowSeconds = 0.5f, kTipFoldAt = 3.5f, kTipFoldSeconds = 0.4f;
constexpr float kMegaWinSeconds = 6, kMegaWinRollSeconds = 3;
constexpr int kFlickers = 3;
constexpr int64_t kLargestShown = 999'999'999'999;
constexpr float kFirstTip = 74, kTipStep = 197;
// The middle of a big tip that clears "You are here", from the seat; and how far a big tip reaches from its
// middle, and how wide it is.
constexpr float kClearOfIsme = 255, kTipHalfHeight = 75, kTipWidth = 220;
// How close a stack that has no room for its steps draws its tips: each still shows the amount under it.
constexpr float kLeastTipStep = 100;
// The most that a big tip grows beyond its size as it comes.
constexpr float kTipGrowth = 1.1f;
// The largest that an amount grows to as it comes, and how far it may go from over its fish to lie clear.
constexpr float kAmountGrowth = 1.1f, kAmountReach = 400;
// The plate of a banner that has one, and how far from the middle a banner goes to keep the seats' tips
// clear.
constexpr char kBannerPlate[] = "Banner";
constexpr float kBannerReach = 260;
// A buff's sign in the middle of its show, and how large it grows there, overshooting as it comes.
constexpr char kBuffSign[] = "Sign";
constexpr float kSignGrowth = 1.3f;
// Where a catch's coins jump around its point, and how far they may go from it to lie clear.
constexpr Rect kCoinJump{-110, -80, 220, 220};
constexpr float kCoinReach = 260;

void Roll(UINumberChange& number, int64_t target, float seconds,
          std::string_view format = UINumberChange::kGrouped) {
  number.SetValue(NumberType::VALUE, format, 0, kLargestShown, 0);
  number.Change(0);
  seconds > 0 ? number.ChangeTo(target, seconds) : number.Change(target);
}

}  // namespace

FigureCourse CatchFigureCourse(const Lineage& rules, bool turned) {
  if (rules.turnedFigureRisesPast && turned) return {-kTextAbove, kTextAbove + kTextAbove + kTextRise};
  return {kTextAbove, kTextRise};
}

Vec2 BigTipPlace(int seat, int k, float lift) {
  const float away = SeaKingPlayerSeat::IsTopSeat(seat) ? -1 : 1;
  return {0, away * (kFirstTip + kTipStep * static_cast<float>(k) + lift)};
}

float BigTipDistance(int k, int count, float lift, float limit) {
  const float first = kFirstTip + lift;
  const float own = first + kTipStep * static_cast<float>(k);
  const float last = first + kTipStep * static_cast<float>(count - 1);
  if (last <= limit || count < 2) return own;
  const float step = std::max(kLeastTipStep, (limit - first) / static_cast<float>(count - 1));
  return std::max(first, std::min(first + step * static_cast<float>(k), limit));
}

float LiftClearOfIsme(float first) { return std::max(0.0f, kClearOfIsme - first); }

float BigTipLift(const LineageSeat& seat, bool stacks) {
  if (!seat.ShowsIsme()) return 0;
  return LiftClearOfIsme(std::abs(seat.bigTipRoot().localPosition().y) + (stacks ? kFirstTip : 0));
}

float BigTipsReach(const LineageSeat& seat) {
  const Object& root = seat.bigTipRoot();
  float reach = 0;
  for (const Object* tip : root.Children()) {
    if (!tip->activeSelf() || tip->doomed()) continue;
    reach = std::max(reach, std::abs(root.localPosition().y + tip->localPosition().y) + kTipHalfHeight);
  }
  return reach;
}

void LineageWindow::OnCreate() {
  FishingWindow::OnCreate();
  if (btnSetting_) OnTap(*this, btnSetting_, [] { UIManager::Ins().Show("SystemSetting"); });
  OnTap(*this, btnHelp_, [this] { UIManager::Ins().Show(std::string(HelpKey()), 0); });
  for (const Ref<Object>& tip : fishAppearTip_) tip->SetActive(false);
  specialAppearTip_->SetActive(false);
}

void LineageWindow::OnUpdate() {
  const Vec2 shape = The<Screen>().size();
  if (reshaped_) {
    reshaped_ = false;
    // The amounts still rising keep to their fish, and clear of what moved with the seats.
    std::erase_if(amounts_, [](const RisingAmount& amount) { return !amount.text || amount.text->doomed(); });
    for (RisingAmount& amount : amounts_) PlaceAmount(amount);
    for (int n = 0; n < std::ssize(seats()); ++n) {
      if (const auto* seat = dynamic_cast<const LineageSeat*>(seats()[static_cast<size_t>(n)].get()))
        LayOutTips(seat->bigTipRoot(), n);
    }
  }
  if (shape != shapeSeen_) reshaped_ = shapeSeen_ != Vec2(0);
  shapeSeen_ = shape;
  // A tip that comes while a banner is up stays readable too.
  if (Object* banner = BannerUp()) KeepBannerClear(*banner);
}

// A catch's banner with a plate stands in the middle, or as far above or below it as keeps its plate off the
// tips, prompts and "You are here" that the seats show; where there is no such place it stays. The amounts
// that rise where it stands make way.
void LineageWindow::KeepBannerClear(Object& banner) {
  Object& layer = catchLayer_->object();
  const Object* parent = banner.parent();
  const std::optional<Rect> extent = parent ? BannerPlate(layer) : std::nullopt;
  if (!extent) return;
  std::vector<Rect> tips;
  for (const Ref<FishingSeat>& seat : seats()) {
    const auto* shown = dynamic_cast<const LineageSeat*>(seat.get());
    if (shown && shown->object().activeSelf()) shown->ShownTips(layer, tips);
  }
  // Up or down only: what it shows across the screen goes with it.
  if (const std::optional<Vec2> move = MoveClear(*extent, tips, Bounds(), kBannerReach);
      move && std::abs(move->x) < 0.5f) {
    const Vec3 from = parent->InverseTransformPoint(layer.TransformPoint(Vec3(0)));
    const Vec3 to = parent->InverseTransformPoint(layer.TransformPoint(Vec3(*move, 0)));
    banner.SetLocalXY(Vec2(banner.localPosition()) + Vec2(to - from));
  }
  const std::optional<Rect> plate = BannerPlate(layer);
  for (RisingAmount& amount : amounts_) {
    if (plate && amount.text && !amount.text->doomed() && amount.way.Overlaps(*plate)) PlaceAmount(amount);
  }
}

void LineageWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  FishingWindow::Show(key, openParam, callBack);
  roles().AddMediator<Mediator>(std::string(MediatorName()));
  SeatPlayers(openParam);
}

LineageGame& LineageWindow::game() const { return static_cast<LineageGame&>(controller()); }
const Lineage& LineageWindow::lineage() const { return game().lineage(); }
Widget& LineageWindow::catchLayer() const { return *catchLayer_; }

LineageSeat* LineageWindow::SeatOf(int playerID) const {
  return dynamic_cast<LineageSeat*>(GetPlayerById(playerID));
}

// Notices

void LineageWindow::ShowBossFx(int fishid) {
  const auto tip = std::ranges::find_if(fishAppearTip_, [&](const Ref<Object>& candidate) {
    return candidate && candidate->name() == std::to_string(fishid);
  });
  if (tip == fishAppearTip_.end()) return;
  Banner(fmt::format("boss{}", fishid), *tip, kBossTipSeconds,
         [sound = std::string(lineage().bossSound)] { AudioManager::Ins().play(sound); });
}

void LineageWindow::ShowStateChangeFX() {
  // The fire is held from the push on; the banner that says so may wait for the one that is up.
  BannerEffect("sea-turns", kStateChangeEffect, kNoticeSeconds);
}

void LineageWindow::ShowFishAppearTip(int tag) {
  const Lineage& rules = lineage();
  int number = tag;
  if (!rules.appearTips.empty()) {
    const auto tip = std::ranges::find(rules.appearTips, tag, &std::pair<int, int>::first);
    number = tip == rules.appearTips.end() ? 0 : tip->second;
  } else if (tag > rules.lastAppearTag) {
    number = 0;
  }
  if (number < BuffTag::kFirst) return;
  Banner(kTreasureBanner, specialAppearTip_, kAppearSeconds, [this, tip = specialAppearTip_, number] {
    if (auto* picture = tip->GetComponentInChildren<Sprite>()) {
      picture->SetPicture(controller().setup().LoadPicture(fmt::format("fishtip_{}", number)));
    }
    // A picture may have words of its own in place of the tip's.
    Object* own = tip->FindDescendant(fmt::format("Words{}", number));
    for (int n = 0; n < tip->ChildCount(); ++n) {
      Object& child = tip->Child(n);
      if (child.name().starts_with("Words")) child.SetActive(own ? &child == own : child.name() == "Words");
    }
    tip->SetLocalScale({1, 0, 1});
    Tween::Scale(*this, tip, 1.0f, kAppearGrowSeconds);
    Tween::ScaleY(*this, tip, 0, kAppearGrowSeconds).Delay(kAppearFoldAt);
  });
}

bool LineageWindow::ShowTipBuff(int tag, int playerid, int64_t chip, Vec2 position, int ticket) {
  const rows::BuffRow* row = controller().setup().BuffRow(tag);
  if (!row) return false;
  const float seconds = std::max(0.0f, row->ffxtiem());
  const Lineage& rules = lineage();
  // Its treasure is caught: the banner that told of it gives way to the show.
  banners().End(kTreasureBanner);
  const Vec2 place = rules.centreTag != 0 && tag == rules.centreTag ? Vec2(0) : ToWindow(Turned(position));
  if (Object* show = PlayShowEffect(row->ifxid(), seconds, place)) {
    std::erase_if(buffSigns_, [](const Ref<Object>& sign) { return !sign || !sign->activeInHierarchy(); });
    if (Object* sign = show->FindDescendant(kBuffSign)) {
      buffSigns_.emplace_back(sign);
      // The amounts that rise where it comes make way for it.
      if (const std::optional<Rect> signPlace = SignPlace(sign)) {
        for (RisingAmount& amount : amounts_) {
          if (amount.text && !amount.text->doomed() && amount.way.Overlaps(*signPlace)) PlaceAmount(amount);
        }
      }
    }
  }
  if (rules.IsLasting(tag)) return false;
  if (const std::string voice = row->szvoicename(); !voice.empty()) {
    const auto say = [voice] { AudioManager::Ins().play(voice); };
    rules.buffVoiceAfter > 0 ? void(Tween::After(*this, rules.buffVoiceAfter, say)) : say();
  }
  LineageSeat* seat = SeatOf(playerid);
  if (!seat) return false;
  seat->HoldChips();
  const bool early = rules.earlyReleaseTag != 0 && tag == rules.earlyReleaseTag;
  if (early) {
    Tween::After(heldShows_, rules.earlyReleaseAfter, [ticket] {
      if (LineageGame* running = LineageGame::instance()) running->ReleaseCatch(ticket);
    });
  }
  const std::string tipName = row->sztipimgpath();
  const bool bomb = std::ranges::count(rules.bombTags, tag) > 0;
  const float bigTipAfter = rules.bigTipAfter;
  const std::string endSound(rules.buffEndSound);
  Tween::After(heldShows_, seconds, [=, this, seat = Ref(seat)] {
    // A catcher who has left takes the tip of his catch with him: the seat may be someone else's now.
    const bool stays = seat && seat->playerId() == playerid;
    const int number = seat ? seat->number() : 0;
    if (stays && bigTipAfter > 0) {
      Tween::After(heldShows_, bigTipAfter, [=, this] { LoadBigTip(number, tipName, chip); });
    } else if (stays) {
      LoadBigTip(number, tipName, chip);
    }
    AudioManager::Ins().play(endSound);
    if (bomb) AudioManager::Ins().play("seaking_bombcrab_bomb");
    if (LineageGame* running = LineageGame::instance(); running && !early) running->ReleaseCatch(ticket);
    if (stays) seat->ReleaseChips();
  });
  return true;
}

Object* LineageWindow::PlayShowEffect(int effect, float seconds, Vec2 place) {
  Object* shown = PlayBriefEffect(controller(), effect, catchLayer_->object(), seconds, place);
  std::erase(heldShowEffects_, nullptr);
  if (shown) heldShowEffects_.emplace_back(shown);
  return shown;
}

void LineageWindow::EndHeldShows() {
  Tween::KillOwnedBy(heldShows_);
  // Each goes back to its pool when its time is up, as it would have.
  for (const Ref<Object>& effect : std::exchange(heldShowEffects_, {})) {
    if (effect) effect->SetActive(false);
  }
}

// Catches

void LineageWindow::ShowTipPlayerGetFish(const pb::CatchFish_RemoveFishRes& data) {
  LineageSeat* seat = SeatOf(data.iplayerid());
  if (!seat) return;
  LineageGame& game = this->game();
  const Lineage& rules = lineage();
  // Every amount counts, also that of a fish which is no longer in sight.
  seat->refreshChip(AddWinnings(seat->chips(), SumOfChips(data)));
  bool origin = false;
  for (const pb::CatchFish_CatchInfo& info : data.listcatch()) {
    const SeaFish* fish = game.sea().GetFish(info.fishgid());
    if (!fish || !fish->getAction()) continue;
    const rows::FishRow& row = fish->data();
    const int64_t chips = info.getchip();
    const Vec2 point = Turned(fish->position());
    const auto coins = [&] {
      const Vec2 jump = CoinsPlace(point, *seat);
      ShowFlyChip(*catchLayer_, row.szchippath(), *seat, jump);
      AudioManager::Ins().play("seaking_get_coin");
      showFlyText(chips, Turned(jump), *seat);
    };
    const auto sound = [&] {
      if (!row.szmaterialname().empty()) AudioManager::Ins().play(row.szmaterialname());
    };
    switch (row.ikind()) {
      case FishKind::kSmall:
        seat->showSmallFishTip(row.szhitaniname(), chips);
        coins();
        sound();
        break;
      case FishKind::kBig:
        game.ShakeCamera();
        LoadBigTip(seat->number(), row.szhitaniname(), chips);
        coins();
        sound();
        break;
      case FishKind::kSpecial: game.ShakeCamera(); break;
      case FishKind::kBoss:
        coins();
        game.QuakeCamera();
        ShowMegaWin(chips);
        LoadBigTip(seat->number(), row.szhitaniname(), chips);
        break;
      default: break;
    }
    if (row.ikind() != FishKind::kSpecial && row.igetfxid() > 0)
      showGetFishFx(row.igetfxid(), fish->position());
    if (std::ranges::count(rules.tagTipTags, fish->getTag()) > 0 && row.igetfxid() > 0) {
      LoadBigTip(seat->number(), row.szhitaniname(), chips);
      showGetFishFx(row.igetfxid(), fish->position());
      sound();
    }
    if (rules.MovesOrigin(fish->getTag()) || row.iid() == rules.lightningOriginFish) {
      game.mBuff1Pos = fish->position();
      origin = true;
    }
  }
  if (rules.hitCountTip && data.listcatch_size() > 1) seat->showHitsTip(data.listcatch_size());
  if (origin) AudioManager::Ins().play("lightningshark_walk");
}

std::vector<Rect> LineageWindow::SeatsAndButtons(const FishingSeat* except) const {
  const Object& layer = catchLayer_->object();
  std::vector<Rect> kept;
  SeatParts(layer, seats(), except, kept);
  SideButtons(layer, object(), kept);
  return kept;
}

Rect LineageWindow::Bounds() const { return Rect::Around(Vec2(0), The<Screen>().SizeInUnits()); }

float LineageWindow::RoomOverSeat(const FishingSeat& seat, float away, float width) const {
  const Vec2 from(catchLayer_->object().InverseTransformPoint(seat.object().position()));
  return RoomAlong(from, away, width, SeatsAndButtons(&seat), Bounds());
}

// A stack goes no further than the room over its seat, short of the other seats and what the seat keeps over
// its tips.
float LineageWindow::StackLimit(const LineageSeat& seat) const {
  const float away = SeaKingPlayerSeat::IsTopSeat(seat.number()) ? -1 : 1;
  return RoomOverSeat(seat, away, kTipWidth) - std::abs(seat.bigTipRoot().localPosition().y) -
         seat.RoomOverTips() - kTipHalfHeight * kTipGrowth;
}

Rect LineageWindow::ColumnOver(const LineageSeat& seat) const {
  const float away = SeaKingPlayerSeat::IsTopSeat(seat.number()) ? -1 : 1;
  const Vec2 at(catchLayer_->object().InverseTransformPoint(seat.object().position()));
  const float across = seat.ColumnHalfWidth(kTipWidth / 2 * kTipGrowth);
  // As high as its stack goes with one tip more, and what the seat shows over it.
  const bool stacks = lineage().stacksBigTips;
  int tips = 0, bursts = 0;
  for (const Object* tip : seat.bigTipRoot().Children()) {
    if (tip->activeSelf() && !tip->doomed())
      ++(tip->name().find(kCoinBurstName) == std::string::npos ? tips : bursts);
  }
  const int shown = std::max(tips, bursts);
  const float lift = BigTipLift(seat, stacks);
  const float tip = stacks ? BigTipDistance(shown, shown + 1, lift, StackLimit(seat)) : lift;
  const float reach =
      seat.ColumnReach(std::abs(seat.bigTipRoot().localPosition().y) + tip + kTipHalfHeight * kTipGrowth);
  const Vec2 far = at + Vec2(across, away * std::min(reach, RoomOverSeat(seat, away, 2 * across)));
  const Vec2 near = at - Vec2(across, 0);
  return Rect::Between(glm::min(near, far), glm::max(near, far));
}

Vec2 LineageWindow::CoinsPlace(Vec2 point, const FishingSeat& seat) const {
  const Vec2 shown = ToWindow(point);
  const Rect jump = Rect::Between(shown + kCoinJump.Min(), shown + kCoinJump.Max());
  const std::optional<Vec2> move = MoveClear(jump, SeatsAndButtons(&seat), Bounds(), kCoinReach);
  return move ? FromWindow(shown + *move) : point;
}

void LineageWindow::showFlyText(int64_t chip, Vec2 point, const LineageSeat& catcher) {
  Object& text = flyTxt_->Clone(&catchLayer_->object());
  // The figure that the catch's big tip shows: the amount as it comes, or in chips where the tip shows chips.
  text.Get<Label>().SetText(lineage().bigTipTimesScale ? std::to_string(chip) : ChipFormat::Exact(chip));
  text.SetActive(true);
  std::erase_if(amounts_, [](const RisingAmount& amount) { return !amount.text || amount.text->doomed(); });
  amounts_.push_back({.text = &text, .from = Turned(point), .catcher = &catcher, .born = Time::PreciseNow()});
  PlaceAmount(amounts_.back());
}

// The plate of the catch's banner that is up; none where it has none.
std::optional<Rect> LineageWindow::BannerPlate(const Object& space) const {
  const Object* banner = BannerUp();
  const Object* plate = banner ? banner->FindDescendant(kBannerPlate) : nullptr;
  return plate ? ExtentIn(space, *plate) : std::nullopt;
}

// A buff's sign in the layer of the catches, as large as it grows.
std::optional<Rect> LineageWindow::SignPlace(const Ref<Object>& sign) const {
  const float scale = sign && sign->activeInHierarchy() ? sign->localScale().x : 0;
  const std::optional<Rect> extent = scale > 0 ? ExtentIn(catchLayer_->object(), *sign) : std::nullopt;
  if (!extent) return std::nullopt;
  const Vec2 middle = extent->Centre();
  const float grown = kSignGrowth / scale;
  return Rect::Between(middle + (extent->Min() - middle) * grown, middle + (extent->Max() - middle) * grown);
}

// From where it rose so far, along its way as it is now.
void LineageWindow::PlaceAmount(RisingAmount& amount) {
  Object& layer = catchLayer_->object();
  Object& text = *amount.text;
  const FigureCourse course = CatchFigureCourse(lineage(), TableTurned());
  const Vec2 start = ToWindow(amount.from) + Vec2(0, course.start);
  // Its whole way up, as large as it grows.
  const Rect at = Rect::Around(start, text.Get<Label>().PrintedSize() * kAmountGrowth);
  const Rect way = at.Union(Rect::Between(at.Min() + Vec2(0, course.rise), at.Max() + Vec2(0, course.rise)));
  std::vector<Rect> kept = SeatsAndButtons(nullptr);
  for (const RisingAmount& other : amounts_) {
    if (&other != &amount && other.text && !other.text->doomed()) kept.push_back(other.way);
  }
  for (const Ref<Object>& sign : buffSigns_) {
    if (const std::optional<Rect> place = SignPlace(sign)) kept.push_back(*place);
  }
  if (const std::optional<Rect> banner = BannerPlate(layer)) kept.push_back(*banner);
  const size_t seatsAndAmounts = kept.size();
  // What each seat shows over its cannon now, the column of the catching seat, and the places that each seat
  // keeps for the tips that may come.
  std::vector<Rect> places;
  for (const Ref<FishingSeat>& seat : seats()) {
    const auto* tips = dynamic_cast<const LineageSeat*>(seat.get());
    if (!tips || !tips->object().activeSelf()) continue;
    tips->ShownTips(layer, kept);
    // The catching seat's own come where it says.
    if (tips != amount.catcher.get()) tips->KeptPlaces(places, false);
  }
  const size_t shown = kept.size();
  std::vector<Rect> coming;
  if (amount.catcher) {
    kept.push_back(ColumnOver(*amount.catcher));
    amount.catcher->ComingPlaces(coming);
  }
  const size_t column = kept.size() + coming.size();
  places.insert(places.begin(), coming.begin(), coming.end());
  if (const Object* space = seats().empty() || !seats()[0] ? nullptr : seats()[0]->object().parent()) {
    for (const Rect& place : places) {
      const Vec2 low(layer.InverseTransformPoint(space->TransformPoint(Vec3(place.Min(), 0))));
      const Vec2 high(layer.InverseTransformPoint(space->TransformPoint(Vec3(place.Max(), 0))));
      kept.push_back(Rect::Between(glm::min(low, high), glm::max(low, high)));
    }
  }
  // Near its fish, clear of all of it; else farther, or clear of less and less; where many rise at once,
  // anywhere on the screen rather than on a tip or another amount.
  constexpr float kAnywhere = std::numeric_limits<float>::infinity();
  std::optional<Vec2> clear;
  for (const auto& [count, reach] :
       {std::pair{kept.size(), kAmountReach / 2}, std::pair{kept.size(), kAmountReach},
        std::pair{column, kAmountReach}, std::pair{shown, kAmountReach}, std::pair{shown, kAnywhere},
        std::pair{seatsAndAmounts, kAmountReach}, std::pair{seatsAndAmounts, kAnywhere}}) {
    if (!clear) clear = MoveClear(way, std::span(kept).first(count), Bounds(), reach);
  }
  const Vec2 move = clear.value_or(Vec2(0));
  amount.way = Rect::Between(way.Min() + move, way.Max() + move);
  const float risen =
      std::clamp(static_cast<float>(Time::PreciseNow() - amount.born) / kTextSeconds, 0.0f, 1.0f);
  Tween::KillTarget(text);
  text.SetLocalXY(start + move + Vec2(0, course.rise * risen));
  Tween::LocalMoveY(*this, text, course.rise * (1 - risen), kTextSeconds * (1 - risen))
      .Relative()
      .Target(text)
      .OnComplete([&text] { text.Destroy(); });
}

void LineageWindow::showGetFishFx(int fxid, Vec2 point) {
  if (fxid <= 0 || fxid == kMegaWinEffect) return;
  AudioManager::Ins().play(fxid == kGrandCatchEffect ? "cf_SpecialFishChip2" : "cf_SpecialFishChip");
  PlayBriefEffect(controller(), fxid, catchLayer_->object(), kGetFishSeconds, ToWindow(Turned(point)));
}

void LineageWindow::DrawShanDianLine(Vec2 from, Vec2 to) {
  DrawLine(lineage().lightningLineEffect, from, to);
}

void LineageWindow::DrawYiWangDaJinLine(Vec2 from, Vec2 to) { DrawLine(lineage().netLineEffect, from, to); }

void LineageWindow::DrawLine(int effect, Vec2 from, Vec2 to) {
  if (effect == 0) return;
  Object* line = PlayShowEffect(effect, kLineSeconds, Vec2(0));
  if (!line || line->ChildCount() < 2) return;
  line->Child(0).SetLocalXY(ToWindow(Turned(from)));
  line->Child(1).SetLocalXY(ToWindow(Turned(to)));
}

void LineageWindow::PlayAtOrigin(int effect, Vec2 origin) {
  PlayShowEffect(effect, kLineSeconds, ToWindow(Turned(origin)));
}

void LineageWindow::MakeWayForCatchBanner() { banners().End(kTreasureBanner); }

// Each catch that has it is news of its own: a later one takes the place of the one up or waiting.
void LineageWindow::ShowMegaWin(int64_t chips) {
  MakeWayForCatchBanner();
  if (lineage().megaWinFlicker) Log::Error("data.listCatch[i].getChip....{}", chips);
  BannerEffect(
      "mega-win",
      {.effect = kMegaWinEffect,
       .seconds = kMegaWinSeconds,
       .then =
           [this, chips](Object& effect) {
             if (Object* flicker = lineage().megaWinFlicker ? effect.FindDescendant("flicker") : nullptr) {
               if (auto* picture = flicker->GetComponent<Sprite>()) {
                 picture->SetPicture(controller().setup().LoadPicture(
                     fmt::format("flicker{}", The<Random>().Range(1, kFlickers + 1))));
               }
             }
             // It rolls to the figure that the catch's big tip shows.
             if (auto* number = effect.GetComponentInChildren<UINumberChange>()) {
               Roll(*number, std::clamp<int64_t>(chips, 0, kLargestShown) * BigTipScale(),
                    kMegaWinRollSeconds);
             }
             AudioManager::Ins().play("MegaBigWinBackground");
           },
       .renews = true,
       .ends = [] { AudioManager::Ins().stop("MegaBigWinBackground"); }});
}

int64_t LineageWindow::BigTipScale() const {
  return lineage().bigTipTimesScale ? static_cast<int64_t>(GlobalVariable::ChipsScale) : int64_t{1};
}

void LineageWindow::LoadBigTip(int seatindex, const std::string& tipname, int64_t chips) {
  if (!lineage().showsBigTips) return;
  if (seatindex < 0 || seatindex >= std::ssize(seats()) || !seats()[static_cast<size_t>(seatindex)]) return;
  const auto* seat = dynamic_cast<const LineageSeat*>(seats()[static_cast<size_t>(seatindex)].get());
  if (!seat) return;
  const Ref<Object> root = &seat->bigTipRoot();
  if (Object* burst = PlayBriefEffect(controller(), kCoinBurstEffect, *root, kTipSeconds)) {
    burst->SetName(kCoinBurstName);
    LayOutTips(*root, seatindex);
  }
  if (!IsBundleName(tipname)) return Log::Warn("no tip may be named \"{}\"", tipname);
  KResourceManager::Instanse().LoadFromBundle(
      *this, CatchFishUtils::FISH_RES_ROOT + tipname, controller().setup().bundle,
      [this, root, seatindex, chips, scale = BigTipScale(),
       format = lineage().bigTipsInDigits ? UINumberChange::kDigits
                                          : UINumberChange::kGrouped](Object* prototype) {
        if (!prototype || !root) return Log::Error("LoadFishMesh() no callback found.");
        Object& tip = prototype->Clone(root);
        tip.ResetTransform();
        tip.SetUniformScale(0.3f);
        tip.SetActive(true);
        Tween::Scale(*this, tip, 1.0f, kTipGrowSeconds).Ease(Ease::OutBack);
        if (auto* number = tip.GetComponentInChildren<UINumberChange>(); number && chips > 0) {
          Roll(*number, std::min(chips, kLargestShown) * scale, 0, format);
          Tween::ScaleY(*this, number->object(), 0, kTipFoldSeconds).Delay(kTipFoldAt);
        }
        LayOutTips(*root, seatindex);
        tip.Destroy(kTipSeconds);
      });
}

// Coin bursts and tip pictures stack apart, each in the order of their arrival; or all lie at the anchor.
// While the seat's "You are here" shows, they start above it.
void LineageWindow::LayOutTips(Object& root, int seat) {
  const bool stacks = lineage().stacksBigTips;
  auto* owner = dynamic_cast<LineageSeat*>(seats()[static_cast<size_t>(seat)].get());
  const float lift = owner ? BigTipLift(*owner, stacks) : 0;
  const float away = SeaKingPlayerSeat::IsTopSeat(seat) ? -1 : 1;
  const float limit = owner ? StackLimit(*owner) : std::numeric_limits<float>::max();
  const auto isBurst = [](const Object& child) {
    return child.name().find(kCoinBurstName) != std::string::npos;
  };
  int burstCount = 0, tipCount = 0;
  for (const Object* child : root.Children()) {
    if (child->activeSelf() && !child->doomed()) ++(isBurst(*child) ? burstCount : tipCount);
  }
  int bursts = 0, tips = 0;
  for (Object* child : root.Children()) {
    if (!child->activeSelf() || child->doomed()) continue;
    if (!stacks) {
      child->SetLocalXY({0, away * lift});
      continue;
    }
    const bool burst = isBurst(*child);
    const int k = burst ? bursts++ : tips++;
    child->SetLocalXY({0, away * BigTipDistance(k, burst ? burstCount : tipCount, lift, limit)});
  }
  if (owner) owner->BigTipsMoved();
  // An amount that rises where the stack grew now goes beside it.
  if (!owner) return;
  const Rect column = ColumnOver(*owner);
  for (RisingAmount& amount : amounts_) {
    if (amount.text && !amount.text->doomed() && amount.way.Overlaps(column)) PlaceAmount(amount);
  }
}

void LineageWindow::Describe(Type<LineageWindow>& type) {
  using Self = LineageWindow;
  type.Base<FishingWindow>().Field("btnSetting", &Self::btnSetting_).Field("btn_Help", &Self::btnHelp_);
  type.Field("catchLayer", &Self::catchLayer_).Field("flyTxt", &Self::flyTxt_);
  type.Field("fishAppearTip", &Self::fishAppearTip_).Field("specialAppearTip", &Self::specialAppearTip_);
  type.Method("ShowBossFx", &Self::ShowBossFx).Method("ShowBossOutFx", &Self::ShowBossOutFx);
  type.Method("LoadBigTip", &Self::LoadBigTip);
}

}  // namespace hall
