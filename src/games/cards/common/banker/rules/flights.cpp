/*
 * Works out when chips leave and where they land. SpreadTime sets the pace for StartDelay and
 * CopiedFlights, which divide it by the group's size. LandingOffset draws a place from a seed, and
 * InBed then draws that place in and shrinks the chip to fit the bed.
 */
#include "games/cards/common/banker/rules/flights.h"

#include <algorithm>
#include <utility>

#include "engine/base/random.h"

namespace hall::banker {

float SpreadTime(int count) {
  constexpr std::pair<int, float> kSpreads[] = {{5, 0.4f}, {15, 1.0f}, {30, 1.5f}, {50, 2.0f}, {100, 2.5f}};
  for (const auto& [most, seconds] : kSpreads) {
    if (count <= most) return seconds;
  }
  return 2.8f;
}

float StartDelay(int index, int count) {
  if (count <= 1) return 0;
  return static_cast<float>(index) * SpreadTime(count) / static_cast<float>(count);
}

std::vector<Flight> CopiedFlights(int count, int copies) {
  std::vector<Flight> flights;
  if (count <= 0) return flights;
  const float step = SpreadTime(count) / static_cast<float>(count);
  // One chip with three copies flies twice, at 0 and 0.4 s. Four chips with two copies step by 0.1
  // s, so chip 1 leaves at 0.1 and 0.2 s.
  const int each = copies > 1 && count == 1 ? copies - 1 : copies;
  for (int chip = 0; chip < count; ++chip) {
    for (int copy = 0; copy < each; ++copy)
      flights.push_back({.chip = chip, .delay = step * static_cast<float>(chip + copy)});
  }
  return flights;
}

Vec2 LandingOffset(const Scatter& scatter, int seed) {
  Random random(static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ull + 1);
  const int x = random.Range(static_cast<int>(scatter.min.x), static_cast<int>(scatter.limit.x));
  const int y = random.Range(static_cast<int>(scatter.min.y), static_cast<int>(scatter.limit.y));
  return {static_cast<float>(x), static_cast<float>(y)};
}

Landing InBed(Vec2 offset, const Scatter& scatter, Vec2 bed, float side) {
  Landing landing;
  landing.scale = std::clamp(std::min(bed.x, bed.y) / side, 0.0f, 1.0f);
  const float chip = side * landing.scale;
  // The scatter draws whole numbers from `min` up to `limit` less one: its middle and reach either way.
  const auto fit = [chip](float drawn, float min, float limit, float across) {
    const float middle = (min + limit - 1) / 2, reach = (limit - 1 - min) / 2;
    // For draws from -80 up to 80 the middle is -0.5 and the reach 79.5. A bed 144 wide leaves a
    // chip of 64 a room of 40, so a draw of 79 lands at 40; a room wider than the reach changes
    // nothing.
    const float room = std::max(0.0f, (across - chip) / 2);
    return reach > 0 ? (drawn - middle) * std::min(1.0f, room / reach) : 0.0f;
  };
  landing.offset = {fit(offset.x, scatter.min.x, scatter.limit.x, bed.x),
                    fit(offset.y, scatter.min.y, scatter.limit.y, bed.y)};
  return landing;
}

}  // namespace hall::banker
