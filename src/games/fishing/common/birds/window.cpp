/*
 * Tells a bird table about each catch and puts up its migration and windfall shows. A catch
 * message enters at ShowTipPlayerGetFish, which pays the seat and then goes through the fish:
 * those still in the sea give their sounds and prompts and, through ShowCatchOf, the burst, egg,
 * coins, tips and banner. Thresholds and sound names come from the game's flock. Places are read
 * from the live fish, so a message has to be shown before its fish are removed. Bursts and egg
 * glows remember their recent places, so that lights close together do not pile up.
 */
#include "games/fishing/common/birds/window.h"

#include <algorithm>

#include "core/base/global_variable.h"
#include "core/services/audio_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/widget.h"
#include "games/fishing/common/birds/game.h"
#include "games/fishing/common/birds/seat.h"
#include "games/fishing/common/buffs/held_catches.h"
#include "games/fishing/common/seat/cannon.h"
#include "games/fishing/common/view/brief_effect.h"
#include "games/fishing/common/view/plane.h"
#include "games/fishing/common/window/flying_chips.h"
#include "protocol/games/fishing.pb.h"
#include "resources/loaders/k_resource_manager.h"
#include "resources/tables/fishing_rows.pb.h"
#include "ui/labels/number_change.h"

namespace hall {
namespace {

constexpr float kMultipleSeconds = 3;
constexpr int kFlickers = 3;
// The windfall's amount waits 0.58 s, grows for 0.21, holds for 2.96 and folds for 0.25, so it is
// gone at 4.0 s, shortly before the show ends at 4.2. The steps have to add up to less than
// kWindfallSeconds, or the amount is cut off as it folds.
constexpr float kWindfallGrowAt = 0.58f, kWindfallGrowSeconds = 0.21f, kWindfallHoldSeconds = 2.96f;
constexpr float kWindfallFoldSeconds = 0.25f, kWindfallSeconds = 4.2f;
constexpr float kMigrationSeconds = 4;
// The roll runs from 0.58 to 2.08 s and the fold from 3.75 to 4.0, just as the banner's time is
// up. In between, the final figure stands for 1.67 s.
constexpr float kBannerSeconds = 4, kBannerRollAt = 0.58f, kBannerRollSeconds = 1.5f;
constexpr float kBannerFoldAt = 3.75f, kBannerFoldSeconds = 0.25f;
// The banner caps its amount at this before multiplying by the chip scale, so that a huge win
// cannot overflow the product.
constexpr int64_t kLargestShown = 999'999'999'999;
constexpr float kRainbowSeconds = 4;
// How long an egg's glow and a catch's burst shine (their templates' fades), and how far about the bird.
constexpr float kEggGlowSeconds = 0.8f, kEggGlowReach = 96;
constexpr float kBurstSeconds = 0.9f, kBurstReach = 120;

}  // namespace

// The cast is not checked, so this window may only be run by a BirdGame.
const Flock& BirdWindow::flock() const { return static_cast<const BirdGame&>(controller()).flock(); }

void BirdWindow::ShowTipPlayerGetFish(const pb::CatchFish_RemoveFishRes& data) {
  // Without a bird seat for that player, nothing is paid or shown.
  auto* seat = dynamic_cast<BirdSeat*>(SeatOf(data.iplayerid()));
  if (!seat) return;
  const Flock& flock = this->flock();
  // Every amount counts, also that of a bird which is no longer in sight.
  seat->refreshChip(AddWinnings(seat->chips(), SumOfChips(data)));
  // A summed tag gives the seat one prompt for the whole message: three birds of 100 chips at a
  // multiple of 2 each make one prompt of 300 chips at 6, not three of 100.
  const bool summed = std::ranges::count(flock.summedTags, data.tag()) > 0;
  float totalMultiple = 0;
  int64_t total = 0;
  for (const pb::CatchFish_CatchInfo& info : data.listcatch()) {
    const SeaFish* fish = game().sea().GetFish(info.fishgid());
    // A bird that has left the sea has no place or row to show. Its chips were paid above, but
    // they are missing from the total that a summed prompt names.
    if (!fish) continue;
    const int64_t chips = info.getchip();
    const float multiple = BirdMultiple(chips, seat->weapon().price());
    // An amount that would carry the total past the 64-bit range is left out of it, though its
    // multiple still counts.
    if (chips > 0 && total <= INT64_MAX - chips) total += chips;
    // A bird without an action still counts, and has its sound and prompt, but no burst, egg,
    // coins or banner.
    if (fish->getAction()) ShowCatchOf(*fish, *seat, chips, multiple, info.specialtype());
    totalMultiple += multiple;
    // Voices and hit sounds are for the player's own catches, and only these move the lightning's
    // origin here. The catch and coin sounds in ShowCatchOf play for any seat.
    if (seat->mainPlayer()) {
      PlayBirdSound(*fish, multiple);
      // The lightning of later buffs starts where the player caught the last fish of such a tag.
      if (!lineage().originTags.empty() && lineage().MovesOrigin(fish->getTag()))
        game().mBuff1Pos = fish->position();
    }
    if (!summed) seat->showBlTips(multiple, chips);
  }
  if (!summed) return;
  Log::Error("鱼的tag和得分数:{}-----{}------{}", data.tag(), total, totalMultiple);
  seat->showBlTips(totalMultiple, total);
}

Object* BirdWindow::PlayMultipleEffect(Vec2 place, float scale) {
  Object* effect =
      PlayBriefEffect(controller(), flock().multipleEffect, catchLayer().object(), kMultipleSeconds, place);
  // The effect can be null, and the caller has to allow for that too.
  if (effect) effect->SetUniformScale(scale);
  return effect;
}

void BirdWindow::ShowCatchOf(const SeaFish& fish, BirdSeat& seat, int64_t chips, float multiple,
                             int specialType) {
  const Flock& flock = this->flock();
  const rows::FishRow& row = fish.data();
  const Vec2 point = Turned(fish.position());
  const Vec2 place = ToWindow(point);
  // The sea shakes for multiples from shakeFrom to shakeTo, both included. If these were 50 and
  // 100, a bird of 100 would shake it, while one of 101 would be calm: no shake and no burst, but
  // still its egg and, where the thresholds allow, its banner and rainbow.
  const bool calm = specialType == flock.calmSpecialType || multiple > flock.shakeTo;
  const bool boss = row.ikind() == FishKind::kBoss, shakes = !calm && multiple >= flock.shakeFrom;
  // A boss never gets this banner, whatever its multiple, but the rainbow makes no such exception.
  if (!boss && multiple >= flock.bannerFrom) ShowBanner(chips);
  if (multiple >= flock.rainbowFrom) ShowRainbow();
  // Passed over only for a boss that would shake the sea where the flock has bossBurst off. It
  // then has no shake, burst or egg, but its coins still follow.
  if (!boss || !shakes || flock.bossBurst) {
    if (shakes) game().ShakeCamera();
    // TakeLight has to come last, because it records the place when it succeeds. Asked first, a
    // bird too small for a burst would keep its neighbours from theirs for 0.9 s.
    if (!calm && multiple >= flock.effectFrom && TakeLight(bursts_, place, kBurstSeconds, kBurstReach))
      PlayMultipleEffect(place, shakes ? 1 : flock.smallEffectScale);
    // The small egg is for catches that do not shake the sea; a flock without one lays the usual
    // egg for them as well.
    LayEgg(shakes || flock.smallEgg.empty() ? flock.egg : flock.smallEgg, place, seat);
  }
  if (!flock.catchSound.empty()) AudioManager::Ins().play(flock.catchSound);
  // The place is worked out once, so that the chips and the flying figure agree on it.
  const auto coins = [&] {
    const Vec2 jump = CoinsPlace(point, seat);
    ShowFlyChip(catchLayer(), row.szchippath(), seat, jump);
    if (!flock.coinSound.empty()) AudioManager::Ins().play(flock.coinSound);
    showFlyText(chips, Turned(jump), seat);
  };
  const auto sound = [&] {
    const std::string_view played = flock.kindSound.empty() ? row.szmaterialname() : flock.kindSound;
    if (!played.empty()) AudioManager::Ins().play(played);
  };
  // Small fish name their win in a small tip and big ones in a big tip. A boss has a big tip only
  // where bossBigTip is set, and no sound of its kind. Any other kind goes without coins and
  // figure.
  switch (row.ikind()) {
    case FishKind::kSmall:
      seat.showSmallFishTip(row.szhitaniname(), chips);
      coins();
      sound();
      break;
    case FishKind::kBig:
      LoadBigTip(seat.number(), row.szhitaniname(), chips);
      coins();
      sound();
      break;
    case FishKind::kBoss:
      coins();
      if (flock.bossBigTip) LoadBigTip(seat.number(), row.szhitaniname(), chips);
      break;
    default: break;
  }
  // This takes the place in the sea itself, not the turned or window place used above.
  if (row.igetfxid() > 0) showGetFishFx(row.igetfxid(), fish.position());
}

void BirdWindow::LayEgg(std::string_view egg, Vec2 place, const BirdSeat& seat) {
  const Vec2 stop = ToWindow(seat.screenPos());
  const Ref<Object> layer = &catchLayer().object();
  // The glow's place is taken before the template is loaded, so that the next bird of the same
  // message already finds it taken.
  const bool lit = TakeLight(eggGlows_, place, kEggGlowSeconds, kEggGlowReach);
  KResourceManager::Instanse().LoadFromBundle(*this, std::string(egg), controller().setup().bundle,
                                              [layer, place, stop, lit](Object* prototype) {
                                                // The load may end after the layer is gone, so the
                                                // callback holds its own reference and tests it.
                                                if (!prototype || !layer) return;
                                                Object& egg = prototype->Clone(layer);
                                                // The glow is put out before the egg is made active,
                                                // so that it does not flash up for a moment.
                                                if (Object* glow = egg.Find("Glow"); glow && !lit)
                                                  glow->SetActive(false);
                                                egg.SetActive(true);
                                                if (auto* effect = egg.GetComponent<BirdEggEffect>())
                                                  effect->SetData(place, stop);
                                              });
}

// Only lights that were granted are recorded, so refused ones do not widen the dark stretch. With
// a reach of 96, birds at 0, 60 and 120 in a row give a light at 0, none at 60, and one at 120,
// which is far enough from the first.
bool BirdWindow::TakeLight(std::vector<Light>& lights, Vec2 place, float seconds, float reach) {
  const float now = Time::Now();
  // A light stores only its start, so each list has to be used with one length of time throughout.
  std::erase_if(lights, [now, seconds](const Light& light) { return now - light.since >= seconds; });
  const bool near = std::ranges::any_of(
      lights, [place, reach](const Light& light) { return glm::distance(light.place, place) < reach; });
  if (!near) lights.push_back({place, now});
  return !near;
}

void BirdWindow::PlayBirdSound(const SeaFish& fish, float multiple) const {
  const Flock& flock = this->flock();
  const int id = fish.data().iid();
  // A bird's own voice comes before the common one; without either it stays silent.
  const auto voice = std::ranges::find(flock.voices, id, &std::pair<int, std::string_view>::first);
  AudioManager& audio = AudioManager::Ins();
  if (voice != flock.voices.end()) {
    audio.play(voice->second);
  } else if (!flock.otherVoice.empty()) {
    audio.play(flock.otherVoice);
  }
  // The two hit sounds are tested apart from each other. If hitAtMost were 10 and bigHitAbove 30,
  // a multiple of 10 would play the first, 31 the second, and 20 neither.
  if (!flock.hitSound.empty() && multiple <= flock.hitAtMost) audio.play(flock.hitSound);
  if (multiple > flock.bigHitAbove && !flock.bigHitSound.empty()) audio.play(flock.bigHitSound);
}

// Each new banner takes the place of the earlier one; its amount rolls up from nothing.
void BirdWindow::ShowBanner(int64_t chips) {
  MakeWayForCatchBanner();
  BannerEffect("multiple", {.effect = flock().bannerEffect,
                            .seconds = kBannerSeconds,
                            .then =
                                [this, chips](Object& banner) {
                                  auto* number = banner.GetComponentInChildren<UINumberChange>();
                                  if (!number) return;
                                  Object& label = number->object();
                                  // The label may still carry the tweens of an earlier banner,
                                  // whose fold would shrink the new amount.
                                  Tween::KillTarget(label);
                                  label.SetUniformScale(0);
                                  // The label may be gone when this call comes, hence the Ref and
                                  // its test. Having the label as target lets the KillTarget above
                                  // cancel the call.
                                  Tween::After(*this, kBannerRollAt, [number = Ref(number), chips] {
                                    if (!number) return;
                                    number->object().SetUniformScale(1);
                                    // In plain digits, as the catch's flying figure and windfall show it.
                                    number->SetValue(NumberType::VALUE, UINumberChange::kDigits, 0,
                                                     kLargestShown, 0);
                                    number->Change(0);
                                    // The label shows thousandths as whole chips; the bird tables show
                                    // amounts as they travel.
                                    number->ChangeTo(std::clamp<int64_t>(chips, 0, kLargestShown) *
                                                         static_cast<int64_t>(GlobalVariable::ChipsScale),
                                                     kBannerRollSeconds);
                                  }).Target(label);
                                  Tween::Scale(*this, label, 0.0f, kBannerFoldSeconds).Delay(kBannerFoldAt);
                                },
                            .parent = &catchLayer().object(),
                            .renews = true});
}

// Each catch that shows it keeps it for its own seconds; the first of them to end takes it away.
void BirdWindow::ShowRainbow() {
  if (!caiHong_) return;
  caiHong_->SetActive(true);
  Tween::After(*this, kRainbowSeconds, [rainbow = caiHong_] {
    if (rainbow) rainbow->SetActive(false);
  });
}

void BirdWindow::ShowBossOutFx() {
  if (HallBackdrop* background = HallBackdrop::Ins()) background->SwithBossBackGround(false);
}

void BirdWindow::PlayQianxiAnim() {
  if (!qianxiAnim_) return;
  // Its animation plays once from the start each time it comes up.
  Banner("migration", qianxiAnim_, kMigrationSeconds);
}

// The flicker stays until the windfall is over; a new one starts it all again, in the place of the one up.
void BirdWindow::PlayHengcaiAnim(int64_t chips) {
  if (!hengcaiAnim_ || !hengcaiTxt_) return;
  MakeWayForCatchBanner();
  // Starting the show is left to the banners, so the objects are tested again inside; a show that
  // finds them gone returns 0 seconds.
  banners().Renew({.kind = "windfall",
                   .show =
                       [this, chips] {
                         if (!hengcaiAnim_ || !hengcaiTxt_) return 0.0f;
                         // The flicker is optional: without it the windfall still shows its
                         // amount.
                         if (flicker_) {
                           if (auto* picture = flicker_->GetComponent<Sprite>()) {
                             picture->SetPicture(controller().setup().LoadPicture(
                                 fmt::format("flicker{}", The<Random>().Range(1, kFlickers + 1))));
                           }
                           flicker_->SetActive(true);
                         }
                         hengcaiAnim_->SetActive(true);
                         Object& amount = hengcaiTxt_->object();
                         Tween::KillTarget(amount);
                         hengcaiTxt_->SetText(std::to_string(chips));
                         amount.SetUniformScale(0);
                         // The whole sequence has the amount as its target, so that one KillTarget
                         // stops every step when a new windfall begins.
                         Tween::Sequence(*this)
                             .AppendInterval(kWindfallGrowAt)
                             .Append(
                                 Tween::Scale(*this, amount, 1.0f, kWindfallGrowSeconds).Ease(Ease::OutBack))
                             .AppendInterval(kWindfallHoldSeconds)
                             .Append(Tween::Scale(*this, amount, 0.0f, kWindfallFoldSeconds))
                             .Target(amount);
                         return kWindfallSeconds;
                       },
                   .hide =
                       [anim = hengcaiAnim_, flicker = flicker_] {
                         // The hiding holds its own references rather than the window's members,
                         // and tests them, as either may be gone by then.
                         if (anim) anim->SetActive(false);
                         if (flicker) flicker->SetActive(false);
                       }});
}

void BirdWindow::Describe(Type<BirdWindow>& type) {
  using Self = BirdWindow;
  // The references bound here may be unset, which is why the methods above test each of them
  // before use.
  type.Base<LineageWindow>()
      .Field("qianxiAnim", &Self::qianxiAnim_)
      .Field("hengcaiAnim", &Self::hengcaiAnim_);
  type.Field("hengcaiTxt", &Self::hengcaiTxt_)
      .Field("flicker", &Self::flicker_)
      .Field("caiHong", &Self::caiHong_);
  type.Method("PlayQianxiAnim", &Self::PlayQianxiAnim).Method("PlayHengcaiAnim", &Self::PlayHengcaiAnim);
}

}  // namespace hall
