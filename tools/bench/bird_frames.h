// What a bird table's busiest frame costs on the client alone: 300 birds beating their wings, 200 bullets,
// and four cannons that strike their locked birds with bolts; and the draw calls of such a frame. Prints the
// figures under the game's name.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <string>

#include "games/fishing/common/view/decorations.h"
#include "measures.h"
#include "sea_frames.h"

namespace hall::bench {

inline void MeasureBirds(const std::string& game, const std::string& mode) {
  constexpr int kBirds = 300, kBullets = 200;
  constexpr int kCrowdSize = kBirds + 20;
  constexpr int kFrames = 180;
  constexpr int kRounds = 8;
  constexpr float kHurried = 2;
  constexpr float kMargin = 300;

  drive::Driver driver;
  const std::string sitDown = fmt::format(kSitDownWithFour, game, game, mode);
  FishingGame* table = &CrowdedSea(driver, sitDown.c_str(), game, kCrowdSize, kBirds, kHurried);
  const int weapons = table->setup().weapons->Count();
  LockFourFish(*table, kMargin);
  for (int frame = 0; frame < kFrames / 2; ++frame) {
    TopUpBullets(*table, kBullets, weapons);
    ClientFrame(driver.stage());
  }
  The<Renderer>().Capture();
  fmt::print("{}.draw_calls {}\n", game, The<Renderer>().Prepare().drawCalls);
  const auto bolts = table->window()->object().GetComponentsInChildren<LightningBolt>();
  fmt::print("{}.bolts_drawn {}\n", game, std::ranges::count_if(bolts, [](const LightningBolt* bolt) {
               return bolt->object().activeInHierarchy();
             }));

  Clocked least = Clocked::Longest();
  size_t fewestBirds = table->sea().fishes().size();
  for (int round = 0; round < kRounds; ++round) {
    LockFourFish(*table, kMargin);
    Clocked total;
    for (int frame = 0; frame < kFrames; ++frame) {
      TopUpBullets(*table, kBullets, weapons);
      total += Milliseconds([&] { ClientFrame(driver.stage()); });
    }
    fewestBirds = std::min(fewestBirds, table->sea().fishes().size());
    least = std::min(least, total / kFrames);
    driver.stage().Step();
  }
  fmt::print("{}.fewest_birds {}\n", game, fewestBirds);
  fmt::print("{}.bullets_in_flight {}\n", game, table->bulletMgr().volley().bullets().size());
  PrintMilliseconds(fmt::format("{}.frame", game), least);
}

}  // namespace hall::bench
