/*
 * Runs a CatchFish room: it ties the sea's events to the window's signs and effects, opens the
 * window with the room's players, and turns the server's pushes into removed fish, tips and
 * warnings. Calls into the window are guarded, because ui() can be null when an event arrives.
 * Warnings stop the firing through canFire and share one named delayed call, so a newer warning
 * replaces the end of an older one. The background's picture and music both follow the room type's
 * place in one list.
 */
#include "games/fishing/catchfish/game.h"

#include "core/base/global_variable.h"
#include "core/services/audio_manager.h"
#include "engine/base/text.h"
#include "engine/base/type.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/catchfish/catch_show.h"
#include "games/fishing/catchfish/fish.h"
#include "games/fishing/catchfish/window.h"
#include "games/fishing/common/buffs/held_catches.h"
#include "protocol/games/fishing.pb.h"
#include "resources/tables/fishing_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kWindowKey[] = "CatchFish";
constexpr char kEndWarning[] = "EndWarning";
constexpr float kBossWarningSeconds = 3;
constexpr float kTideWarningSeconds = 5;
// Any other type of room has the scenery that follows theirs.
constexpr std::string_view kRoomTypes[] = {"CATCHFISH_1", "CATCHFISH_2", "CATCHFISH_3", "CATCHFISH_4"};

ptrdiff_t Scenery() {
  return std::ranges::find(kRoomTypes, globals().current_roomType) - std::begin(kRoomTypes);
}

void RestartMusic() {
  AudioManager::Ins().stopAll();
  if (CatchFishBG* background = CatchFishBG::Instance()) background->playBgMusic();
}

}  // namespace

FishingSetup CatchFishGame::Constants() {
  return {.bundle = kBundle,
          .name = "CatchFish",
          // Its shots name their cannon's own point.
          .gunPoints = {},
          .fishes = &tables().catchFishFishList,
          .weapons = &tables().catchFishWeaponList,
          .skills = &tables().catchFishSkillList,
          .buffs = &tables().catchFishBuffList,
          .lockedHit = Volley::LockedHit::FlyOn,
          .lockedReach = Volley::LockedReach::AsAnyBullet,
          .shortOfChips = ShortOfChips::AtTheShot};
}

FishManager& CatchFishGame::AddFishManager(Object& holder) { return holder.AddComponent<CFFishMgr>(); }

// The cast is not checked at run time, so the window handed to OnUIShow must be a CatchFishWindow.
// Null stays null.
CatchFishWindow* CatchFishGame::ui() const { return static_cast<CatchFishWindow*>(window()); }

void CatchFishGame::OnStart() {
  FishingGame::OnStart();
  sea().retired.Add(*this, &CatchFishGame::OnFishRetired);
  sea().entered.Add(*this, [this](SeaFish& fish) {
    if (ui() && fish.HasBuff()) ui()->buffFishSign(fish);
  });
  sea().pathEnded.Add(*this, [this](SeaFish& fish) {
    if (ui() && fish.kind() == FishKind::kBoss) ui()->ShowBossOutFx();
  });
}

// The boss warning silenced the room's music, so the boss's leaving brings it back. The sign is
// cancelled without asking whether the fish had one, since cancelling does nothing for an unknown
// gid.
void CatchFishGame::OnFishRetired(SeaFish& fish) {
  if (!ui()) return;
  if (fish.kind() == FishKind::kBoss) RestartMusic();
  ui()->cancleBuffFishSign(fish);
}

void CatchFishGame::ShowRoom(const pb::CatchFish_JoinRoomRes& reply) {
  // This list becomes the openParam from which CatchFishWindow::Show seats the players.
  Value::List players(reply.astplayers().begin(), reply.astplayers().end());
  UIManager::Ins().Show(kWindowKey, std::move(players), [this] {
    Log::Info("显示捕鱼游戏游戏界面");
    OnUIShow(UIManager::Ins().GetUI<CatchFishWindow>(kWindowKey));
  });
}

