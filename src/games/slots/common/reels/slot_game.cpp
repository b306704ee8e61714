/*
 * Runs a spin across all reels, from the start to the call of the judge. Spin starts the reels,
 * ApplyResult turns the server's numbers into symbol indices and times the first stop, and from
 * there each reel's report to ReelStopComplete stops the next one. The last report, or StopRolling
 * when the player cuts the spin short, schedules delayJudge, which waits for the reels to rest.
 * InSpin, ActiveReel and the shared rolling state in SlotUtil tell these steps which path the spin
 * is on.
 */
#include "games/slots/common/reels/slot_game.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/base/wall_clock.h"
#include "engine/time/time.h"
#include "games/slots/common/machine/slot_panels.h"
#include "games/slots/common/reels/slot_reel.h"
#include "games/slots/common/slot_util.h"
#include "protocol/games/slots.pb.h"

namespace hall {
namespace {

constexpr char kTimeStop[] = "TimeStopRolling";
constexpr char kJudge[] = "delayJudge";
constexpr float kRestWait = 0.05f;

Ref<SlotGame>& Current() { return The<Ref<SlotGame>>(); }

bool LionOrDragon() {
  const MachineSetup& setup = MachineSetup::Current();
  return setup.Is("OLSLOTO_WSZB") || setup.Is("OLSLOTO_WLZB");
}

}  // namespace

SlotGame* SlotGame::Ins() { return Current().get(); }

void SlotGame::OnCreate() {
  SlotUtil::Ins().verticalCount = MachineSetup::Current().reels;
  Current() = this;
  Symbols.clear();
  for (size_t v = 0; v < symbolTemplates.size(); ++v) {
    Object* prototype = symbolTemplates[v].get();
    // An entry is added even for a null template, so that index v keeps matching symbol number v +
    // 1.
    Symbols.push_back({prototype, static_cast<int>(v) + 1});
    if (prototype) SlotSymbolPool::instance().CreatePool(*prototype, poolSize);
  }
  for (SlotsReel* reel : Reels) {
    if (reel) reel->game = this;
  }
  SetRandomSymbolToReel();
}

void SlotGame::OnDestroy() {
  // The pointer is cleared only if it still names this object; another game created in the
  // meantime keeps its place.
  if (Ins() == this) Current() = nullptr;
}

// Takes an index from 0, not the server's number from 1, and gives null outside the list. The
// pointer leads into Symbols and goes stale when OnCreate rebuilds it.
const SlotsSymbol* SlotGame::GetSymbol(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(Symbols.size())) return nullptr;
  return &Symbols[static_cast<size_t>(idx)];
}

void SlotGame::SetRandomSymbolToReel() {
  for (SlotsReel* reel : Reels) {
    if (reel) reel->SetSymbolRandom();
  }
}

// Refuses a second start while InSpin holds. That flag falls when the last reel reports or the
// player stops the spin, which is before the judge has run.
bool SlotGame::Spin() {
  if (InSpin) return false;
  for (SlotsReel* reel : Reels) {
    if (reel) reel->Spin();
  }
  ActiveReel = 0;
  InSpin = true;
  StartTimes = Time::Real();
  return true;
}

bool SlotGame::ApplyResult() {
  SlotUtil& util = SlotUtil::Ins();
  const MachineSetup& setup = MachineSetup::Current();
  if (!util.SpinResult) return false;
  const int reels = static_cast<int>(Reels.size());
  std::vector<std::array<int, slots::kRows>> values(static_cast<size_t>(reels));
  const bool oneLine = setup.judge == SlotJudge::OneLine;
  if (oneLine) {
    const auto middle = slots::MiddleRowOfResult(ResultNumbers(*util.SpinResult), reels, setup.symbols);
    if (!middle) return false;
    const auto seed = static_cast<uint32_t>(The<WallClock>().UnixSeconds());
    for (int r = 0; r < reels; ++r) {
      for (int w = 0; w < slots::kRows; ++w) {
        // Only the middle row comes from the result; the rows around it are filler seeded from the
        // current second, the reel and the row. Numbers start at 1 and indices at 0, so number 5
        // is stored as 4.
        values[static_cast<size_t>(r)][static_cast<size_t>(w)] =
            w == 1 ? (*middle)[static_cast<size_t>(r)] - 1
                   : slots::SeededNumber(static_cast<int>(seed) + r + w, 1, 9) - 1;
      }
    }
  } else {
    const auto grid = slots::GridOfResult(ResultNumbers(*util.SpinResult), reels, setup.symbols);
    if (!grid) return false;
    for (int r = 0; r < reels; ++r) {
      for (int w = 0; w < slots::kRows; ++w)
        values[static_cast<size_t>(r)][static_cast<size_t>(w)] = grid->at(r, w) - 1;
    }
  }
  // Both layouts have passed their checks by now. Clearing effects any earlier would break the
  // promise that a refused result touches nothing.
  ClearLastTX();
  util.isExitFree = util.TotalFreeSpin == 0 && util.CurrentFreeSpinCount > 0;
  // This has to come before the first stop: on a losing spin SlotsReel::SetRollingSpeed reads
  // failResult[0] to decide on suspense.
  if (oneLine && !util.ifWinMoney()) setFailResult();
  for (int r = 0; r < reels; ++r) {
    if (SlotsReel* reel = Reels[static_cast<size_t>(r)]) reel->ApplyResult(values[static_cast<size_t>(r)]);
  }
  util.eachSpinTime = kFirstStop;
  TimeStopRolling();
  return true;
}

