// One column of a slot machine: a strip of tiles that scrolls down while the machine spins, runs out cell by
// cell onto the values it is given, overshoots a little and springs back. It decides by itself whether it
// gets the long, fast run that keeps the player waiting. It steps by the fixed time of a frame at the
// engine's target rate, so that every frame moves it the same distance.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "games/slots/common/rules/slot_rules.h"

namespace hall {

class SlotGame;
class SlotsTile;

class SlotsReel : public Component {
 public:
  static constexpr float NextTImeSpecial = 2.1f;
  static constexpr float kSuspenseDistance = 14000;

  // The cells' local positions, bottom first: three visible and one hidden above (five on the nine-line
  // machine).
  std::vector<Vec3> SymbolPos;
  std::vector<Ref<SlotsTile>> Symbols;
  Ref<SlotGame> game;
  int ID = 0;
  std::array<int, slots::kRows> FinalValues{};
  int ScatterNum = 0, JackPotNum = 0, WildNum = 0;
  int gridCount = 0;
  bool InSpin = false, InStop = false, InDamping = false, stopSound = false, reelStopMusic = false;
  float Speed = 0, SpeedMax = 0, MinimumRotateDistance = 0;
  float dt = 1.0f / 60;
  float durlingTime = 0.3f;
  std::vector<Ref<SlotsTile>> newTiles;

  void Spin();
  void ApplyResult(const std::array<int, slots::kRows>& values);
  void Stop();
  void SetRollingSpeed();
  void delayStop();
  void Dispose();
  void SetSymbolRandom();
  void SetSymbol(int y, int value);
  void SymbolShiftDown(int addedValue);
  void SymbolShiftDown5(const std::array<int, 5>& addedValues);
  int GetRandom() const;
  int GetRandomNoWild() const;
  int GetNLAddValue(int rowNum) const;
  // The elimination machine: new tiles drop into the emptied cells.
  void DoDrop(const std::vector<int>& newValues);
  std::vector<int> GetTypeIndex(int type) const;
  std::vector<int> GetTypeIndexNotWild(int type) const;
  // Empties a cell, giving its tile back to the pool.
  void RemoveTile(int cell);
  bool Rests() const { return !InSpin; }
  slots::ReelCounts counts() const { return {ScatterNum, JackPotNum, WildNum}; }

  static void Describe(Type<SlotsReel>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void EnsureCells();
  float SymbolSizePlusMargin() const;
  float DampingHeight() const;
  int CellCount() const;
  bool NineLine() const;
  Routine DropAni();

  // The spring-back: from `damping_` to 0 over `durlingTime`.
  float damping_ = 0, dampingFrom_ = 0;
};

}  // namespace hall
