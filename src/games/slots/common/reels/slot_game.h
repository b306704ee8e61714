// The reel area of a machine and one spin from start to judge: every reel starts, the server's result is
// laid on them, they stop one after another (reel i + 1 gets its stop command one stop time after reel i,
// whether or not reel i has come to rest), the player may stop them all at once, and the stopped reels go
// to the running machine's judge.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "games/slots/common/reels/slot_tile.h"
#include "games/slots/common/rules/slot_rules.h"

namespace hall {

class SlotsReel;

class SlotGame : public Component {
 public:
  static constexpr float kJudgeDelay = 0.5f;
  static constexpr float kStoppedJudgeDelay = 0.6f;
  static constexpr float kNineLineStoppedJudgeDelay = 0.8f;
  static constexpr float kFirstStop = 0.2f;
  static constexpr int kPoolSize = 10;

  static SlotGame* Ins();

  // The symbol templates, entry v for the symbol numbered v + 1.
  std::vector<Ref<Object>> symbolTemplates;
  std::vector<SlotsSymbol> Symbols;
  std::vector<Ref<SlotsReel>> Reels;
  bool InSpin = false;
  float StartTimes = 0;
  int ActiveReel = 0;
  std::array<int, slots::kRows> failResult{};
  int poolSize = kPoolSize;

  bool Spin();
  // Lays `SlotUtil::SpinResult` on the reels. False, touching nothing, for a result that the machine cannot
  // show: too short, or with a number that is no symbol of it.
  bool ApplyResult();
  void TimeStopRolling();
  void ReelStopComplete(SlotsReel& stopped);
  void StopRolling();
  void delayJudge();
  const SlotsSymbol* GetSymbol(int idx) const;
  void Dispose();
  void ClearLastTX();
  void SetRandomSymbolToReel();
  void setFailResult();
  // Whether every reel has come to rest.
  bool Resting() const;

  static void Describe(Type<SlotGame>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace hall
