/*
 * Runs the SeaKing room: server pushes become fish, boss entrances, music and special weapons, and
 * the backdrop changes its scenery to suit. A stage boss waits in onTheirWay_ while delayed tweens
 * bring its scenery, its tip and the fish itself, whereas other fish spawn at once. Sea events
 * undo this when a boss leaves. Weapon pushes are passed on to the seat they name. The window, the
 * backdrop, the proxy and a seat can each be absent, so the handlers test for them before use.
 */
#include "games/fishing/seaking/game.h"

#include "core/base/global_variable.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/render/camera_shake.h"
#include "engine/widgets/sprite.h"
#include "games/fishing/common/room/roles.h"
#include "games/fishing/common/view/fish_manager.h"
#include "games/fishing/seaking/fish.h"
#include "games/fishing/seaking/seat.h"
#include "games/fishing/seaking/window.h"
#include "protocol/games/fishing.pb.h"
#include "protocol/result_code.h"
#include "resources/tables/fishing_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/effects/ui_fx.h"

namespace hall {
namespace {

// A stage boss's scenery, then its tip, and then the boss itself follow its push by these seconds.
constexpr float kSceneryAfter = 3, kBossTipAfter = 10, kBossAfter = 15;
constexpr float kSceneryBackAfter = 6;
constexpr int kFirstSecondSetRoom = 400002, kLastSecondSetRoom = 400005;

constexpr int kBossEffect = 1159;
constexpr float kBossEffectSeconds = 5, kSceneryChangeAfter = 2;
constexpr float kFadeSeconds = 1.5f;
constexpr int kCrabCave = 28, kLeftHall = 30, kRightHall = 31;
constexpr int kSeas = 4, kBossSeas = 2;

bool IsBoss(const SeaFish& fish) { return fish.kind() == FishKind::kBoss; }

// Compares addresses, so the fish asked about never counts as the other boss, whether or not the
// sea still lists it.
bool AnotherBoss(const Sea& sea, const SeaFish& fish) {
  return !sea.Where([&](const SeaFish& other) { return IsBoss(other) && &other != &fish; }).empty();
}

}  // namespace

// Lightning strikes from a jelly's catch too; buff 5 strikes the whole sea, 7 shows at the middle.
constexpr int kLightningTags[] = {BuffTag::kLightning, BuffTag::kWideLightning};
constexpr int kLastingTags[] = {1, 6};
constexpr int kBombTags[] = {2, BuffTag::kAtCentre};
constexpr int kTagTipTags[] = {1, 5, 6};
constexpr Lineage kLineage{.windowKey = "SeaKingWindow",
                           .lastBuffTag = BuffTag::kLast,
                           .lightningTags = kLightningTags,
                           .wideLightningTag = BuffTag::kWideLightning,
                           .lightningOriginFish = SeaKingFish::kJellyfish,
                           .lastingTags = kLastingTags,
                           .lastAppearTag = 7,
                           .centreTag = BuffTag::kAtCentre,
                           .bombTags = kBombTags,
                           .tagTipTags = kTagTipTags,
                           .bigTipAfter = 0.5f,
                           .turnedFigureRisesPast = true};

// Both ends belong to the set, so 400002 and 400005 are in it and 400006 is not.
bool IsSecondSet(int roomId) { return roomId >= kFirstSecondSetRoom && roomId <= kLastSecondSetRoom; }

// Static, so that the backdrop and the help window can load pictures and read tables without a
// game object at hand.
FishingSetup SeaKingGame::Constants() {
  return {.bundle = kBundle,
          .name = "SeaKing",
          .fishes = &tables().seaCatchFishList,
          .weapons = &tables().seaFishWeaponList,
          .skills = &tables().seaFishSkillList,
          .buffs = &tables().seaFishBuffList,
          .lockedHit = Volley::LockedHit::Explode,
          .briefestDeath = 0.5f,
          .deathInstead = 2,
          .lockedShotIsLine = true,
          .holdsBuffCatches = true,
          .specialWeapons = true,
          .attacker = SeaKingFish::kAttacker,
          .stageBosses = SeaKingFish::kStageBosses};
}

const Lineage& SeaKingGame::Rules() { return kLineage; }

FishManager& SeaKingGame::AddFishManager(Object& holder) { return holder.AddComponent<CSeaFishMgr>(); }

// Null while there is no window or when it is of another type, so callers test the result each
// time.
SeaKingWindow* SeaKingGame::ui() const { return dynamic_cast<SeaKingWindow*>(window()); }

void SeaKingGame::OnStart() {
  FishingGame::OnStart();
  // The two events do different work: the end of a path only shows the tip that the boss got away,
  // while retirement restores the music and the scenery.
  sea().retired.Add(*this, &SeaKingGame::OnFishRetired);
  sea().pathEnded.Add(*this, &SeaKingGame::OnPathEnded);
}

// The sea

void SeaKingGame::SpawnFishRes(const pb::CatchFish_SpawnFishRes& push) {
  for (const pb::CatchFish_SpawnFish& record : push.listfishes()) {
    // The tips below are asked for at once in either case, so a stage boss's tag can be announced
    // well before its fish swims in.
    setup().IsStageBoss(record.ifishid()) ? BringOnStage(record) : fishMgr().SpawnFish(record);
    if (!ui()) continue;
    ui()->ShowSmallBossAppearTip(record.ifishid());
    ui()->ShowFishAppearTip(record.tag());
  }
}

// For a push at 0 s the scenery is called at 3 s and changes at 5 s, since the backdrop waits 2 s
// of its own; the boss tip comes at 10 s and the fish at 15 s.
void SeaKingGame::BringOnStage(const pb::CatchFish_SpawnFish& record) {
  // A boss counts as known by its fish id in the sea, not its row id, so two bosses of one kind
  // can both make their entrance.
  if (!onTheirWay_.insert(record.ifishgid()).second || sea().GetFish(record.ifishgid()))
    return Log::Warn("boss {} is on its way already", record.ifishgid());
  const int id = record.ifishid();
  // Asks for the backdrop only when the time comes, since it may have come or gone in these
  // seconds.
  Tween::After(*this, kSceneryAfter, [id] {
    if (SeaKingBG* background = SeaKingBG::Ins()) background->SwithBossBackGround(true, id);
  });
  Tween::After(*this, kBossTipAfter, [this, id] {
    if (ui()) ui()->ShowBossFx(id);
  });
  // The record is captured by copy, because the push that holds it need not outlive this call, let
  // alone the 15 s.
  Tween::After(*this, kBossAfter, [this, record] {
    onTheirWay_.erase(record.ifishgid());
    fishMgr().SpawnFish(record);
  });
}

// Bosses that are there already come at once, with their scenery.
void SeaKingGame::OnAsyncFishes(const pb::CatchFish_AsyncFishesRes& snapshot) {
  // The base takes the snapshot first, since the loop below looks its fish up in the sea.
  FishingGame::OnAsyncFishes(snapshot);
  for (const pb::CatchFish_SpawnFish& record : snapshot.listfishes()) {
    const rows::FishRow* row = setup().FishRow(record.ifishid());
    // Passes over ids without a row, fish that are no bosses, and bosses that the sea does not
    // hold.
    if (!row || row->ikind() != FishKind::kBoss || !sea().GetFish(record.ifishgid())) continue;
    Log::Info("OnAsyncFishes:{}", row->iid());
    if (SeaKingBG* background = SeaKingBG::Ins()) background->SwithBossBackGround(true, row->iid());
    // There is one backdrop, so the first boss found decides the scenery.
    break;
  }
}

void SeaKingGame::OnPathEnded(SeaFish& fish) {
  // While another boss still swims the tip is held back, so with two bosses only the last to leave
  // shows it.
  if (ui() && IsBoss(fish) && !AnotherBoss(sea(), fish)) ui()->ShowBossOutFx();
}

void SeaKingGame::OnFishRetired(SeaFish& fish) {
  // Ordinary fish change nothing here, and neither does a boss while another remains. An octopus's
  // retirement leaves the music and scenery as they are.
  if (!IsBoss(fish) || AnotherBoss(sea(), fish) || SeaKingFish::IsOctopus(fish.data().iid())) return;
  AudioManager::Ins().stopAll();
  SeaKingBG* background = SeaKingBG::Ins();
  if (!background) return;
  background->playBgMusic();
  // The tween belongs to the game, not to the backdrop, so it holds a Ref and tests it: the
  // backdrop may be destroyed within the 6 s.
  Tween::After(*this, kSceneryBackAfter, [background = Ref(background)] {
    if (background) background->SwithBossBackGround(false, 0);
  });
}

void SeaKingGame::ChangeAllFishPlaySpeed(const pb::CatchFish_ChangeAllFishPlaySpeed& push) {
  FishingGame::ChangeAllFishPlaySpeed(push);
  AudioManager& audio = AudioManager::Ins();
  // Without a row for the boss the music plays on, but the state change is still shown and fire is
  // still held.
  if (push.playspeed() == SeaSpeed::kBoss) {
    if (setup().FishRow(push.ibossid())) {
      audio.stopAll();
      audio.play("seaking_bg_king");
    }
    if (ui()) ui()->ShowStateChangeFX();
    HoldFire();
  } else if (push.playspeed() == SeaSpeed::kTide) {
    if (ui()) ui()->ShowYuZhenFx();
    // Everything stops first, so that the new background track and the sound of the tide do not
    // play over the old music.
    audio.stopAll();
    audio.play(IsSecondSet(globals().current_roomID) ? "seaking2_bg_02" : "seaking_bg_02");
    audio.play("catchFish_YuZhen");
    HoldFire();
  } else if (push.playspeed() == SeaSpeed::kEventOver) {
    // The end of an event brings the room's own track back. Unlike the two cases above, it does
    // not hold fire.
    audio.stopAll();
    if (SeaKingBG* background = SeaKingBG::Ins()) background->playBgMusic();
  }
}

// The special weapons

SeaKingPlayer* SeaKingGame::SeatOf(int playerID) const {
  return dynamic_cast<SeaKingPlayer*>(GetPlayer(playerID));
}

void SeaKingGame::OnFireStormEvent(const pb::SASeaKingFireStorm& push) {
  SeaKingPlayer* seat = SeatOf(push.playerid());
  Log::Error("收到炼焰风暴：{}     {}", push.playerid(), push.iret());
  if (!seat) return;
  // Its sounds are the player's own only.
  if (push.iret() == 0) {
    if (seat->mainPlayer()) AudioManager::Ins().play("seaking_firestorm_free");
    return seat->ShowFireStormIcon(push.firestormtime());
  }
  if (seat->mainPlayer()) AudioManager::Ins().play("seaking_firestorm_over");
  seat->HideFireStormIcon();
  // The proxy's total is logged and then set to zero, so that the next storm counts from nothing.
  if (FishingProxy* proxy = facade().RetrieveProxy<FishingProxy>()) {
    Log::Info("总计得分：{}", proxy->fireStromTotalNum);
    proxy->fireStromTotalNum = 0;
  }
}

void SeaKingGame::RequestShootElecStormBullet(const pb::CatchFish_PlayerElectromFireReq& request) {
  if (FishingProxy* proxy = facade().RetrieveProxy<FishingProxy>()) proxy->OnPlayerElecStormReq(request);
}

void SeaKingGame::OnBeginElecStormBullet(const pb::CatchFish_ElectromBeginRes& push) {
  SeaKingPlayer* seat = SeatOf(push.iplayerid());
  if (seat && seat->elecStorm()) seat->elecStorm()->InitElecStormBullet(*seat);
}

void SeaKingGame::OnShootElecStormBullet(const pb::CatchFish_PlayerElectromFireRes& push) {
  SeaKingPlayer* seat = SeatOf(push.playerid());
  if (!seat || !seat->elecStorm()) return;
  // An answer that is not taken stops here, before the gun is turned or discharged.
  if (!TakesLentAnswer(*seat, *seat->elecStorm(), push.ret(), push.angle())) return;
  seat->elecStorm()->ShootElecStormBullet(*seat, push);
}

void SeaKingGame::OnReturn() {
  LineageGame::OnReturn();
  // The proxy's storm state is cleared before the window is looked at, so it is reset even when
  // there is no window to tidy.
  if (FishingProxy* proxy = facade().RetrieveProxy<FishingProxy>()) {
    proxy->iFireStrom = false;
    proxy->fireStromTotalNum = 0;
  }
  if (!ui()) return;
  for (FishingSeat* seat : ui()->seats()) {
    auto* player = dynamic_cast<SeaKingPlayer*>(seat);
    // Seats without a storm are skipped, which leaves their weapon and timer untouched.
    if (player && player->iFireStrom()) player->HideFireStormIcon();
  }
}

// Each fish that strikes plays its strike, and pays the player at its place.
void SeaKingGame::OnBegiFishAttack(const pb::SASeaKingFishAttack& push, std::span<SeaFish* const> striking) {
  if (!ui()) return;
  for (SeaFish* fish : striking) {
    // A view of another type has no strike to play, but the player's chips are still shown and
    // added.
    if (auto* view = dynamic_cast<SeaFishFishBase*>(fishMgr().ViewOf(*fish))) view->Attack();
    ui()->ShowChipsGet(push.playerid(), push.buffchips(), *fish);
  }
}

void SeaKingGame::Describe(Type<SeaKingGame>& type) {
  type.Base<LineageGame>().Static("instance", &SeaKingGame::instance);
}

// The sea behind the fish

void SeaKingBG::OnCreate() { The<Ref<SeaKingBG>>() = this; }

void SeaKingBG::OnStart() {
  const FishingSetup setup = SeaKingGame::Constants();
  const char* set = IsSecondSet(globals().current_roomID) ? "SeaKing2Bg_" : "SeaKingBg_";
  std::vector<std::shared_ptr<const Picture>> seas;
  for (int n = 1; n <= kSeas; ++n) {
    // A picture that fails to load is left out, so the sea may have fewer than four to change
    // between.
    if (auto picture = setup.LoadPicture(fmt::format("{}{}", set, n))) seas.push_back(picture);
  }
  SetSeas(std::move(seas));
  // A failed load is kept as null here, unlike above, because bosses choose by position: dropping
  // the first picture would move the second to index 0.
  for (int n = 1; n <= kBossSeas; ++n)
    bossBGs_.push_back(setup.LoadPicture(fmt::format("SeaKing2BossBg_{}", n)));
  SwithBackGround(false);
  playBgMusic();
}

float SeaKingBG::FadeSeconds(bool bFade) const { return bFade ? kFadeSeconds : 0; }

// With two pictures, 0 and 1 choose one; -1 or 2 fades to no picture instead of reading past the
// vector.
void SeaKingBG::SwithBossGround(int bIndex) {
  FadeTo(bIndex >= 0 && bIndex < std::ssize(bossBGs_) ? bossBGs_[static_cast<size_t>(bIndex)] : nullptr,
         kFadeSeconds);
}

void SeaKingBG::SwithBossBackGround(bool active, int bossID) {
  Log::Error("海王切换背景");
  // The effect is made once and kept in fx_, so later changes reuse it; without a parent there is
  // none, and the scenery changes without it.
  if (!fx_ && effectParent_) {
    fx_ = AUIFxManager::PlayUIFx(kBossEffect, effectParent_, false, SeaKingGame::kBundle);
  }
  if (fx_) {
    // Off and on again, so that an effect which is still active is enabled afresh for this change.
    fx_->SetActive(false);
    fx_->SetActive(true);
  }
  Tween::After(*this, kBossEffectSeconds, [this] {
    if (fx_) fx_->SetActive(false);
  });
  // The scenery changes at 2 s, while the effect still covers it until 5 s.
  Tween::After(*this, kSceneryChangeAfter, [this, active, bossID] {
    if (!active) {
      // Both objects are switched off without asking which boss was there, so the caller may pass
      // any id along with false.
      crabCave_->SetActive(false);
      octopusLair_->SetActive(false);
      return SwithBackGround(true);
    }
    // Boss 28 shows the cave, 29 and 32 the lair, 30 fades to picture 0 and 31 to picture 1. Any
    // other id changes nothing.
    if (bossID == kCrabCave) crabCave_->SetActive(true);
    if (SeaKingFish::IsOctopus(bossID)) octopusLair_->SetActive(true);
    if (bossID == kLeftHall) SwithBossGround(0);
    if (bossID == kRightHall) SwithBossGround(1);
  });
}

void SeaKingBG::playBgMusic() {
  AudioManager::Ins().play(IsSecondSet(globals().current_roomID) ? "seaking2_bg_01" : "seaking_bg_01");
}

void SeaKingBG::Describe(Type<SeaKingBG>& type) {
  using Self = SeaKingBG;
  type.Base<LineageBackdrop>().Field("mBossBG", &Self::crabCave_);
  type.Field("mBossBG_Bzzy", &Self::octopusLair_).Field("parent", &Self::effectParent_);
  type.Static("Ins", &Self::Ins).Method("playBgMusic", &Self::playBgMusic);
  type.Method("SwithBossBackGround", &Self::SwithBossBackGround);
}

}  // namespace hall
