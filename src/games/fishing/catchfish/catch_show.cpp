#include "games/fishing/catchfish/catch_show.h"

#include <limits>

#include "core/base/global_variable.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/animation/tween_components.h"
#include "engine/base/type.h"
#include "engine/render/screen.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/catchfish/buffs.h"
#include "games/fishing/catchfish/game.h"
#include "games/fishing/catchfish/seat.h"
#include "games/fishing/catchfish/window.h"
#include "games/fishing/common/buffs/held_catches.h"
#include "games/fishing/common/seat/mirroring.h"
#include "games/fishing/common/view/brief_effect.h"
#include "games/fishing/common/view/plane.h"
#include "games/fishing/common/window/clear_places.h"
#include "games/fishing/common/window/flying_chips.h"
#include "protocol/games/fishing.pb.h"
#include "resources/tables/fishing_rows.pb.h"
#include "ui/effects/ui_fx.h"
#include "ui/labels/number_change.h"

namespace hall {
namespace {

constexpr int kGrandCatchEffect = 1065, kLightningEffect = 1078;
constexpr float kEffectSeconds = 1;
constexpr float kTipClearance = 50, kTipRestSeconds = 1, kTipHomeSeconds = 0.3f;
constexpr float kTextRise = 40, kTextSeconds = 1;
// The largest that an amount grows to as it comes; where a catch's coins jump around its point; and how far
// either may go to lie clear.
constexpr float kTextGrowth = 1.1f;
constexpr Rect kCoinJump{-110, -80, 220, 220};
constexpr float kReach = 300;

// Other seats keep the template's colour.
constexpr std::pair<int, Color> kTextColors[] = {{0, Color::Bytes(245, 128, 78)},
                                                 {1, Color::Bytes(82, 213, 242)},
                                                 {3, Color::Bytes(110, 229, 83)},
                                                 {4, Color::Bytes(161, 82, 240)}};

}  // namespace

void CatchShow::Present(const pb::CatchFish_RemoveFishRes& push, CatchFishPlayer& catcher,
                        CatchFishWindow& window) {
  FishingGame& game = catcher.getController();
  bool anyFound = false;
  for (const pb::CatchFish_CatchInfo& info : push.listcatch()) {
    const SeaFish* fish = game.sea().GetFish(info.fishgid());
    if (!fish) continue;
    anyFound = true;
    catcher.refreshChip(AddWinnings(catcher.chips(), info.getchip()));
    if (!fish->getAction()) continue;

    if (fish->kind() != FishKind::kSmall) ShowFishTip(*fish, info.getchip(), catcher);
    if (fish->data().igetfxid() > 0) showGetFishFx(game, fish->data().igetfxid(), fish->position());
    if (fish->kind() == FishKind::kBoss) window.ShowBossCaught(info.getchip());
    if (const rows::BuffRow* buff = window.SignedBuffOf(*fish)) {
      playBuffFx(game, *buff);
      lastBuffPoint_ = fish->position();
    }
    if (push.tag() == FishTag::kLightning) DrawShanDianLine(game, lastBuffPoint_, kSeaCentre);
    AudioManager::Ins().play("cf_NormalFishChip");
    // The coins jump beside another seat rather than over it, and the amount rises over them, clear of every
    // seat and of the other amounts.
    const Vec2 shown = ToWindow(fish->position());
    const Rect jump = Rect::Between(shown + kCoinJump.Min(), shown + kCoinJump.Max());
    const Vec2 point =
        FromWindow(shown + MoveClear(jump, KeptClear(window, &catcher), Bounds(), kReach).value_or(Vec2(0)));
    ShowFlyChip(*this, fish->data().szchippath(), catcher, point);
    showFlyText(info.getchip(), point, catcher.number(), KeptClear(window, nullptr));
  }
  if (catcher.mainPlayer() && anyFound && push.listcatch_size() > 1)
    catcher.showHitsTip(push.listcatch_size());
}

void CatchShow::ShowFishTip(const SeaFish& fish, int64_t prize, const CatchFishPlayer& catcher) {
  Object& tip = fishTip_->Clone(&object());
  auto& icon = tip.Get<Sprite>();
  icon.SetPicture(catcher.getController().setup().LoadPicture(fish.data().sziconpath()));
  icon.SetNativeSize();
  tip.GetComponentInChildren<Label>()->SetText(std::to_string(prize));

  const float inward = SeaKingPlayerSeat::IsTopSeat(catcher.number()) ? -1 : 1;
  const Vec2 rest =
      ToWindow(catcher.lockFishPos()) + Vec2(0, inward * kTipClearance * globals().SCREEN_HEIGHT_SCALE);
  auto& flight = tip.Get<PositionTween>();
  flight.from = Vec3(ToWindow(fish.position()), 0);
  flight.to = Vec3(rest, 0);
  flight.SetOnFinished(*this, [this, &tip, home = Vec3(ToWindow(catcher.screenPos()), 0)] {
    Tween::LocalMove(*this, tip, home, kTipHomeSeconds).Delay(kTipRestSeconds).OnComplete([&tip] {
      tip.Destroy();
    });
  });
  tip.SetLocalPosition(flight.from);
  tip.SetActive(true);
}

void CatchShow::showGetFishFx(FishingGame& game, int id, Vec2 point) {
  AudioManager::Ins().play(id == kGrandCatchEffect ? "cf_SpecialFishChip2" : "cf_SpecialFishChip");
  PlayBriefEffect(game, id, object(), kEffectSeconds, ToWindow(point));
}

void CatchShow::playBuffFx(FishingGame& game, const rows::BuffRow& buff) {
  Object& parent = buff.itype() == FishTag::kWhirlpool ? *CatchFishBG::Instance()->buffSign_parent : object();
  if (const Ref<Object> effect = AUIFxManager::PlayUIFx(buff.ifxid(), parent, false, game.setup().bundle)) {
    effect->SetActive(true);
    Tween::After(*this, buff.ffxtiem(), [effect] { AUIFxManager::DestroyUIFX(effect); });
  }
  if (!buff.szvoicename().empty()) AudioManager::Ins().play(buff.szvoicename());
}

void CatchShow::DrawShanDianLine(FishingGame& game, Vec2 from, Vec2 to) {
  if (const Object* line =
          PlayBriefEffect(game, kLightningEffect, object(), kEffectSeconds, ToWindow(from))) {
    line->Child(1).SetLocalXY(ToWindow(to) - ToWindow(from));
  }
}

std::vector<Rect> CatchShow::KeptClear(const CatchFishWindow& window, const FishingSeat* catcher) const {
  std::vector<Rect> kept;
  SeatParts(object(), window.seats(), catcher, kept);
  SideButtons(object(), window.object(), kept);
  return kept;
}

Rect CatchShow::Bounds() const { return Rect::Around(Vec2(0), The<Screen>().SizeInUnits()); }

void CatchShow::showFlyText(int64_t chips, Vec2 point, int seat, std::vector<Rect> kept) {
  Object& text = flyText_->object().Clone(&object());
  auto& label = text.Get<Label>();
  label.SetText(std::to_string(chips));
  for (const auto& [coloredSeat, color] : kTextColors) {
    if (coloredSeat == seat) label.SetColor(color);
  }
  // Its whole way up, as large as it grows.
  const Rect at = Rect::Around(ToWindow(point), label.PrintedSize() * kTextGrowth);
  const Rect way = at.Union(Rect::Between(at.Min() + Vec2(0, kTextRise), at.Max() + Vec2(0, kTextRise)));
  std::erase_if(amounts_, [](const auto& amount) { return !amount.first || amount.first->doomed(); });
  for (const auto& [amount, going] : amounts_) kept.push_back(going);
  std::optional<Vec2> clear = MoveClear(way, kept, Bounds(), kReach);
  // Where many rise at once, anywhere on the screen rather than on another amount.
  if (!clear) clear = MoveClear(way, kept, Bounds(), std::numeric_limits<float>::infinity());
  const Vec2 move = clear.value_or(Vec2(0));
  amounts_.emplace_back(&text, Rect::Between(way.Min() + move, way.Max() + move));
  text.SetLocalXY(ToWindow(point) + move);
  text.SetActive(true);
  Tween::LocalMoveY(*this, text, kTextRise, kTextSeconds).Relative().OnComplete([&text] { text.Destroy(); });
}

void CatchShow::Describe(Type<CatchShow>& type) {
  type.Field("TipBigFishObj", &CatchShow::fishTip_).Field("flyTxt", &CatchShow::flyText_);
}

}  // namespace hall