void CatchFishGame::DeleteFish(const pb::CatchFish_RemoveFishRes& push) {
  if (!ui()) return;
  // First, while the fish are still in their places.
  ui()->ShowTipPlayerGetFish(push);
  const int tag = push.tag();
  // For these three tags the chips of the whole push are shown as one total: catches of 100, 250
  // and 50 give a single tip of 400. For any other tag the sum stays 0 and the last line shows
  // nothing.
  const bool byBuff = tag == FishTag::kWhirlpool || tag == FishTag::kLightning || tag == FishTag::kBomb;
  const rows::BuffRow* timed = setup().BuffRowOfType(FishTag::kTimedBuff);
  int64_t sum = 0;
  for (const pb::CatchFish_CatchInfo& info : push.listcatch()) {
    if (byBuff) sum = AddWinnings(sum, info.getchip());
    // A timed buff gets a tip of its own, with the duration from its row and 0 chips. Without such
    // a row in the table there is no tip, but the fish is still taken out below.
    if (timed && info.specialtype() == FishTag::kTimedBuff) {
      ui()->ShowTipBuff(FishTag::kTimedBuff, push.iplayerid(), 0, static_cast<int>(timed->ffxtiem()));
    }
    sea().CatchedFish(info.fishgid(), tag);
  }
  if (sum > 0) ui()->ShowTipBuff(tag, push.iplayerid(), sum, 0);
}

void CatchFishGame::ChangeAllFishPlaySpeed(const pb::CatchFish_ChangeAllFishPlaySpeed& push) {
  FishingGame::ChangeAllFishPlaySpeed(push);
  if (push.playspeed() == SeaSpeed::kBoss) WarnOfBoss();
  if (push.playspeed() == SeaSpeed::kTide) WarnOfTide();
  if (push.playspeed() == SeaSpeed::kEventOver) RestartMusic();
}

void CatchFishGame::WarnOfBoss() {
  const auto rows = setup().fishes->getLstItems();
  const auto boss = std::ranges::find(rows, FishKind::kBoss, &rows::FishRow::ikind);
  // Without a boss in the table there is nothing to announce, but the firing still rests for the
  // same three seconds, and the music plays on.
  if (boss == rows.end()) return HoldFire(kBossWarningSeconds, nullptr);
  // The column can hold several values parted by '|', and the banner shows the first: "100|200"
  // gives 100.
  if (ui()) ui()->ShowBossFx(SplitText((*boss).szmultiple(), '|').front(), kBossWarningSeconds);
  HoldFire(kBossWarningSeconds, "catchFish_Boss");
}

void CatchFishGame::WarnOfTide() {
  if (ui()) ui()->ShowYuZhenFx(kTideWarningSeconds);
  // The fever music waits for the end of the warning, so that the two do not sound together.
  HoldFire(kTideWarningSeconds, "catchFish_YuZhen", [] { AudioManager::Ins().play("bgm_fever"); });
}

void CatchFishGame::HoldFire(float seconds, const char* sound, Action then) {
  canFire = false;
  if (sound) {
    AudioManager::Ins().stopAll();
    AudioManager::Ins().play(sound);
  }
  // The older end must go first. If a tide follows a boss warning after two seconds, the boss's
  // call would otherwise allow firing at second 3 instead of second 7. The older warning's `then`
  // is dropped with it.
  CancelCalls(kEndWarning);
  CallLater(kEndWarning, seconds, [this, then] {
    canFire = true;
    // Firing comes back in any case, while the follow-up runs only if there is still a window.
    if (then && ui()) then();
  });
}

void CatchFishGame::Describe(Type<CatchFishGame>& type) {
  type.Base<FishingGame>().Static("instance", &CatchFishGame::instance);
}

void CatchFishBG::OnCreate() {
  // From here on Instance() finds this background, which RestartMusic and the window's buff signs
  // rely on.
  The<Ref<CatchFishBG>>() = this;
  bg_->SetPicture(
      CatchFishGame::Constants().LoadPicture(fmt::format("image/CatchFishImg/BackImg{}.jpg", Scenery())));
  playBgMusic();
}

void CatchFishBG::playBgMusic() { AudioManager::Ins().play(fmt::format("_bgm_scene{}", Scenery() + 1)); }

void CatchFishBG::Describe(Type<CatchFishBG>& type) {
  type.Field("bg", &CatchFishBG::bg_).Field("buffSign_parent", &CatchFishBG::buffSign_parent);
  type.Static("Instance", &CatchFishBG::Instance).Method("playBgMusic", &CatchFishBG::playBgMusic);
}

}  // namespace hall
