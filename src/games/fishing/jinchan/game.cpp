#include "games/fishing/jinchan/game.h"

#include "core/services/audio_manager.h"
#include "engine/base/type.h"
#include "games/fishing/common/seat/seat_tables.h"
#include "games/fishing/common/view/fish_manager.h"
#include "games/fishing/jinchan/fish.h"
#include "games/fishing/jinchan/window.h"
#include "protocol/games/fishing.pb.h"
#include "resources/tables/fishing_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

constexpr int kSeas = 4;
constexpr float kFadeSeconds = 1.5f, kQuickFadeSeconds = 0.1f;

constexpr int kLightningTags[] = {BuffTag::kLightning};
constexpr int kLastingTags[] = {1};
constexpr int kBombTags[] = {2};
constexpr int kTagTipTags[] = {1};
constexpr Lineage kLineage{.windowKey = "JinChanWindow",
                           .lastBuffTag = 4,
                           .lightningTags = kLightningTags,
                           .lastingTags = kLastingTags,
                           .lastAppearTag = 4,
                           .bombTags = kBombTags,
                           .tagTipTags = kTagTipTags,
                           .stacksBigTips = false,
                           .bigTipTimesScale = false,
                           .hitCountTip = false,
                           .megaWinFlicker = false,
                           .smallTipShowsChips = false};

bool IsBoss(const SeaFish& fish) { return fish.kind() == FishKind::kBoss; }

}  // namespace

FishingSetup JinChanGame::Constants() {
  return {.bundle = kBundle,
          .proxyName = "JinChanProxy",
          .mediatorName = "JinChanMediator",
          .seatPoints = kSeatBulletPositions,
          .gunPoints = kSeatGunPositions,
          .fishes = &tables().jinChanCatchFishList,
          .weapons = &tables().jinChanWeaponList,
          .skills = &tables().jinChanSkillList,
          .buffs = &tables().jinChanBuffList,
          .lockedHit = Volley::LockedHit::Explode,
          .priceInWholeChips = true,
          .holdsBuffCatches = true,
          .leavesInBackground = false,
          .returnWaitsForShots = false,
          .shotsFromSeatPoints = true,
          .showsNoMoney = false,
          .offlineSwitch = "JinChan"};
}

const Lineage& JinChanGame::Rules() { return kLineage; }

FishManager& JinChanGame::AddFishManager(Object& holder) {
  holder.SetName("JinChanFishMgr");
  return holder.AddComponent<CJinChanFishMgr>();
}

JinChanWindow* JinChanGame::ui() const { return dynamic_cast<JinChanWindow*>(window()); }

void JinChanGame::OnStart() {
  LineageGame::OnStart();
  sea().retired.Add(*this, &JinChanGame::OnFishRetired);
  sea().pathEnded.Add(*this, &JinChanGame::OnPathEnded);
}

// The sea

// Bosses come at once, with their scenery.
void JinChanGame::SpawnFishRes(const pb::CatchFish_SpawnFishRes& push) {
  for (const pb::CatchFish_SpawnFish& record : push.listfishes()) {
    const bool known = sea().GetFish(record.ifishgid());
    fishMgr().SpawnFish(record);
    const SeaFish* fish = known ? nullptr : sea().GetFish(record.ifishgid());
    if (fish && IsBoss(*fish)) {
      if (ui()) ui()->ShowBossFx(record.ifishid());
      if (JinChanBG* background = JinChanBG::Ins()) background->SwithBossBackGround(true);
    }
    if (ui()) ui()->ShowFishAppearTip(record.tag());
  }
}

void JinChanGame::OnAsyncFishes(const pb::CatchFish_AsyncFishesRes& snapshot) {
  Log::Info("OnAsyncFishes");
  LineageGame::OnAsyncFishes(snapshot);
  const bool boss = !sea().Where(IsBoss).empty();
  if (JinChanBG* background = JinChanBG::Ins()) background->SwithBossBackGround(boss);
}

// Every boss that swims away shows it, and the last one takes its scenery and music with it.
void JinChanGame::OnPathEnded(SeaFish& fish) {
  if (ui() && IsBoss(fish)) ui()->ShowBossOutFx();
}

void JinChanGame::OnFishRetired(SeaFish& fish) {
  if (!IsBoss(fish) ||
      !sea().Where([&](const SeaFish& other) { return IsBoss(other) && &other != &fish; }).empty())
    return;
  AudioManager::Ins().stopAll();
  if (JinChanBG* background = JinChanBG::Ins()) {
    background->playBgMusic();
    background->SwithBossBackGround(false);
  }
}

void JinChanGame::ChangeAllFishPlaySpeed(const pb::CatchFish_ChangeAllFishPlaySpeed& push) {
  LineageGame::ChangeAllFishPlaySpeed(push);
  AudioManager& audio = AudioManager::Ins();
  JinChanBG* background = JinChanBG::Ins();
  if (push.playspeed() == SeaSpeed::kBoss) {
    if (setup().FishRow(push.ibossid())) {
      audio.stopAll();
      audio.play("seaking_bg_king");
      if (background) background->SwithBossBackGround(true);
    }
    if (ui()) ui()->ShowStateChangeFX();
    HoldFire();
  } else if (push.playspeed() == SeaSpeed::kTide) {
    if (ui()) ui()->ShowYuZhenFx();
    audio.stopAll();
    audio.play("seaking_bg_02");
    audio.play("catchFish_YuZhen");
    HoldFire();
  } else if (push.playspeed() == SeaSpeed::kEventOver) {
    audio.stopAll();
    if (background) background->playBgMusic();
  }
}

const FishingSimulator::Constants& JinChanTestCode::constants() const {
  static constexpr Constants kConstants{.roomId = 100012,
                                        .chips = 8'990'291'100,
                                        .path = {{{1534, -161}, {824, 1123}, {353, -393}, {200, 858}}},
                                        .fishKinds = 25};
  return kConstants;
}

void JinChanGame::Describe(Type<JinChanGame>& type) {
  type.Base<LineageGame>().Static("instance", &JinChanGame::instance);
}

// The sea behind the fish

void JinChanBG::OnCreate() { The<Ref<JinChanBG>>() = this; }

void JinChanBG::OnStart() {
  const FishingSetup setup = JinChanGame::Constants();
  std::vector<std::shared_ptr<const Picture>> seas;
  for (int n = 1; n <= kSeas; ++n) {
    if (auto picture = setup.LoadPicture(fmt::format("JinChanBg_{}", n))) seas.push_back(picture);
  }
  SetSeas(std::move(seas));
  SwithBackGround(false);
  playBgMusic();
}

float JinChanBG::FadeSeconds(bool bFade) const { return bFade ? kFadeSeconds : kQuickFadeSeconds; }

void JinChanBG::SwithBossBackGround(bool active) {
  bossBG_->SetActive(active);
  if (!active) SwithBackGround(true);
}

void JinChanBG::playBgMusic() { AudioManager::Ins().play("seaking_bg_01"); }

void JinChanBG::Describe(Type<JinChanBG>& type) {
  using Self = JinChanBG;
  type.Base<LineageBackdrop>().Field("mBossBG", &Self::bossBG_);
  type.Static("Ins", &Self::Ins).Method("playBgMusic", &Self::playBgMusic);
  type.Method("SwithBossBackGround", &Self::SwithBossBackGround);
}

}  // namespace hall
