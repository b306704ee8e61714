#include "games/cards/baccarat/crowd_bets.h"

#include <vector>

namespace hall::baccarat {
namespace {

constexpr int kHouseIds = 60000, kSeatedShare = 96;  // of 100

}  // namespace

int CrowdArea(int draw) {
  if (draw <= 33) return 1;
  if (draw <= 66) return 2;
  if (draw <= 74) return 3;
  if (draw == 76 || draw == 77) return 4;
  return 5;
}

int CrowdArea(Random& random) { return CrowdArea(random.Range(1, 81)); }

// The player himself is never drawn: a table where only he sits makes every bet nobody's.
int CrowdOwner(std::span<const int> seated, int me, Random& random) {
  std::vector<int> others;
  for (const int player : seated) {
    if (player > 0 && player != me) others.push_back(player);
  }
  if (others.empty()) return kNobody;
  const int drawn = others[static_cast<size_t>(random.Range(0, static_cast<int>(others.size())))];
  const int chance = random.Range(0, 100);
  return drawn < kHouseIds && chance >= kSeatedShare ? drawn : kNobody;
}

bool IsCrowdChip(int owner) { return owner == kNobody || (owner >= 7000 && owner <= 7999); }

}  // namespace hall::baccarat
