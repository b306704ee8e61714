/*
 * Turns a few columns of slot symbols without any server. MainPageSlotAni builds the symbol table,
 * hands itself to its reels and starts them after a wait; each reel then moves its own object down
 * in OnUpdate and shifts a new symbol in whenever it has gone one step. To land on given symbols,
 * ApplyResult must come before Stop, since the landing reads FinalValues. Without a game a reel
 * neither moves nor sets symbols.
 */
#include "games/slots/common/banner/main_page_slot.h"

#include <algorithm>

#include "core/base/offer.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/time/time.h"
#include "games/slots/common/reels/slots_music.h"
#include "games/slots/common/slot_util.h"

namespace hall {
namespace {

constexpr int kRows = SlotUtil::RowCount;
constexpr float kSpeedUp = 0.2f, kSlowDown = 0.25f, kSlowShare = 0.3f, kShift = 0.45f;
constexpr float kRestAt = -0.05f;
constexpr float kDropSeconds = 0.1f;

// One shared reference holds the current machine; OnCreate sets it, and OnDestroy clears it only
// if it still points to the same machine.
Ref<MainPageSlotAni>& Current() { return The<Ref<MainPageSlotAni>>(); }

}  // namespace

// The machine

MainPageSlotAni* MainPageSlotAni::Ins() { return Current().get(); }

void MainPageSlotAni::OnCreate() {
  Current() = this;
  Symbols.clear();
  for (size_t v = 0; v < symbolTemplates.size(); ++v) {
    // An empty template still gets its entry, which keeps positions in line with symbolTemplates.
    // The number stored starts at 1 while GetSymbol counts from 0: GetSymbol(0) gives the entry
    // numbered 1.
    Symbols.push_back({symbolTemplates[v], static_cast<int>(v) + 1});
    if (symbolTemplates[v]) SlotSymbolPool::instance().CreatePool(*symbolTemplates[v], 6);
  }
  for (MainPageSlotReel* reel : Reels) {
    if (reel) reel->game = this;
  }
  CallLater("startroll", kStartAfter, [this] { startroll(); });
}

void MainPageSlotAni::OnDestroy() {
  if (Ins() == this) Current() = nullptr;
}

void MainPageSlotAni::startroll() {
  SetRandomSymbolToReel();
  Spin();
}

void MainPageSlotAni::SetRandomSymbolToReel() {
  for (MainPageSlotReel* reel : Reels) {
    if (reel) reel->SetSymbolRandom();
  }
}

bool MainPageSlotAni::Spin() {
  // Landing clears a reel's own InSpin but not this one; Dispose does that, so a second spin needs
  // a Dispose before it.
  if (InSpin) return false;
  for (MainPageSlotReel* reel : Reels) {
    if (reel) reel->Spin();
  }
  ActiveReel = 0;
  InSpin = true;
  StartTimes = Time::Real();
  return true;
}

const SlotsSymbol* MainPageSlotAni::GetSymbol(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(Symbols.size())) return nullptr;
  return &Symbols[static_cast<size_t>(idx)];
}

void MainPageSlotAni::Dispose() {
  InSpin = false;
  for (MainPageSlotReel* reel : Reels) {
    if (reel) reel->Dispose();
  }
  // Also drops the waiting start, so a machine disposed of within its first second does not begin
  // to turn.
  CancelCalls();
}

void MainPageSlotAni::Describe(Type<MainPageSlotAni>& type) {
  using Self = MainPageSlotAni;
  type.FIELD(Self, symbolTemplates).FIELD(Self, Reels).FIELD(Self, InSpin);
  type.Method("startroll", &Self::startroll).Method("Spin", &Self::Spin).Method("Dispose", &Self::Dispose);
  type.Method("SetRandomSymbolToReel", &Self::SetRandomSymbolToReel);
}

// A reel

void MainPageSlotReel::OnCreate() { EnsureCells(); }

const SlotsSymbol* MainPageSlotReel::SymbolOf(int value) const {
  return game ? game->GetSymbol(value) : nullptr;
}

