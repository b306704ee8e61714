// What a frame of a hundred-player banker table costs on the client alone, in its settlement: chips flying
// onto every area and landing there, every seat taken and the balance shown; its heap allocations once the
// pools are warm; and the draw calls of such a frame. Each table's bench gives the journey that settles a
// round and what it fills.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/client.h"
#include "engine/animation/tween_components.h"
#include "engine/render/renderer.h"
#include "games/cards/common/banker/banker_table.h"
#include "games/cards/common/banker/table_seat.h"
#include "heap_count.h"
#include "measures.h"
#include "tools/drive/driver.h"
#include "ui/chips/fly_chips.h"
#include "ui/windows/ui_manager.h"

namespace hall::bench {

struct BankerFrame {
  const char* name;    // the figures' prefix
  const char* window;  // the table's window key
  const char* settle;  // a journey that plays a round to its balance
  int firstArea = 1, areas = 4;
  int chipsPerArea = 125;
  bool banker = false;  // a player takes the banker's seat too
};

inline constexpr int kWarmFrames = 240, kRounds = 10;

inline void ClientFrame(drive::Stage& stage) {
  stage.client().Step(drive::kFrameSeconds);
  The<Renderer>().Prepare();
}

inline void FillSeats(BankerTable& table, bool banker) {
  int id = 800001;
  for (const Ref<TableSeat>& seat : table.players) {
    if (!seat || seat->userID() != 0) continue;
    table.OnSeat({.code = 10000,
                  .player = id++,
                  .name = "Guest",
                  .face = "3",
                  .chips = 123456000,
                  .seat = seat->seatIndex});
  }
  if (banker)
    table.OnSeat({.code = 60024, .player = id, .name = "Banker", .face = "5", .chips = 987654000, .seat = 0});
}

// Other players' chips, from the players without a seat to every area, each on the flight that the table
// gives another player's bet. The table takes no bet of another once its round's result is told, so the
// flights are asked for alone.
inline std::vector<hall::FlyChips*> FlyChips(BankerTable& table, const BankerFrame& spec) {
  banker::BetReply reply{.code = 10000};
  const int64_t values[] = {1000, 10000, 50000, 100000, 500000};
  const int count = spec.chipsPerArea * spec.areas;
  for (int i = 0; i < count; ++i)
    reply.bets.push_back({.area = spec.firstArea + i % spec.areas, .amount = values[i % 5], .player = 0});
  table.FlyOthers(reply);
  if (!table.flychip_parent) throw std::runtime_error("the table has no chips");
  std::vector<hall::FlyChips*> flying;
  for (const auto& child : table.flychip_parent->children()) {
    if (hall::FlyChips* chip = child->GetComponent<hall::FlyChips>(); chip && child->activeSelf())
      flying.push_back(chip);
  }
  if (std::ssize(flying) < count) throw std::runtime_error(fmt::format("only {} chips fly", flying.size()));
  return flying;
}

// The chips' flights once more from their start, each after its own delay; gives the frames until the last
// of them has landed.
inline int FlyAgain(const std::vector<hall::FlyChips*>& chips) {
  float longest = 0;
  for (hall::FlyChips* chip : chips) {
    for (TweenComponent* tween : std::initializer_list<TweenComponent*>{&chip->Tpos(), &chip->Trot()}) {
      tween->ResetToBeginning();
      tween->SetEnabled(true);
      tween->PlayForward();
      longest = std::max(longest, tween->delay + tween->duration);
    }
  }
  return static_cast<int>(std::ceil(longest / drive::kFrameSeconds)) + 2;
}

inline size_t Landed(const std::vector<hall::FlyChips*>& chips) {
  return static_cast<size_t>(std::ranges::count_if(chips, [](const hall::FlyChips* chip) {
    return !chip->Tpos().enabled() && chip->Tpos().progress() == 1;
  }));
}

// The frames of a settled table, as the chips fly onto it and land, round after round.
inline void MeasureSettledTable(drive::Driver& driver, BankerTable& table, const BankerFrame& spec) {
  FillSeats(table, spec.banker);
  const std::vector<hall::FlyChips*> chips = FlyChips(table, spec);
  for (int frame = 0; frame < kWarmFrames; ++frame) ClientFrame(driver.stage());
  // The frame drawn is one amid the flights.
  const int flight = FlyAgain(chips);
  for (int frame = 0; frame < flight / 2; ++frame) ClientFrame(driver.stage());
  The<Renderer>().Capture();
  fmt::print("{}.draw_calls {}\n", spec.name, The<Renderer>().Prepare().drawCalls);

  // Each flight is a round, the same flight each time.
  LeastFrames least(static_cast<size_t>(flight));
  std::vector<double> counts;
  while (least.Wants(kRounds)) {
    const int frames = FlyAgain(chips);
    {
      const auto core = least.Round([] { The<Renderer>().Prepare(); });
      for (int frame = 0; frame < frames; ++frame) {
        const size_t before = HeapAllocations();
        least.Time([&] { ClientFrame(driver.stage()); });
        counts.push_back(static_cast<double>(HeapAllocations() - before));
      }
    }
    if (Landed(chips) != chips.size())
      throw std::runtime_error(fmt::format("{} of {} chips landed", Landed(chips), chips.size()));
  }
  PrintMilliseconds(fmt::format("{}.frame", spec.name), least.Mean());
  // The frames in which the connection's heartbeat comes and goes allocate for it; the median is the table's.
  fmt::print("{}.allocs_per_frame {:g}\n", spec.name, Median(counts));
}

inline void MeasureBankerFrame(const BankerFrame& spec) {
  drive::Driver driver;
  driver.Run(spec.settle, "settled");
  auto* table = dynamic_cast<BankerTable*>(UIManager::Ins().GetUI(spec.window));
  if (!table) throw std::runtime_error("the table did not open");
  if (!table->OverBg || !table->OverBg->activeSelf()) throw std::runtime_error("the round is not settled");
  MeasureSettledTable(driver, *table, spec);
}

}  // namespace hall::bench
