/*
 * Builds the pay function of a nine-line machine. Each result is first turned into the screen that
 * is judged, the edge runs on it are summed at the bet per line, and a screen of one symbol then
 * replaces that sum with a single award. Scatters are counted on the raw result instead.
 */
#include "sandbox/games/slots/csd/csd_rules.h"

#include <algorithm>

#include "games/slots/common/rules/edge_runs.h"

namespace hall::sandbox {
namespace {

using namespace slots;

// By symbol id: the plain symbols 2 to 9 ever more often, the scatter and the two wilds seldom.
constexpr int kWeights[] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 3, 3, 2};
constexpr int kLines = 9;

bool IsWild(int symbol) { return symbol == kCsdGoldWild || symbol == kCsdSilverWild; }

// The symbol that the whole screen shows, wilds standing in for it; none when it is mixed or has a scatter.
int AllAlike(const std::vector<int>& screen) {
  int plain = 0;
  for (const int symbol : screen) {
    if (symbol == kCsdScatter) return 0;
    if (IsWild(symbol)) continue;
    if (plain != 0 && symbol != plain) return 0;
    plain = symbol;
  }
  // With no plain symbol found, the screen is all wilds and its first cell names it.
  return plain == 0 ? screen.front() : plain;
}

}  // namespace

std::vector<int> CsdJudgedScreen(std::vector<int> result, bool free) {
  if (free || result.size() < 15) return result;
  // The columns are gathered from the top row before any is filled, as one alone must leave the
  // result untouched. With five columns, golds in columns 1 and 3 overwrite cells 1, 6, 11 and 3,
  // 8, 13.
  std::vector<int> gold;
  for (int column = 0; column < kEdgeColumns; ++column) {
    if (result[static_cast<size_t>(column)] == kCsdGoldWild) gold.push_back(column);
  }
  if (gold.size() < 2) return result;
  for (const int column : gold) {
    for (int row = 0; row < kRows; ++row)
      result[static_cast<size_t>(column + kEdgeColumns * row)] = kCsdGoldWild;
  }
  return result;
}

MachineRules CsdRules() {
  MachineRules rules;
  rules.roomType = "OLSLOTO_Csd";
  rules.lanes = kLines;
  rules.symbols = 12;
  rules.specials = {.wild = kCsdGoldWild, .scatter = kCsdScatter, .jackpot = -1};
  rules.weights.assign(5, std::vector<int>(std::begin(kWeights), std::end(kWeights)));
  rules.ownReels = [](const std::vector<int>& result, int64_t bet, bool free, Random&) {
    SlotPay pay;
    const std::vector<int> screen = CsdJudgedScreen(result, free);
    const std::vector<EdgeRun> runs = EdgeRuns(screen, NineLinesA(), kLines, CsdEdges());
    for (const EdgeRun& run : runs)
      pay.lineWin += bet * CsdPays()[static_cast<size_t>(run.symbol)][static_cast<size_t>(run.count - 1)];
    // Counted on the result, since an expanded gold column may have covered a scatter on the
    // screen.
    pay.freeSpins = FreeSpinsForScatters(static_cast<int>(std::ranges::count(result, kCsdScatter)));
    const int alike = AllAlike(screen);
    pay.mega = alike != 0 && !runs.empty();
    if (*pay.mega) {
      const int symbol = CsdAllLikeSymbol(runs, alike);
      // Assigned, not added: the award takes the place of the runs summed above.
      pay.lineWin = bet * AllLikeMultiples()[static_cast<size_t>(symbol)];
      pay.namedWin = bet;
    }
    return pay;
  };
  return rules;
}

}  // namespace hall::sandbox
