// What a banker table shows of a round's result: the multiple of a row of the balance, and the badge and
// voice of a Niuniu hand type.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hall::banker {

// How many times the bet a result is, rounded up: 1,000 staked and 2,500 won shows 3. Nothing staked shows 0.
int64_t ShownMultiple(int64_t result, int64_t bet);

// Where the player's win of a round stands: of the areas that won (`areas`, each area's result by slot, above
// 0 a win), the one that paid him most (`own`, his net by slot), else the first that won; -1 where none won.
int WinArea(std::span<const int64_t> areas, std::span<const int64_t> own);

// What the player's stake on an area did in a round that a return finds settling: the stake, and the area's
// result as the server tells it (above 0 it won, below 0 it lost, 0 the stake came back).
struct StakeOutcome {
  int64_t stake = 0;
  int64_t net = 0;
};
// The line that says what the stakes did: its text and the stakes that fill it, in chips' thousandths; text
// 0 says nothing.
struct StakeLine {
  int text = 0;
  std::vector<int64_t> amounts;
};
inline constexpr int kStakeWon = 32011, kStakeLost = 32012, kStakeBack = 32013, kStakeWonAndNot = 32014,
                     kStakeLostAndBack = 32015;
StakeLine LineOf(std::span<const StakeOutcome> outcomes);

// The hand types, 0 (no bull) to 16 (five small cards).
inline constexpr int kNoBull = 0, kBullBull = 10, kLastHandType = 16;

// The pictures of a hand type's badge: the numbered bulls as two pictures side by side, every other type as
// one in the centre. A type outside the range shows nothing.
struct HandBadge {
  std::string left, right, center;
  bool shown = false;
};
HandBadge BadgeOf(int handType);
// The voice that names a hand type.
std::string HandVoice(int handType);

}  // namespace hall::banker
