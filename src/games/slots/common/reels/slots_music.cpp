/*
 * Plays the slot scene's sounds through AudioManager and times the longer ones with routines. The
 * newest component registers itself as the shared instance, and both the spin and free-spin music
 * are loaded up front. The fade and the near-win sound are routines of this one component, so
 * PlaySpin, StopSpin, PlayAccelerate and Dispose end whichever of them is running.
 */
#include "games/slots/common/reels/slots_music.h"

#include <string>

#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "games/slots/common/reels/slot_game.h"
#include "games/slots/common/reels/slot_reel.h"
#include "games/slots/common/slot_util.h"

namespace hall {
namespace {

constexpr char kNearWin[] = "Slotfire";
constexpr char kNearWinRoutine[] = "YieldAccelerate";

Ref<SlotsMusic>& Current() { return The<Ref<SlotsMusic>>(); }

// Asked anew at each use, so a fade follows a change between normal and free spins.
std::string CurrentMusic() {
  const SlotUtil& util = SlotUtil::Ins();
  return util.CurrentSpinModel == SpinModel::FreeSpin ? util.GetSlotsFreeMusicName()
                                                      : util.GetSlotsSpinMusicName();
}

}  // namespace

SlotsMusic* SlotsMusic::Ins() { return Current().get(); }

void SlotsMusic::OnCreate() {
  Current() = this;
  AudioManager& audio = AudioManager::Ins();
  audio.preLoad(SlotUtil::Ins().GetSlotsSpinMusicName(), true);
  audio.preLoad(SlotUtil::Ins().GetSlotsFreeMusicName(), true);
  audio.preLoad("reelStop", true);
}

void SlotsMusic::OnDestroy() {
  // A newer instance may have registered already; its entry must survive the end of an older one.
  if (Ins() == this) Current() = nullptr;
}

void SlotsMusic::PlaySpin() {
  // A fade still running would go on quieting the music that is about to restart.
  CancelCalls();
  StopAllRoutines();
  const SlotUtil& util = SlotUtil::Ins();
  AudioManager& audio = AudioManager::Ins();
  // Both are muted, since the previous spin may have used the other one.
  audio.mute(util.GetSlotsFreeMusicName());
  audio.mute(util.GetSlotsSpinMusicName());
  audio.rePlay(CurrentMusic());
}

void SlotsMusic::StopSpin() {
  CancelCalls();
  StopAllRoutines();
}

Routine SlotsMusic::Fade(int count) {
  // The count drops before the test, so 20 gives 19 steps, about 1.9 s in all.
  while (--count > 0) {
    AudioManager::Ins().tweenMute(CurrentMusic());
    co_await Seconds(kFadeStep);
  }
}

void SlotsMusic::TweenStopSpin() { StartRoutine(Fade(kFadeSteps), "Fade"); }

Routine SlotsMusic::YieldAccelerate() {
  AudioManager& audio = AudioManager::Ins();
  // Four plays of 2.2 s with three gaps of 0.1 s last about 9.1 s. The flag then drops, so that
  // PlayAccelerate can start again.
  for (int play = 0; play < kNearWinPlays; ++play) {
    audio.play(kNearWin);
    co_await Seconds(kNearWinPlay);
    audio.stopWithOutRemove(kNearWin);
    if (play + 1 < kNearWinPlays) co_await Seconds(kNearWinGap);
  }
  isPlayAccelerate = false;
}

void SlotsMusic::PlayAccelerate() {
  // Further calls while the sound runs must not start it over.
  if (isPlayAccelerate) return;
  CancelCalls();
  StopAllRoutines();
  isPlayAccelerate = true;
  AudioManager::Ins().stopWithOutRemove(kNearWin);
  StartRoutine(YieldAccelerate(), kNearWinRoutine);
}

void SlotsMusic::StopAccelerate() {
  isPlayAccelerate = false;
  AudioManager::Ins().stopWithOutRemove(kNearWin);
  // Stopped by name, so a fade in progress goes on.
  StopRoutine(kNearWinRoutine);
}

void SlotsMusic::PlayRollingStop(int index) {
  if (SlotUtil::Ins().CurrentSpinRollingState == SpinRollingState::RollingStop) return;
  SlotGame* game = SlotGame::Ins();
  if (!game || index < 0 || index >= static_cast<int>(game->Reels.size())) return;
  // Only reels 0 to `index` are counted; a missing reel keeps empty counts. For index 2 the rule
  // sees three entries.
  std::array<slots::ReelCounts, slots::kMostReels> counts{};
  for (int reel = 0; reel <= index && reel < slots::kMostReels; ++reel) {
    if (const SlotsReel* shown = game->Reels[static_cast<size_t>(reel)])
      counts[static_cast<size_t>(reel)] = shown->counts();
  }
  const auto sounds =
      slots::RestSounds(MachineSetup::Current().rest, index,
                        std::span(counts).first(static_cast<size_t>(std::min(index + 1, slots::kMostReels))));
  for (const std::string& sound : sounds) AudioManager::Ins().play(sound);
}

void SlotsMusic::Dispose() {
  CancelCalls();
  StopAllRoutines();
  AudioManager::Ins().stopAll();
}

void SlotsMusic::Describe(Type<SlotsMusic>& type) {
  using Self = SlotsMusic;
  type.Method("PlaySpin", &Self::PlaySpin).Method("PlayRollingStop", &Self::PlayRollingStop);
  type.Method("PlayAccelerate", &Self::PlayAccelerate).Method("StopAccelerate", &Self::StopAccelerate);
}

}  // namespace hall
