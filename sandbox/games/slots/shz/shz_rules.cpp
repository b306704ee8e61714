#include "sandbox/games/slots/shz/shz_rules.h"

#include <algorithm>

#include "games/slots/common/rules/edge_runs.h"
#include "games/slots/shz/shz_rules.h"

namespace hall::sandbox {
namespace {

using namespace slots;

constexpr int kLines = 9;
constexpr int kMaryCarrier = 9;  // a line of these wins a marquee chance
constexpr int kWildsForFreeRolls = 3;
// By symbol from 1: the plain symbols ever more often, the wild seldom.
constexpr int kWeights[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 2};

}  // namespace

int ShzAllSameTimes(int code) {
  switch (code) {
    case 1: return 50;
    case 2: return 40;
    case 3: return 30;
    case 4:
    case 5:
    case 6: return 20;
    case 7:
    case 8:
    case 9: return 15;
    case kShzWild: return 100;
    case kAllHeroes: return 10;
    case kAllWeapons: return 8;
    default: return 0;
  }
}

MachineRules ShzRules() {
  MachineRules rules;
  rules.roomType = "OLSLOTO_SHZ";
  rules.lanes = kLines;
  rules.symbols = kShzWild;
  rules.specials = {.wild = kShzWild, .scatter = -1, .jackpot = -1};
  rules.weights.assign(5, std::vector<int>(std::begin(kWeights), std::end(kWeights)));
  rules.shzBonus = true;
  rules.ownReels = [](const std::vector<int>& result, int64_t bet, bool free, Random& chance) {
    SlotPay pay;
    // A screen of one kind pays as a whole, and nothing else: no lines, rolls, chances nor double-up.
    if (const int same = AllIdentical(result); same >= 0) {
      pay.lineWin = bet * kLines * ShzAllSameTimes(same);
      pay.gamble = false;
      return pay;
    }
    for (const EdgeRun& run : EdgeRuns(result, NineLinesA(), kLines, ShzEdges())) {
      const int row = run.symbol == kShzWild ? 0 : run.symbol - 1;
      pay.lineWin += bet * StandardPays()[static_cast<size_t>(row)][static_cast<size_t>(run.count - 1)];
      if (run.symbol == kMaryCarrier) ++pay.maryTimes;
    }
    if (!free && std::ranges::count(result, kShzWild) >= kWildsForFreeRolls)
      pay.freeSpins =
          kShzFreeRollAwards[static_cast<size_t>(chance.Range(0, std::ssize(kShzFreeRollAwards)))];
    return pay;
  };
  return rules;
}

}  // namespace hall::sandbox
