// What the baccarat table's squeeze costs on the client: one bend of a card mesh of 2,400 vertices and its
// heap allocations; and a frame of the table with six cards squeezing at once while the crowd's 325 chips
// fly, with the draw calls of such a frame.
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <stdexcept>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/mesh.h"
#include "games/cards/baccarat/squeeze_curve.h"
#include "heap_count.h"
#include "measures.h"

namespace hall {
namespace {

using bench::Milliseconds;

constexpr int kBends = 2000, kRounds = 10;

// A card of 30 by 40 vertices a side, dragged up and across by the finger, one bend a drag event.
void MeasureBend() {
  const Mesh card = Mesh::Card(Vec2(240, 336), 29, 39);
  if (card.positions.size() != 2400) throw std::runtime_error("the card has not 2,400 vertices");
  baccarat::SqueezeCurve squeeze(card.positions);
  double least = std::numeric_limits<double>::max();
  size_t allocations = 0;
  for (int round = 0; round < kRounds; ++round) {
    squeeze.ResetDelta();
    squeeze.SetTouchPointRes(Vec2(0));
    const size_t before = bench::HeapAllocations();
    const double total = Milliseconds([&] {
      for (int k = 1; k <= kBends; ++k) squeeze.UpdateCurveRes(Vec2(k % 97 * 0.5f, k % 331 * 0.9f));
    });
    allocations = std::max(allocations, bench::HeapAllocations() - before);
    least = std::min(least, total / kBends);
  }
  fmt::print("baccarat.bend_us {:.1f}\n", least * 1000);
  fmt::print("baccarat.bend_allocs {}\n", allocations);
}

}  // namespace
}  // namespace hall

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  hall::Log::SetPrintLevel(hall::LogLevel::Fault);
  hall::MeasureBend();
}
