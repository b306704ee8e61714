// The bets a baccarat table makes up for its crowd while betting is open, without a scene: which area a
// made-up bet goes on, whom it belongs to, which chips are the crowd's, and the ticks of a betting phase.
// None of it reaches the server, and none of it counts in a real player's figures.
#pragma once

#include <span>

#include "engine/base/random.h"

namespace hall::baccarat {

inline constexpr int kNobody = -1;
// Ticks a second from 0.6 s after betting opens, five bursts of five bets each.
inline constexpr int kCrowdTicks = 13, kBurstsPerTick = 5, kBetsPerBurst = 5;
inline constexpr float kFirstTick = 0.6f, kTickEvery = 1, kBurstEvery = 0.2f;

// The area of a draw from 1 to 80: a third of it each on the banker and the player, a tenth on the tie,
// the rest on the pairs.
int CrowdArea(int draw);
int CrowdArea(Random& random);

// The owner of a made-up bet: now and then one of the seated players other than `me` (whose ids lie below
// 60000), else nobody.
int CrowdOwner(std::span<const int> seated, int me, Random& random);

// Chips of nobody and of the house's made-up players (7000 to 7999) are the crowd's.
bool IsCrowdChip(int owner);

}  // namespace hall::baccarat
