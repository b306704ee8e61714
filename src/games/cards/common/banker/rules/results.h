// What a banker table shows of a round's result: the multiple of a row of the balance, and the badge and
// voice of a Niuniu hand type.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace hall::banker {

// How many times the bet a result is, rounded up: 1,000 staked and 2,500 won shows 3. Nothing staked shows 0.
int64_t ShownMultiple(int64_t result, int64_t bet);

// Where the player's win of a round stands: of the areas that won (`areas`, each area's result by slot, above
// 0 a win), the one that paid him most (`own`, his net by slot), else the first that won; -1 where none won.
int WinArea(std::span<const int64_t> areas, std::span<const int64_t> own);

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
