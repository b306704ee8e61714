/*
 * Plays a whole cascade in one call, looping over judge, pay, refill and drop until a board has no
 * match. The totals gather in one SlotPay, which also keeps the first board's win apart from the
 * later steps. Tiles come from the caller's queue of laid refills while it lasts, then from a
 * weighted draw.
 */
#include "sandbox/games/slots/elimination/elimination_rules.h"

#include "engine/base/log.h"
#include "games/slots/elimination/elimination_rules.h"

namespace hall::sandbox {
namespace {

constexpr int kWeights[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 2, 2};
constexpr int kPayShare = 10;
// Bounds the loop, as drawn refills could go on matching.
constexpr int kMostSteps = 12;

int64_t StepWin(const std::vector<slots::MatchRun>& runs, int64_t bet, const slots::Specials& specials) {
  const auto pays = slots::StandardPays();
  int64_t win = 0;
  for (const slots::MatchRun& run : runs) {
    // A run of wilds alone is paid as symbol 1.
    const int symbol = run.symbol == specials.wild ? 1 : run.symbol;
    if (symbol < 1 || symbol > static_cast<int>(pays.size())) continue;
    // Multiplied before dividing, and rounded down for each run: a bet of 5 at a multiple of 5
    // gives 25 / 10 = 2.
    win += bet * pays[static_cast<size_t>(symbol - 1)][static_cast<size_t>(run.reels - 1)] / kPayShare;
  }
  return win;
}

int Draw(Random& chance) {
  int total = 0;
  for (const int weight : kWeights) total += weight;
  // The roll stays below the total, so the walk ends inside the table. A roll of 5 less 3 leaves
  // 2, less 4 falls below zero, and symbol 2 is drawn.
  int roll = chance.Range(0, total), symbol = 0;
  while ((roll -= kWeights[symbol]) >= 0) ++symbol;
  return symbol + 1;
}

}  // namespace

MachineRules EliminationRules() {
  MachineRules rules;
  rules.roomType = "OLSLOTO_ELM";
  rules.reels = 5;
  rules.lanes = 1;
  rules.weights.assign(5, std::vector<int>(std::begin(kWeights), std::end(kWeights)));
  rules.cascade = [specials = rules.specials](const slots::Grid& start, int64_t bet, Random& chance,
                                              std::deque<std::vector<int>>& laid) {
    SlotPay pay;
    slots::Grid grid = start;
    bool awarded = false;
    for (int step = 0; step < kMostSteps; ++step) {
      std::vector<slots::MatchRun> runs;
      const slots::Matches matches = slots::EliminationMatches(grid, specials, &runs);
      SlotPay::Step now;
      now.win = StepWin(runs, bet, specials);
      const int scatters = slots::CountOf(grid, specials.scatter);
      // Scatters still standing on a later board must not award again, hence the flag.
      if (!awarded && scatters >= 3) {
        now.freeSpins = slots::FreeSpinsForScatters(std::min(scatters, 5));
        awarded = true;
      }
      pay.lineWin += now.win;
      pay.freeSpins += now.freeSpins;
      if (step == 0) {
        pay.first = now;
      } else {
        // This entry was pushed with its refill at the end of the previous pass; its win is known
        // only now that the dropped board is judged.
        pay.steps.back().win = now.win;
        pay.steps.back().freeSpins = now.freeSpins;
      }
      if (!matches.Any()) break;
      // The next step's refill: the one laid, or drawn for each cleared cell.
      slots::Refill refill;
      std::optional<slots::Refill> given;
      if (!laid.empty()) {
        given = slots::DropPlan(laid.front(), matches, grid.reels);
        if (!given) Log::Warn("a laid refill that does not fit the cleared cells is drawn instead");
        // Taken off even when it does not fit, so the next step reads the next laid refill.
        laid.pop_front();
      }
      if (given) {
        refill = *given;
      } else {
        for (int reel = 0; reel < grid.reels; ++reel) {
          for (int k = 0; k < matches.CountIn(reel); ++k)
            refill[static_cast<size_t>(reel)].push_back(Draw(chance));
        }
      }
      // The list must be made before the drop, while the matches still describe the grid.
      pay.steps.push_back({slots::RefillList(matches, refill, grid.reels), 0, 0});
      grid = slots::Dropped(grid, matches, refill);
    }
    pay.board = grid;
    return pay;
  };
  return rules;
}

}  // namespace hall::sandbox
