/*
 * Keeps the boss's hall, the sea's pictures and the music in step with the bosses that swim.
 * Server pushes reach HallGame, and the sea's own events tell it when a fish retires or ends its
 * path; it then drives the backdrop that OnCreate registered. The hall goes up for a newly spawned
 * boss, a warning of a known one or a snapshot that holds one, and comes down when the last boss
 * retires or a snapshot holds none.
 */
#include "games/fishing/common/lineage/hall.h"

#include "core/services/audio_manager.h"
#include "engine/base/type.h"
#include "games/fishing/common/lineage/window.h"
#include "games/fishing/common/view/fish_manager.h"
#include "protocol/games/fishing.pb.h"

namespace hall {
namespace {

bool IsBoss(const SeaFish& fish) { return fish.kind() == FishKind::kBoss; }

}  // namespace

// The sea behind the fish

void HallBackdrop::OnCreate() { The<Ref<HallBackdrop>>() = this; }

// A prefix "sea" with a count of 3 tries sea1, sea2 and sea3. A picture that fails to load is
// skipped, so the list can be shorter than the count and later pictures move up. With no running
// game the seas stay as they were.
void HallBackdrop::LoadSeas(std::string_view prefix, int count) {
  const FishingGame* game = FishingGame::Current();
  if (!game) return;
  std::vector<std::shared_ptr<const Picture>> seas;
  for (int n = 1; n <= count; ++n) {
    if (auto picture = game->setup().LoadPicture(fmt::format("{}{}", prefix, n))) seas.push_back(picture);
  }
  SetSeas(std::move(seas));
}

void HallBackdrop::SwithBossBackGround(bool active) {
  Log::Error("变更图片:{}", active ? "True" : "False");
  if (bossBG_) bossBG_->SetActive(active);
  // Showing the hall ends here; only its going changes the sea below and, where the game asks for
  // it, restarts the music.
  if (active) return;
  SwithBackGround(true);
  if (MusicWithEachSea()) playBgMusic();
}

void HallBackdrop::Describe(Type<HallBackdrop>& type) {
  using Self = HallBackdrop;
  type.Base<LineageBackdrop>().Field("mBossBG", &Self::bossBG_);
  type.Method("playBgMusic", &Self::playBgMusic).Method("SwithBossBackGround", &Self::SwithBossBackGround);
}

// The game

void HallGame::OnStart() {
  LineageGame::OnStart();
  sea().retired.Add(*this, &HallGame::OnFishRetired);
  sea().pathEnded.Add(*this, &HallGame::OnPathEnded);
}

void HallGame::SpawnFishRes(const pb::CatchFish_SpawnFishRes& push) {
  for (const pb::CatchFish_SpawnFish& record : push.listfishes()) {
    // Asked before the spawn, since afterwards the fish would be found either way. A boss already
    // in the sea thus doesn't bring its effect and hall again, while the appear tip below runs for
    // every record.
    const bool known = sea().GetFish(record.ifishgid());
    fishMgr().SpawnFish(record);
    const SeaFish* fish = known ? nullptr : sea().GetFish(record.ifishgid());
    if (fish && IsBoss(*fish)) {
      if (ui()) ui()->ShowBossFx(record.ifishid());
      if (HallBackdrop* background = HallBackdrop::Ins()) background->SwithBossBackGround(true);
    }
    if (ui()) ui()->ShowFishAppearTip(record.tag());
  }
}

void HallGame::OnAsyncFishes(const pb::CatchFish_AsyncFishesRes& snapshot) {
  Log::Info("OnAsyncFishes");
  LineageGame::OnAsyncFishes(snapshot);
  // Judged from the sea after the base has handled the snapshot, so a hall whose boss is no longer
  // there goes too.
  const bool boss = !sea().Where(IsBoss).empty();
  if (HallBackdrop* background = HallBackdrop::Ins()) background->SwithBossBackGround(boss);
}

// Every boss that flies off shows it, and the last one takes its hall and music with it.
void HallGame::OnPathEnded(SeaFish& fish) {
  if (ui() && IsBoss(fish)) ui()->ShowBossOutFx();
}

void HallGame::OnFishRetired(SeaFish& fish) {
  // The retiring fish is left out of the search, so the answer is right even if the sea still
  // holds it. With two bosses, the first to retire finds the other and returns; the second finds
  // none and goes on.
  if (!IsBoss(fish) ||
      !sea().Where([&](const SeaFish& other) { return IsBoss(other) && &other != &fish; }).empty())
    return;
  // Silence comes first, as stopping after playBgMusic would cut off the music just started.
  AudioManager::Ins().stopAll();
  if (HallBackdrop* background = HallBackdrop::Ins()) {
    background->playBgMusic();
    background->SwithBossBackGround(false);
  }
}

void HallGame::ChangeAllFishPlaySpeed(const pb::CatchFish_ChangeAllFishPlaySpeed& push) {
  LineageGame::ChangeAllFishPlaySpeed(push);
  if (push.playspeed() == SeaSpeed::kBoss) {
    // A boss id without a row gives false, which skips the music and the hall; the state effect
    // and the held fire follow all the same.
    OnBossWarning(setup().FishRow(push.ibossid()) != nullptr);
    if (ui()) ui()->ShowStateChangeFX();
    HoldFire();
  } else if (push.playspeed() == SeaSpeed::kTide) {
    Log::Warn("ChangeAllFishPlaySpeed--鱼阵");
    OnTideWarning();
    HoldFire();
  } else if (push.playspeed() == SeaSpeed::kEventOver) {
    OnEventOver();
  }
}

void HallGame::OnBossWarning(bool known) {
  if (!known) return;
  AudioManager::Ins().stopAll();
  AudioManager::Ins().play(BossMusic());
  if (HallBackdrop* background = HallBackdrop::Ins()) background->SwithBossBackGround(true);
}

void HallGame::OnTideWarning() {
  if (ui()) ui()->ShowYuZhenFx();
  AudioManager& audio = AudioManager::Ins();
  audio.stopAll();
  for (const std::string_view sound : TideSounds()) audio.play(sound);
}

void HallGame::OnEventOver() {
  AudioManager::Ins().stopAll();
  // Only the music returns here; the hall waits for the last boss to retire or for a snapshot
  // without one.
  if (HallBackdrop* background = HallBackdrop::Ins()) background->playBgMusic();
}

void HallGame::Describe(Type<HallGame>& type) { type.Base<LineageGame>(); }

}  // namespace hall