int MainPageSlotReel::GetRandom() const {
  const int templates = game ? static_cast<int>(game->Symbols.size()) : 0;
  // With no templates the result is 0, for which GetSymbol returns null.
  return templates < 1 ? 0 : The<Random>().Range(0, templates);
}

void MainPageSlotReel::SetSymbol(int y, int value) {
  // Cell kRows, the extra one beyond the visible rows, is valid only if SymbolPos has a place for
  // it; otherwise the call does nothing.
  if (!game || y < 0 || y >= static_cast<int>(SymbolPos.size())) return;
  RemoveTile(y);
  SlotsTile* tile = MakeTile(value, y);
  if (tile) {
    tile->object().SetActive(false);
    tile->object().SetActive(true);
  }
  Symbols[static_cast<size_t>(y)] = tile;
}

void MainPageSlotReel::SetSymbolRandom() {
  for (int y = 0; y < kRows; ++y) SetSymbol(y, GetRandom());
}

void MainPageSlotReel::Spin() {
  ScatterNum = JackPotNum = WildNum = gridCount = 0;
  Speed = 0;
  SpeedMax = MaxSpeedNormal;
  InSpin = true;
  InStop = InDamping = stopSound = false;
  object().SetLocalY(0);
  // SetSymbolRandom fills the visible rows only, so the extra cell gets its symbol here, before
  // the reel moves.
  SetSymbol(kRows, GetRandom());
  // A fixed step from the target frame rate, 1/60 at 60 frames; the lower bound of 1 keeps a rate
  // of zero or below from spoiling the division. Motion thus counts frames, not measured time.
  dt = 1.0f / static_cast<float>(std::max(1, Time::TargetFrameRate()));
}

void MainPageSlotReel::SymbolShiftDown(int addedValue) { ShiftDown(kRows, addedValue); }

void MainPageSlotReel::ApplyResult(const std::vector<int>& values) {
  // A short list replaces only the first values and leaves the others as they were; surplus values
  // are ignored and not counted as specials.
  const size_t rows = std::min(FinalValues.size(), values.size());
  std::copy_n(values.begin(), rows, FinalValues.begin());
  CountSpecials(std::span(values).first(rows));
}

void MainPageSlotReel::Stop() {
  // With no distance left to turn, the next update goes straight to the landing.
  MinimumRotateDistance = 0;
  if (SlotUtil::Ins().CurrentSpinRollingState == SpinRollingState::RollingStop) {
    Speed = SpeedMax = MaxSpeedStop;
    durlingTime = 0.2f;
  } else {
    SetRollingSpeed();
  }
  if (SlotsMusic* music = SlotsMusic::Ins()) music->StopAccelerate();
  InStop = true;
}

void MainPageSlotReel::SetRollingSpeed() {
  Speed = SpeedMax = MaxSpeedNormal;
  durlingTime = 0.3f;
}

