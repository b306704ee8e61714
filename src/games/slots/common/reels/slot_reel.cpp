/*
 * Moves one column of tiles through its spin, frame by frame. Spin resets the state, ApplyResult
 * stores the values to land on, and Stop picks the speed and sets InStop, after which OnUpdate
 * feeds those values in, overshoots and springs back to 0. Separately, a timer set by
 * SetRollingSpeed calls delayStop, which lets SlotGame stop the next reel while this one may still
 * be moving. The elimination machine skips the scrolling and refills emptied cells through DoDrop
 * and DropAni.
 */
#include "games/slots/common/reels/slot_reel.h"

#include <algorithm>

#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/time/time.h"
#include "games/slots/common/machine/slot_panels.h"
#include "games/slots/common/reels/slot_game.h"
#include "games/slots/common/reels/slot_tile.h"
#include "games/slots/common/reels/slots_music.h"
#include "games/slots/common/slot_util.h"
#include "protocol/games/slots.pb.h"

namespace hall {
namespace {

constexpr char kDelayStop[] = "delayStop";
constexpr char kLionStop[] = "Reel_Stop";
constexpr char kDragonStop[] = "RotaryStop";
constexpr float kRestMusicAt = -10;
constexpr float kRestAt = -0.05f;
constexpr float kSpeedUp = 0.2f;
constexpr float kSlowDown = 0.25f;
constexpr float kSlowShare = 0.3f;
constexpr float kDampingShare = 0.08f;
constexpr float kDropSeconds = 0.1f;
constexpr int kNineLineCells = 8;
constexpr int kNineLineRowsFed = 7;

}  // namespace

void SlotsReel::OnCreate() { EnsureCells(); }

const SlotsSymbol* SlotsReel::SymbolOf(int value) const { return game ? game->GetSymbol(value) : nullptr; }

bool SlotsReel::NineLine() const { return MachineSetup::Current().Is("OLSLOTO_NL"); }
int SlotsReel::CellCount() const { return NineLine() ? kNineLineCells : slots::kRows + 1; }
float SlotsReel::SymbolSizePlusMargin() const {
  return static_cast<float>(SlotUtil::Ins().SymbolSize() + SlotUtil::MarginSize);
}
float SlotsReel::DampingHeight() const {
  return static_cast<float>(SlotUtil::Ins().SymbolSize()) * kDampingShare;
}

int SlotsReel::GetRandom() const {
  const int templates = game ? static_cast<int>(game->Symbols.size()) : 0;
  if (templates < 1) return 0;
  int value = The<Random>().Range(0, templates);
  while (NineLine() && value == 10 && templates > 1) value = The<Random>().Range(0, templates);
  return value;
}

int SlotsReel::GetRandomNoWild() const {
  const int templates = game ? static_cast<int>(game->Symbols.size()) : 0;
  if (templates < 1) return 0;
  int value = The<Random>().Range(0, templates);
  // Three values are barred here, so the loop runs only with more than three templates; with fewer
  // there might be nothing left to draw.
  while (NineLine() && (value == 7 || value == 8 || value == 10) && templates > 3)
    value = The<Random>().Range(0, templates);
  return value;
}

int SlotsReel::GetNLAddValue(int rowNum) const {
  const auto shown = slots::TallWildRows(FinalValues, SlotUtil::Ins().wildIndex);
  return shown[static_cast<size_t>(std::clamp(rowNum, 0, slots::kRows - 1))];
}

// Replaces the tile in cell y. The old tile goes first, and if no new one can be made the cell is
// left null, so readers of Symbols must allow for empty cells.
void SlotsReel::SetSymbol(int y, int value) {
  if (!game || y < 0 || y >= static_cast<int>(SymbolPos.size())) return;
  RemoveTile(y);
  SlotsTile* tile = MakeTile(value, y);
  Symbols[static_cast<size_t>(y)] = tile;
  if (!tile) return;
  if (NineLine()) {
    tile->SetReelForNL(ID, value);
    tile->PlaceTallParts(y, SymbolSizePlusMargin());
  }
  if (MachineSetup::Current().Is("OLSLOTO_WSZB")) tile->SetReelForWszb(value);
}

// Fills eight cells on the nine-line machine and the three visible ones elsewhere, where Spin adds
// the hidden fourth. Once a 7 or 8 has been drawn on the nine-line machine, the cells above it use
// GetRandomNoWild, so a strip starts with at most one of them.
void SlotsReel::SetSymbolRandom() {
  const int cells = NineLine() ? slots::kRows + 5 : slots::kRows;
  bool tall = false;
  for (int y = 0; y < cells && y < static_cast<int>(SymbolPos.size()); ++y) {
    const int value = tall ? GetRandomNoWild() : GetRandom();
    tall = tall || (NineLine() && (value == 7 || value == 8));
    SetSymbol(y, value);
  }
}

void SlotsReel::Spin() {
  const MachineSetup& setup = MachineSetup::Current();
  ScatterNum = JackPotNum = WildNum = gridCount = 0;
  Speed = 0;
  SpeedMax = setup.maxSpeedNormal;
  reelStopMusic = true;
  InSpin = true;
  InStop = InDamping = stopSound = false;
  object().SetLocalY(0);
  if (!NineLine()) SetSymbol(slots::kRows, GetRandom());
  // The lower bound of 1 keeps a zero or negative target rate from giving an infinite or backward
  // step.
  dt = 1.0f / static_cast<float>(std::max(1, Time::TargetFrameRate()));
}

// Must follow Spin, which zeroes the counts, and reach every reel before the first stop, because
// SetRollingSpeed looks at the counts of the reels to the left.
void SlotsReel::ApplyResult(const std::array<int, slots::kRows>& values) {
  FinalValues = values;
  CountSpecials(values);
}

void SlotsReel::Stop() {
  const MachineSetup& setup = MachineSetup::Current();
  MinimumRotateDistance = 0;
  if (SlotUtil::Ins().CurrentSpinRollingState == SpinRollingState::RollingStop) {
    Speed = SpeedMax = setup.maxSpeedStop;
    durlingTime = 0.2f;
  } else {
    SetRollingSpeed();
  }
  if (SlotsMusic* music = SlotsMusic::Ins()) {
    // The exact comparison of floats holds because SpeedMax was assigned from this same setup
    // value. A reel without suspense ends the accelerating sound that an earlier one may have
    // started.
    if (SpeedMax == setup.maxSpeedSpecial) {
      music->PlayAccelerate();
    } else {
      music->StopAccelerate();
    }
  }
  InStop = true;
}

// Chooses between the normal run and the suspense run, and times delayStop accordingly. It gathers
// the counts of the reels to the left, so reel 3 looks at reels 0, 1 and 2; a missing reel still
// takes its place, with zero counts.
void SlotsReel::SetRollingSpeed() {
  const MachineSetup& setup = MachineSetup::Current();
  Speed = SpeedMax = setup.maxSpeedNormal;
  durlingTime = 0.3f;
  const float normal = setup.stopSeconds;
  std::array<slots::ReelCounts, slots::kMostReels> left{};
  int count = 0;
  if (game) {
    for (int reel = 0; reel < ID && reel < static_cast<int>(game->Reels.size()) && count < slots::kMostReels;
         ++reel) {
      if (const SlotsReel* other = game->Reels[static_cast<size_t>(reel)])
        left[static_cast<size_t>(count)] = other->counts();
      ++count;
    }
  }
  const SlotUtil& util = SlotUtil::Ins();
  int firstNumber = 0;
  if (setup.suspense == slots::SuspenseRule::OneLine && game) {
    // The first number comes from the server on a win and from SlotGame's losing layout otherwise,
    // so that layout must be ready before any reel stops.
    firstNumber = util.ifWinMoney() && util.SpinResult && util.SpinResult->result_size() > 0
                      ? util.SpinResult->result(0)
                      : game->failResult[0];
  }
  const bool suspense =
      slots::GetsSuspense(setup.suspense, ID, std::span(left).first(static_cast<size_t>(count)), firstNumber);
  if (!suspense) return CallLater(kDelayStop, normal, [this] { delayStop(); });
  // OnUpdate uses up this distance before it feeds the final values. The next reel also waits
  // longer, as delayStop comes after 2.1 s instead of the setup's normal time.
  MinimumRotateDistance = kSuspenseDistance;
  Speed = SpeedMax = setup.maxSpeedSpecial;
  if (setup.Is("OLSLOTO_WSZB") && ID >= 2 && left[0].scatters > 0 && left[1].scatters > 0) {
    if (SlotEffects* effects = SlotEffects::Ins()) effects->ShowReelTx(ID);
  }
  CallLater(kDelayStop, NextTImeSpecial, [this] { delayStop(); });
}

// Reports that this reel's stop time is over, not that it is at rest; Rests() tells that.
void SlotsReel::delayStop() {
  if (game) game->ReelStopComplete(*this);
}

void SlotsReel::Dispose() {
  InSpin = InStop = InDamping = stopSound = false;
  CancelCalls();
  StopAllRoutines();
}

void SlotsReel::SymbolShiftDown(int addedValue) { ShiftDown(slots::kRows, addedValue); }

// Moves the strip down by five: the tiles of cells 5 to 7 go to cells 0 to 2, and the added values
// fill cells 3 to 7, lowest first.
void SlotsReel::SymbolShiftDown5(const std::array<int, 5>& addedValues) {
  if (SymbolPos.size() < kNineLineCells) return;
  for (int cell = 0; cell < 5; ++cell) RemoveTile(cell);
  for (int cell = 0; cell < slots::kRows; ++cell) {
    Symbols[static_cast<size_t>(cell)] = Symbols[static_cast<size_t>(cell) + 5];
    // The old slot must be emptied, because SetSymbol below removes whatever tile it finds there,
    // and that would be the one just moved.
    Symbols[static_cast<size_t>(cell) + 5] = nullptr;
  }
  for (int k = 0; k < 5; ++k) SetSymbol(slots::kRows + k, addedValues[static_cast<size_t>(k)]);
  for (int cell = 0; cell < kNineLineCells; ++cell) {
    if (SlotsTile* tile = Symbols[static_cast<size_t>(cell)]) {
      tile->object().SetLocalPosition(SymbolPos[static_cast<size_t>(cell)]);
      tile->object().SetName(CellName(cell));
      tile->PlaceTallParts(cell, SymbolSizePlusMargin());
    }
  }
}

void SlotsReel::OnUpdate() {
  if (!InSpin) return;
  const float sspm = SymbolSizePlusMargin();
  const auto size = static_cast<float>(SlotUtil::Ins().SymbolSize());
  const bool nine = NineLine();
  const int rowsFed = nine ? kNineLineRowsFed : slots::kRows;
  float y = object().localPosition().y;
  if (!InStop || MinimumRotateDistance > 0) {
    // Each frame closes a fifth of the gap to SpeedMax: from 0 towards 1000 the speed goes 200,
    // 360, 488.
    Speed += kSpeedUp * (SpeedMax - Speed);
    if (InStop) MinimumRotateDistance -= Speed * dt;
    y -= Speed * dt;
    if (nine && y < -5 * sspm) {
      SymbolShiftDown5(
          {GetRandomNoWild(), GetRandomNoWild(), GetRandom(), GetRandomNoWild(), GetRandomNoWild()});
      y += 5 * sspm - 10;
    } else if (!nine && y < -sspm) {
      // The tiles move down one cell while the strip jumps back up by about as much, so the
      // scrolling looks unbroken.
      SymbolShiftDown(GetRandom());
      y += size;
    }
    object().SetLocalY(y);
    return;
  }
  // Braking starts once the visible rows are fed, towards 0.3 of SpeedMax: with a maximum of 1000,
  // the first braking frame goes from 1000 to 825.
  if (gridCount >= rowsFed) Speed += kSlowDown * (kSlowShare * SpeedMax - Speed);
  const float next = y - Speed * dt;
  if (gridCount <= rowsFed) {
    if (nine && next < -5 * sspm) {
      // The nine-line strip lands in two shifts. At gridCount 0 the three final values enter cells
      // 5 to 7, above two random ones; at gridCount 5 they drop to cells 0 to 2 under random
      // tiles. The count is then 10, past the limit of 7, and feeding ends.
      if (gridCount == 5) {
        SymbolShiftDown5(
            {GetRandomNoWild(), GetRandomNoWild(), GetRandom(), GetRandomNoWild(), GetRandomNoWild()});
      } else {
        SymbolShiftDown5(
            {GetRandomNoWild(), GetRandomNoWild(), GetNLAddValue(0), GetNLAddValue(1), GetNLAddValue(2)});
      }
      gridCount += 5;
      y = next + 5 * sspm - 10;
    } else if (!nine && next < -sspm) {
      // Four shifts are made, feeding FinalValues 0, 1, 2 and 2 again. The fourth brings the first
      // value down to the bottom cell, and the repeated one sits in the hidden cell, which is why
      // the index is capped.
      SymbolShiftDown(FinalValues[static_cast<size_t>(std::min(gridCount, slots::kRows - 1))]);
      ++gridCount;
      y = next + size;
    } else {
      y = next;
    }
  } else if (InDamping) {
    damping_ += dt;
    // The divisor is at least one frame, so a zero duration cannot divide by zero. Ease-out makes
    // the return quick at first: from -12, half the time brings the strip to -3.
    const float share = std::min(1.0f, damping_ / std::max(durlingTime, dt));
    y = dampingFrom_ * (1 - Eased(Ease::OutQuad, share));
    if (y >= kRestMusicAt && reelStopMusic) {
      reelStopMusic = false;
      const MachineSetup& setup = MachineSetup::Current();
      if (ScatterNum == 0 && (setup.Is("OLSLOTO_WSZB") || setup.Is("OLSLOTO_WLZB")))
        AudioManager::Ins().play(setup.Is("OLSLOTO_WSZB") ? kLionStop : kDragonStop);
    }
    // Snapping to exactly 0 puts the tiles on their cells, and clearing InSpin makes Rests() true,
    // which SlotGame::delayJudge is waiting for.
    if (y >= kRestAt) {
      InSpin = InStop = false;
      y = 0;
    }
  } else {
    // All values are in place, and the strip runs on until it is 8% of a symbol too low, for
    // example below -8 for a size of 100. The spring-back starts from the position actually
    // reached, so there is no jump.
    if (next < -DampingHeight()) {
      if (!stopSound) {
        if (SlotsMusic* music = SlotsMusic::Ins()) music->PlayRollingStop(ID);
        stopSound = true;
      }
      InDamping = true;
      damping_ = 0;
      dampingFrom_ = next;
    }
    y = next;
  }
  object().SetLocalY(y);
}

// First settles which tile belongs in which cell, then moves the tiles there one after another
// from the bottom. With cells empty, empty, C and new tiles N1 and N2, the result is C, N1, N2.
Routine SlotsReel::DropAni() {
  const int rows = slots::kRows;
  while (std::any_of(Symbols.begin(), Symbols.begin() + rows,
                     [](const Ref<SlotsTile>& tile) { return !tile; })) {
    for (int i = rows - 1; i >= 0; --i) {
      if (Symbols[static_cast<size_t>(i)]) continue;
      for (int j = i; j < rows; ++j) {
        const size_t cell = static_cast<size_t>(j);
        if (j + 1 >= rows || !Symbols[cell + 1]) {
          if (!newTiles.empty() && !Symbols[cell]) {
            Symbols[cell] = newTiles.front();
            newTiles.erase(newTiles.begin());
          }
        } else {
          Symbols[cell] = Symbols[cell + 1];
          Symbols[cell + 1] = nullptr;
        }
      }
    }
    // With no new tiles left the remaining holes cannot be filled, and without this exit the loop
    // would never end.
    if (newTiles.empty()) break;
  }
  for (int cell = 0; cell < rows; ++cell) {
    SlotsTile* tile = Symbols[static_cast<size_t>(cell)];
    if (!tile) continue;
    Tween::LocalMoveY(*this, tile->object(), SymbolPos[static_cast<size_t>(cell)].y, kDropSeconds)
        .Ease(Ease::InBounce)
        .Delay(kDropSeconds);
    // The wait staggers the tiles. Each move also has its own delay of the same length, so the
    // last tile is still falling when the routine ends.
    co_await Seconds(kDropSeconds);
  }
}

// Expects the values in the order in which they fill the holes, lowest first. The new tiles are
// made at the hidden cell's place, so that cell is cleared beforehand and they fall in from above.
void SlotsReel::DoDrop(const std::vector<int>& newValues) {
  newTiles.clear();
  RemoveTile(slots::kRows);
  for (const int value : newValues) {
    SlotsTile* tile = MakeTile(value, slots::kRows);
    if (!tile) continue;
    tile->object().SetActive(false);
    tile->object().SetActive(true);
    newTiles.emplace_back(tile);
  }
  StartRoutine(DropAni(), "DropAni");
}

// Looks at the visible rows only and returns them from the bottom up; empty cells are skipped, and
// no match gives an empty list.
std::vector<int> SlotsReel::GetTypeIndexNotWild(int type) const {
  std::vector<int> rows;
  for (int row = 0; row < slots::kRows; ++row) {
    const SlotsTile* tile = Symbols[static_cast<size_t>(row)];
    if (tile && tile->TileType() == type) rows.push_back(row);
  }
  return rows;
}

void SlotsReel::Describe(Type<SlotsReel>& type) {
  using Self = SlotsReel;
  type.FIELD(Self, SymbolPos).FIELD(Self, game).FIELD(Self, ID);
  type.FIELD(Self, InStop).FIELD(Self, MinimumRotateDistance).FIELD(Self, FinalValues);
  type.Method("Spin", &Self::Spin).Method("Stop", &Self::Stop).Method("Dispose", &Self::Dispose);
  type.Method("GetTypeIndex", &Self::GetTypeIndex).Method("DoDrop", &Self::DoDrop);
}

}  // namespace hall
