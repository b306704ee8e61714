/*
 * Runs the catches of a lineage game, at once or held back behind a buff's notice. DeleteFish
 * sorts each message: ordinary ones go to CatchAtOnce, which shows them and removes their fish,
 * and buff ones to HoldCatch, which plays the effects and stores the message under a ticket.
 * ReleaseCatch later pays and removes what was stored. The place of the last buff fish, noted by
 * CatchAtOnce, is where a following gathering meets.
 */
#include "games/fishing/common/lineage/game.h"

#include "core/services/audio_manager.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/render/camera_shake.h"
#include "games/fishing/common/actions/paths.h"
#include "games/fishing/common/lineage/window.h"
#include "games/fishing/common/view/fish_manager.h"
#include "protocol/games/fishing.pb.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kGiveFireBack[] = "GiveFireBack";
constexpr float kGatherSeconds = 3;

}  // namespace

LineageWindow* LineageGame::ui() const { return dynamic_cast<LineageWindow*>(window()); }

void LineageGame::ShowRoom(const pb::CatchFish_JoinRoomRes& reply) {
  Value::List players(reply.astplayers().begin(), reply.astplayers().end());
  // An owned copy of the key, as the callback may run after this method has returned.
  const std::string key(lineage().windowKey);
  UIManager::Ins().Show(key, std::move(players), [this, key] {
    Log::Info("显示捕鱼游戏游戏界面");
    OnUIShow(UIManager::Ins().GetUI<LineageWindow>(key));
  });
}

void LineageGame::HoldFire() {
  canFire = false;
  // A second hold replaces the first one's end: holds at 0 and 3 s give fire back at 8 s, not at
  // 5.
  CancelCalls(kGiveFireBack);
  CallLater(kGiveFireBack, kNoFireSeconds, [this] {
    AudioManager::Ins().play("bgm_fever");
    canFire = true;
  });
}

// Catches

void LineageGame::DeleteFish(const pb::CatchFish_RemoveFishRes& push) {
  if (!ui()) return;
  const Lineage& rules = lineage();
  // An empty buff message is held only for heldWhenEmptyTag; any other goes the ordinary way.
  const bool held =
      rules.IsBuff(push.tag()) &&
      (push.listcatch_size() > 0 || (rules.heldWhenEmptyTag != 0 && push.tag() == rules.heldWhenEmptyTag));
  held ? HoldCatch(push) : CatchAtOnce(push);
}

void LineageGame::CatchAtOnce(const pb::CatchFish_RemoveFishRes& push) {
  for (const pb::CatchFish_CatchInfo& info : push.listcatch()) {
    const SeaFish* fish = sea().GetFish(info.fishgid());
    // With several buff fish in one message, the last one sets the place.
    if (fish && lineage().IsBuff(fish->getTag())) xuanfengpos = fish->position();
  }
  // While the fish are still where they were caught.
  ui()->ShowTipPlayerGetFish(push);
  for (const pb::CatchFish_CatchInfo& info : push.listcatch()) sea().CatchedFish(info.fishgid(), push.tag());
}

void LineageGame::HoldCatch(const pb::CatchFish_RemoveFishRes& push) {
  const int tag = push.tag();
  const Lineage& rules = lineage();
  const HeldRule rule = rules.Rule(tag);
  std::optional<Vec2> buffFish;
  for (const pb::CatchFish_CatchInfo& info : push.listcatch()) {
    SeaFish* fish = sea().GetFish(info.fishgid());
    // Fish that are gone or have no action get no effects, but they stay in the message and are
    // paid on release.
    if (!fish || !fish->getAction()) continue;
    if (rule.stops) fish->Hold(rule.gathers ? std::optional(xuanfengpos) : std::nullopt, kGatherSeconds);
    if (rule.strikes) ui()->DrawShanDianLine(mBuff1Pos, fish->position());
    if (rule.nets) ui()->DrawYiWangDaJinLine(mBuff1Pos, fish->position());
    if (rule.pulses) fishMgr().Pulse(*fish);
    if (rules.IsBuff(fish->getTag())) buffFish = fish->position();
  }
  if (rule.originEffect != 0) ui()->PlayAtOrigin(rule.originEffect, mBuff1Pos);
  if (rules.wideLightningTag != 0 && tag == rules.wideLightningTag) {
    Log::Info("---------------- 生成 一次额外的闪电  --  ---------------");
    for (const Stroke& stroke : WideLightning(The<Random>())) ui()->DrawShanDianLine(stroke.from, stroke.to);
  }
  // Stored before the notice is shown, because the notice needs the ticket.
  const int ticket = held_.Hold(push);
  const Vec2 tipAt = rule.tippedAtFish ? buffFish.value_or(kSeaSize / 2.0f) : xuanfengpos;
  // Without a notice nothing would call the ticket in, so the catch is released at once rather
  // than left held.
  if (!ui()->ShowTipBuff(rule.tipTag, push.iplayerid(), SumOfChips(push), tipAt, ticket))
    ReleaseCatch(ticket);
}

void LineageGame::ReleaseCatch(int ticket) {
  const auto push = held_.Release(ticket);
  // A ticket already released, or dropped on return, does nothing here, so no catch is paid twice.
  if (!push) return;
  if (ui()) ui()->ShowTipPlayerGetFish(*push);
  for (const pb::CatchFish_CatchInfo& info : push->listcatch()) sea().CatchedFish(info.fishgid(), 0);
}

void LineageGame::ShakeCamera() {
  if (camera_) camera_->Explosion();
}

void LineageGame::QuakeCamera() {
  if (camera_) camera_->Earthquake();
}

void LineageGame::OnReturn() {
  FishingGame::OnReturn();
  // The held catches go before their shows are ended, so that a show which still calls in its
  // ticket finds nothing to pay.
  held_.ReleaseAll();
  if (ui()) ui()->EndHeldShows();
}

void LineageGame::Leave() {
  // On leaving, the held fish are removed without being shown or paid, and before the base class
  // leaves.
  for (const auto& push : held_.ReleaseAll()) {
    for (const pb::CatchFish_CatchInfo& info : push.listcatch()) sea().CatchedFish(info.fishgid(), 0);
  }
  FishingGame::Leave();
}

void LineageGame::Describe(Type<LineageGame>& type) {
  type.Base<FishingGame>().Field("mCamera3D", &LineageGame::camera_);
  type.Method("ReleaseCatch", &LineageGame::ReleaseCatch);
  type.Computed("heldCatches", [](const LineageGame& self) { return static_cast<int>(self.held_.size()); });
}

}  // namespace hall