void MainPageSlotReel::OnUpdate() {
  if (!InSpin || !game) return;
  const float step = game->SymbolSizePlusMargin;
  const auto size = static_cast<float>(SlotUtil::Ins().SymbolSize());
  float y = object().localPosition().y;
  if (!InStop || MinimumRotateDistance > 0) {
    // Closes a fifth of the gap to the top speed each frame: towards 333 the speed goes 66.6, then
    // about 120.
    Speed += kSpeedUp * (SpeedMax - Speed);
    y -= Speed * dt;
    if (InStop) MinimumRotateDistance -= Speed * dt;
    if (y < -step) {
      SymbolShiftDown(GetRandom());
      y += kShift * size;
    }
    object().SetLocalY(y);
    return;
  }
  // After three landing shifts the reel slows towards 30% of its top speed, from 333 to about 100,
  // closing a quarter of the gap each frame.
  if (gridCount >= downSpeedRowCount) Speed += kSlowDown * (kSlowShare * SpeedMax - Speed);
  const float next = y - Speed * dt;
  if (gridCount <= downSpeedRowCount) {
    if (next < -step) {
      // gridCount runs from 0 to 3 here, so there are four shifts. With three rows they bring in
      // values 0, 1, 2 and, as the index is capped, 2 again; the fourth shift moves the first
      // three on by one more cell.
      SymbolShiftDown(FinalValues[static_cast<size_t>(std::min(gridCount, kRows - 1))]);
      ++gridCount;
      y = next + size;
    } else {
      y = next;
    }
  } else if (InDamping) {
    damping_ += dt;
    // Eases the overshoot back to 0. From -7 the quadratic curve comes within 0.05 after about 92%
    // of durlingTime, and y is then set to exactly 0. Dividing by at least dt guards against a
    // time of zero.
    y = dampingFrom_ * (1 - Eased(Ease::OutQuad, std::min(1.0f, damping_ / std::max(durlingTime, dt))));
    if (y >= kRestAt) {
      InSpin = InStop = false;
      y = 0;
    }
  } else {
    // The reel runs past its rest position by DampingHeight before it turns back; the stop sound
    // plays at that point, once a spin.
    if (next < -game->DampingHeight) {
      if (next < 0 && !stopSound) {
        stopSound = true;
        if (SlotsMusic* music = SlotsMusic::Ins()) music->PlayRollingStop(ID);
      }
      InDamping = true;
      damping_ = 0;
      dampingFrom_ = next;
    }
    y = next;
  }
  object().SetLocalY(y);
}

void MainPageSlotReel::DoDrop(const std::vector<int>& newValues) {
  EnsureCells();
  newTiles.clear();
  // The extra cell is emptied first because the new tiles are all made there and fall from it.
  RemoveTile(kRows);
  for (const int value : newValues) {
    if (SlotsTile* tile = MakeTile(value, kRows)) newTiles.emplace_back(tile);
  }
  // The survivors settle at the bottom in their order, the new tiles fill the cells above in theirs.
  std::vector<Ref<SlotsTile>> settled;
  for (int cell = 0; cell < kRows; ++cell) {
    if (Symbols[static_cast<size_t>(cell)]) settled.push_back(Symbols[static_cast<size_t>(cell)]);
  }
  for (const Ref<SlotsTile>& tile : newTiles) {
    // Stops at kRows tiles. Cells holding A, nothing and C, with a new D, become A, C, D.
    if (settled.size() < kRows) settled.push_back(tile);
  }
  newTiles.clear();
  for (int cell = 0; cell < kRows; ++cell) {
    Symbols[static_cast<size_t>(cell)] =
        cell < static_cast<int>(settled.size()) ? settled[static_cast<size_t>(cell)] : nullptr;
    if (SlotsTile* tile = Symbols[static_cast<size_t>(cell)]) {
      // The delay grows with the cell, so the lowest tile moves first: cell 0 after 0.1 seconds,
      // cell 2 after 0.3.
      Tween::LocalMoveY(*this, tile->object(), SymbolPos[static_cast<size_t>(cell)].y, kDropSeconds)
          .Ease(Ease::InBounce)
          .Delay(kDropSeconds * static_cast<float>(cell + 1));
    }
  }
}

void MainPageSlotReel::Dispose() {
  // The reel halts where it stands; Spin brings it back to 0 before it turns again.
  InSpin = InStop = InDamping = stopSound = false;
  CancelCalls();
}

void MainPageSlotReel::Describe(Type<MainPageSlotReel>& type) {
  using Self = MainPageSlotReel;
  type.FIELD(Self, SymbolPos).FIELD(Self, ID).FIELD(Self, InSpin);
  type.Method("Stop", &Self::Stop)
      .Method("ApplyResult", &Self::ApplyResult)
      .Method("GetTypeIndex", &Self::GetTypeIndex);
  type.Method("DoDrop", &Self::DoDrop).Method("Dispose", &Self::Dispose).Method("Spin", &Self::Spin);
}

}  // namespace hall
