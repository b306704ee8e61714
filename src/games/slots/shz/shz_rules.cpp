/*
 * Turns box numbers, symbol counts and dice into pays, step counts and names, mostly by table
 * lookup. MarqueeWin chains the ring lookups, and a number outside a table gives a neutral value
 * (-1, 0 or an empty string) instead of reading past its end.
 */
#include "games/slots/shz/shz_rules.h"

#include <algorithm>

namespace hall::slots {
namespace {

// Box number − 1 → ring symbol; 0 marks an exit box.
constexpr std::array<int, kMaryBoxes> kRing = {0, 6, 8, 2, 9, 7, 0, 4, 6, 8, 9, 3,
                                               0, 5, 7, 9, 6, 4, 0, 5, 8, 9, 7, 3};
// By ring symbol 2 to 9.
constexpr std::array<int, 8> kRingMultiples = {200, 100, 70, 50, 20, 10, 5, 2};
// By the number of centre reels, 1 to 4.
constexpr std::array<int, kMaryCentreReels> kCountMultiples = {1, 2, 20, 500};

// By code, 2 to 12: element 0 belongs to code 2.
constexpr std::array<const char*, 11> kAllSameAnimations = {
    "zyt", "ttxd", "songjiang", "linchong", "lzs", "dadao", "cq", "futou", "qinglong", "tiejian", "wuqi"};

}  // namespace

int MaryRingSymbol(int box) {
  if (box < 1 || box > kMaryBoxes) return -1;
  return kRing[static_cast<size_t>(box - 1)];
}

int MaryMultiple(int ringSymbol) {
  if (ringSymbol < 2 || ringSymbol > 9) return 0;
  return kRingMultiples[static_cast<size_t>(ringSymbol - 2)];
}

int MaryCountMultiple(int reels) {
  if (reels < 1 || reels > kMaryCentreReels) return 0;
  return kCountMultiples[static_cast<size_t>(reels - 1)];
}

// Looks at the first four entries at most, so a longer list cannot count more reels than there
// are.
int MaryMatches(std::span<const int> centre, int ringSymbol) {
  return static_cast<int>(
      std::ranges::count(centre.first(std::min<size_t>(centre.size(), kMaryCentreReels)), ringSymbol));
}

// Box 4 shows symbol 2; with centre 2, 5, 2, 2 that is three matches, 20 × 200 = 4,000 total bets.
// The cast comes first so that the whole product is worked out in 64 bits.
int64_t MarqueeWin(int box, std::span<const int> centre, int64_t totalBet) {
  const int symbol = MaryRingSymbol(box);
  const int multiple = MaryMultiple(symbol);
  if (multiple == 0) return 0;
  return static_cast<int64_t>(MaryCountMultiple(MaryMatches(centre, symbol))) * multiple * totalBet;
}

// From index 20 to box 3 with one lap: 3 − 20 = −17, plus 24 is 7, plus the lap is 31 steps. The
// start box counts as the first step.
int MaryJumpSteps(int from, int box, int laps) {
  int steps = box - from;
  if (steps < 0) steps += kMaryBoxes;
  return steps + laps * kMaryBoxes;
}

DiceArea DiceAreaOf(int sum) {
  if (sum <= 6) return DiceArea::Small;
  return sum == 7 ? DiceArea::Equal : DiceArea::Big;
}

bool ValidDice(std::span<const int> dice) {
  return dice.size() == 2 && std::ranges::all_of(dice, [](int die) { return die >= 1 && die <= 6; });
}

int DiceChipIcons(std::span<const int> dice) { return dice.size() >= 2 && dice[0] == dice[1] ? 4 : 2; }

int64_t DicePays(DiceArea area, int64_t stake) { return stake * (area == DiceArea::Equal ? 4 : 2); }

std::string ShzCoinDrop(int betCount) {
  if (betCount >= 50) return "shz_coindrop_L";
  return betCount >= 10 ? "shz_coindrop_m" : "shz_coindrop_s";
}

// Codes 2 and 3 fall to the default and have no sound.
std::string ShzAllSameSound(int code) {
  switch (code) {
    case 4:
    case 5:
    case 6:
    case 11: return "shz_allhero";
    case 7:
    case 8:
    case 9:
    case 12: return "shz_allweapon";
    case 10: return "shz_alldragon";
    default: return {};
  }
}

std::string ShzAllSameAnimation(int code) {
  if (code < 2 || code > 12) return {};
  return kAllSameAnimations[static_cast<size_t>(code - 2)];
}

}  // namespace hall::slots
