// One column of a slot machine: a strip of tiles that scrolls down while the machine spins, runs out cell by
// cell onto the values it is given, overshoots a little and springs back. It decides by itself whether it
// gets the long, fast run that keeps the player waiting. It steps by the fixed time of a frame at the
// engine's target rate, so that every frame moves it the same distance.
#pragma once

#include <array>
#include <vector>

#include "games/slots/common/reels/tile_strip.h"
#include "games/slots/common/rules/slot_rules.h"

namespace hall {

class SlotGame;
class SlotsTile;

class SlotsReel : public TileStrip {
 public:
  static constexpr float NextTImeSpecial = 2.1f;
  static constexpr float kSuspenseDistance = 14000;

  // The cells (`SymbolPos`, bottom first): three visible and one hidden above (five on the nine-line
  // machine).
  Ref<SlotGame> game;
  int ID = 0;
  std::array<int, slots::kRows> FinalValues{};
  int gridCount = 0;
  bool InSpin = false, InStop = false, InDamping = false, stopSound = false, reelStopMusic = false;
  float Speed = 0, SpeedMax = 0, MinimumRotateDistance = 0;
  float dt = 1.0f / 60;
  float durlingTime = 0.3f;

  void Spin();
  void ApplyResult(const std::array<int, slots::kRows>& values);
  void Stop();
  void SetRollingSpeed();
  void delayStop();
  void Dispose();
  void SetSymbolRandom();
  void SetSymbol(int y, int value) override;
  void SymbolShiftDown(int addedValue);
  void SymbolShiftDown5(const std::array<int, 5>& addedValues);
  int GetRandom() const;
  int GetRandomNoWild() const;
  int GetNLAddValue(int rowNum) const;
  // The elimination machine: new tiles drop into the emptied cells.
  void DoDrop(const std::vector<int>& newValues);
  std::vector<int> GetTypeIndexNotWild(int type) const;
  bool Rests() const { return !InSpin; }
  slots::ReelCounts counts() const { return {ScatterNum, JackPotNum, WildNum}; }

  static void Describe(Type<SlotsReel>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  const SlotsSymbol* SymbolOf(int value) const override;
  float SymbolSizePlusMargin() const;
  float DampingHeight() const;
  int CellCount() const;
  bool NineLine() const;
  Routine DropAni();

  // The spring-back: from `damping_` to 0 over `durlingTime`.
  float damping_ = 0, dampingFrom_ = 0;
};

}  // namespace hall