// The wait is measured from the start of the spin, not from the arrival of the result. With a
// first stop at 0.2 s, a result after 0.05 s waits 0.15 s more, while one after 0.5 s stops the
// first reel at once.
void SlotGame::TimeStopRolling() {
  const float elapsed = Time::Real() - StartTimes;
  const float wait = SlotUtil::Ins().eachSpinTime - elapsed;
  if (wait > 0) return CallLater(kTimeStop, wait, [this] { TimeStopRolling(); });
  if (!Reels.empty() && Reels.front()) Reels.front()->Stop();
}

void SlotGame::ReelStopComplete(SlotsReel& stopped) {
  SlotUtil& util = SlotUtil::Ins();
  // After StopRolling the remaining reels already have their stop command and the judge is
  // scheduled, so a late report must not start the chain again.
  if (util.CurrentSpinRollingState == SpinRollingState::RollingStop) return;
  const int last = static_cast<int>(Reels.size()) - 1;
  if (stopped.ID < last && InSpin) {
    const int next = stopped.ID + 1;
    if (SlotsReel* reel = Reels[static_cast<size_t>(next)]) reel->Stop();
    ActiveReel = next;
    if (stopped.ID == 2) facade().SendNotification("clearlastWin");
    return;
  }
  Log::Info("ReelStopComplete:id_{}", stopped.ID);
  // On a machine of three reels the third is the last.
  if (stopped.ID == 2 && InSpin) facade().SendNotification("clearlastWin");
  InSpin = false;
  if (MachineSetup::Current().Is("OLSLOTO_WSZB")) {
    if (SlotEffects* effects = SlotEffects::Ins()) effects->HideAllReelTx();
  }
  CallLater(kJudge, kJudgeDelay, [this] { delayJudge(); });
}

void SlotGame::StopRolling() {
  ClearLastTX();
  Log::Info("StopRolling");
  // Drops the pending first stop or judge call, which would otherwise run beside the one scheduled
  // below.
  CancelCalls();
  StopAllRoutines();
  InSpin = false;
  facade().SendNotification("clearlastWin");
  // The state must be set before the loop, because SlotsReel::Stop reads it to choose the quick
  // stop. The loop begins at ActiveReel: with five reels and ActiveReel 2, reels 2, 3 and 4 get
  // the command.
  SlotUtil::Ins().CurrentSpinRollingState = SpinRollingState::RollingStop;
  facade().SendNotification("updateSpinRollingState");
  for (; ActiveReel < static_cast<int>(Reels.size()); ++ActiveReel) {
    if (SlotsReel* reel = Reels[static_cast<size_t>(ActiveReel)]) reel->Stop();
  }
  AudioManager::Ins().play("reelStop");
  const bool nine = MachineSetup::Current().Is("OLSLOTO_NL");
  CallLater(kJudge, nine ? kNineLineStoppedJudgeDelay : kStoppedJudgeDelay, [this] { delayJudge(); });
}

void SlotGame::delayJudge() {
  if (MachineSetup::Current().judge == SlotJudge::None) return;
  // The reels are judged at rest: a judge that ended the spin on a reel still springing back would leave it
  // off its cells until the next spin.
  if (!Resting()) return CallLater(kJudge, kRestWait, [this] { delayJudge(); });
  if (SlotEvaluator* evaluator = SlotEvaluator::Ins()) evaluator->judgeSloto();
}

void SlotGame::Dispose() {
  InSpin = false;
  StartTimes = 0;
  ActiveReel = 0;
  for (SlotsReel* reel : Reels) {
    if (reel) reel->Dispose();
  }
  CancelCalls();
  StopAllRoutines();
}

// An empty entry in Reels counts as resting, so it cannot hold up the judge.
bool SlotGame::Resting() const {
  for (const SlotsReel* reel : Reels) {
    if (reel && !reel->Rests()) return false;
  }
  return true;
}

void SlotGame::ClearLastTX() {
  if (!LionOrDragon()) return;
  if (SlotEffects* effects = SlotEffects::Ins()) {
    effects->HideAllSymbol();
    effects->HideAllReelTx();
  }
}

// Both draws come from one generator seeded with the current second, so they repeat within that
// second; the game time is passed on as a further input.
void SlotGame::setFailResult() {
  Random clock(static_cast<uint64_t>(The<WallClock>().UnixSeconds()));
  const int chance = clock.Range(0, 100);
  const int place = clock.Range(0, 100);
  failResult = slots::FailLayout(chance, place, static_cast<int>(Time::Now()), static_cast<int>(Reels.size()),
                                 slots::SeededNumber);
}

void SlotGame::Describe(Type<SlotGame>& type) {
  using Self = SlotGame;
  type.FIELD(Self, symbolTemplates).FIELD(Self, Reels).FIELD(Self, poolSize);
  type.Method("Spin", &Self::Spin)
      .Method("StopRolling", &Self::StopRolling)
      .Method("Dispose", &Self::Dispose);
}

}  // namespace hall
