// The main page's small slot machine: a few columns of the slot symbols that start turning a second after
// the page shows and keep turning. It uses the engine's tiles and pool; landing on given symbols, counting
// special symbols and the elimination drop are offered to scripts.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "games/slots/common/reels/slot_tile.h"
#include "games/slots/common/reels/tile_strip.h"

namespace hall {

class MainPageSlotReel;

class MainPageSlotAni : public Component {
 public:
  static constexpr float kStartAfter = 1;
  static MainPageSlotAni* Ins();

  float SymbolSizePlusMargin = 81;
  float DampingHeight = 6.12f;
  std::vector<Ref<Object>> symbolTemplates;
  std::vector<SlotsSymbol> Symbols;
  std::vector<Ref<MainPageSlotReel>> Reels;
  bool InSpin = false;
  float StartTimes = 0;
  int ActiveReel = 0;

  void startroll();
  void SetRandomSymbolToReel();
  bool Spin();
  const SlotsSymbol* GetSymbol(int idx) const;
  void Dispose();

  static void Describe(Type<MainPageSlotAni>& type);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
};

class MainPageSlotReel : public TileStrip {
 public:
  static constexpr float MaxSpeedSpecial = 1333, MaxSpeedStop = 500, MaxSpeedNormal = 333;
  static constexpr float NextTimeNormal = 0.4f, NextTImeSpecial = 2.1f;
  static constexpr int downSpeedRowCount = 3;

  Ref<MainPageSlotAni> game;
  int ID = 0;
  std::array<int, 3> FinalValues{};
  int gridCount = 0;
  bool InSpin = false, InStop = false, InDamping = false, stopSound = false;
  float Speed = 0, SpeedMax = 0, MinimumRotateDistance = 0;
  float dt = 1.0f / 60;
  float durlingTime = 0.3f;

  void SetSymbolRandom();
  void SetSymbol(int y, int value) override;
  int GetRandom() const;
  int GetRandomNoWild() const { return GetRandom(); }
  void Spin();
  void SymbolShiftDown(int addedValue);
  void ApplyResult(const std::vector<int>& values);
  void Stop();
  void SetRollingSpeed();
  void DoDrop(const std::vector<int>& newValues);
  void Dispose();

  static void Describe(Type<MainPageSlotReel>& type);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  const SlotsSymbol* SymbolOf(int value) const override;

  float damping_ = 0, dampingFrom_ = 0;
};

}  // namespace hall
