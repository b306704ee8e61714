// What a bird table's busiest frame costs on the client alone: 300 birds beating their wings, 200 bullets,
// and four cannons that strike their locked birds with bolts; and the draw calls of such a frame. Prints the
// figures under the game's name.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "games/fishing/common/view/decorations.h"
#include "measures.h"
#include "sea_frames.h"

namespace hall::bench {

inline void MeasureBirds(const std::string& game, const std::string& mode) {
  drive::Driver driver;
  const std::string sitDown = fmt::format(kSitDownWithFour, game, game, mode);
  FishingGame* table = &CrowdedSea(driver, sitDown.c_str(), game, kCrowdSize, kFish, kHurried);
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

  const LeastFrame least = MeasureRounds(
      driver, *table, kRounds, kFrames, [&] { LockFourFish(*table, kMargin); },
      [&] { TopUpBullets(*table, kBullets, weapons); });
  fmt::print("{}.fewest_birds {}\n", game, least.fewestFish);
  fmt::print("{}.bullets_in_flight {}\n", game, table->bulletMgr().volley().bullets().size());
  PrintMilliseconds(fmt::format("{}.frame", game), least.milliseconds);
}

}  // namespace hall::bench
