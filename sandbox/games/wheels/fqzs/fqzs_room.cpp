/*
 * Gives the shared room its draw, payout and bet limits for an eleven-area wheel. The room draws
 * through FqzsDraw, for its opening history too, then hands the areas and the multiple to
 * FqzsWinnings for each player's bets. A multiple of 0 leaves the shark at its table rate; a
 * higher one replaces it.
 */
#include "sandbox/games/wheels/fqzs/fqzs_room.h"

#include <algorithm>
#include <iterator>

#include "games/wheels/fqzs/fqzs_rules.h"

namespace hall::sandbox {
namespace {

constexpr int kAnimals[] = {0, 1, 4, 5, 6, 7, 9, 10};
// By area: the animals, the kinds at 2 and 3, and the silver shark at 8.
constexpr int64_t kMultiples[] = {6, 8, 2, 2, 8, 12, 12, 8, 24, 8, 6};
// Whole chips. With them the largest win, the house paying all, stays within a 32-bit count of thousandths.
constexpr int64_t kAnimalLimit = 10000, kKindLimit = 20000, kSharkLimit = 5000;
constexpr int kGoldLeast = 30, kGoldMost = 99;

// Holds only for the values in kAnimals: 0, 1, 4 and 5 are birds, while the shark's 8 would pass
// for a beast.
int KindOf(int animal) { return animal <= 5 ? wheel::kFqzsBirds : wheel::kFqzsBeasts; }

WheelRules Rules() {
  WheelRules rules{.mode = "Fqzs",
                   .control = "fqzs",
                   .areaCount = 11,
                   .draw = WheelDraw::Areas,
                   .chips = {1, 10, 100, 500, 1000},
                   .limits = FqzsLimits(),
                   .multiples = std::vector<int64_t>(std::begin(kMultiples), std::end(kMultiples)),
                   .betSeconds = 20,
                   .drawSeconds = 8,
                   .restSeconds = 12,
                   .historyLength = 20};
  rules.drawn = FqzsDraw;
  rules.winnings = FqzsWinnings;
  rules.refuses = wheel::FqzsKindRefused;
  return rules;
}

}  // namespace

// At these limits a pays-all wins 68 x 10000 on the animals, 2 x 20000 on the one kind allowed and
// 24 x 5000 on the shark: 840000 chips, or 840 million thousandths.
std::vector<int64_t> FqzsLimits() {
  std::vector<int64_t> limits;
  for (int area = 0; area < std::ssize(kMultiples); ++area) {
    const bool kind = area == wheel::kFqzsBirds || area == wheel::kFqzsBeasts;
    limits.push_back(area == wheel::kFqzsShark ? kSharkLimit : kind ? kKindLimit : kAnimalLimit);
  }
  return limits;
}

WheelResult FqzsDraw(Random& chance) {
  const int roll = chance.Range(0, 100);
  if (roll < 3) return {.results = {wheel::kHouseTakesAll}};
  if (roll < 6) return {.results = {wheel::kHousePaysAll}};
  const int animal = kAnimals[chance.Range(0, std::ssize(kAnimals))];
  WheelResult drawn{.results = {animal, KindOf(animal)}};
  // The same roll decides the shark: 6 to 9 is silver, 10 to 14 gold, 15 and up none.
  if (roll < 15) {
    drawn.results.insert(drawn.results.begin(), wheel::kFqzsShark);
    drawn.multiple = roll < 10 ? 0 : chance.Range(kGoldLeast, kGoldMost + 1);
  }
  return drawn;
}

int64_t FqzsWinnings(const WheelResult& drawn, const std::map<int, int64_t>& bets) {
  const std::vector<int>& results = drawn.results;
  if (std::ranges::find(results, wheel::kHouseTakesAll) != results.end()) return 0;
  const bool paysAll = std::ranges::find(results, wheel::kHousePaysAll) != results.end();
  int64_t win = 0;
  // Walking the bets pays an area once however often it was drawn. For 8, 6, 3 at 66, bets of 1000
  // on 8 and 2000 on 3 win 66000 + 4000.
  for (const auto& [area, amount] : bets) {
    if (area < 0 || area >= std::ssize(kMultiples)) continue;
    if (!paysAll && std::ranges::find(results, area) == results.end()) continue;
    const bool gold = area == wheel::kFqzsShark && drawn.multiple > 0 && !paysAll;
    win += amount * (gold ? drawn.multiple : kMultiples[area]);
  }
  return win;
}

FqzsRoom::FqzsRoom(Sandbox& sandbox) : WheelRoom(sandbox, Rules()) {}

}  // namespace hall::sandbox
