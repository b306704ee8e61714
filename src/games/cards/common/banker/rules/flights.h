// How chips fly at a banker table, without a scene: how long a group of chips takes to set off, when each of
// them leaves, and where on its area a chip lands.
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace hall::banker {

// The time over which a group of `count` chips sets off: longer for bigger groups, never beyond 2.8 s.
float SpreadTime(int count);
// When chip `index` (from 0) of a group of `count` leaves: evenly over the group's spread time.
float StartDelay(int index, int count);

// Another player's repeat of a group of `count` chips, each flown `copies` times: chip j's flights leave
// one spread step (the group's spread time over its count) apart from step j on, so that consecutive chips'
// flights overlap; a lone chip flies one flight fewer. One copy is the group's plain `StartDelay`.
struct Flight {
  int chip = 0;
  float delay = 0;
};
std::vector<Flight> CopiedFlights(int count, int copies);

// The scatter of a landing chip around its area's point: whole numbers from `min` up to but without `limit`.
struct Scatter {
  Vec2 min{-80, -20};
  Vec2 limit{80, 20};
  int seeds = 20;  // the seeds go round, so a chip's place repeats
};
// Where a chip of seed `seed` lands, as an offset from its area's point; the same seed gives the same place.
Vec2 LandingOffset(const Scatter& scatter, int seed);
// The seed of the flight after one of seed `seed`.
inline int NextSeed(const Scatter& scatter, int seed) { return (seed + 1) % scatter.seeds; }

// The side of a chip on the table, before it is fitted to a bed.
inline constexpr float kChipSide = 64;

// Where a chip lies in its area's bed: the rectangle of size `bed` round the bed's middle, which the area
// keeps clear of its words (its name and totals). The scatter's offset is drawn in towards the middle as far
// as the whole chip needs to stay in the bed, and a chip of side `side` shrinks to a bed lower or narrower
// than itself.
struct Landing {
  Vec2 offset;
  float scale = 1;
};
Landing InBed(Vec2 offset, const Scatter& scatter, Vec2 bed, float side = kChipSide);

}  // namespace hall::banker
