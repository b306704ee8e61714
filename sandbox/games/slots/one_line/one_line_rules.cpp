/*
 * Pays a three-reel grid by its middle row alone: one run from the standard table, and a fixed
 * number of free spins when that row is all scatters.
 */
#include "sandbox/games/slots/one_line/one_line_rules.h"

namespace hall::sandbox {
namespace {

constexpr int kWeights[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 3, 3, 2};
constexpr int kFreeSpins = 10;

}  // namespace

MachineRules OneLineRules() {
  MachineRules rules;
  rules.roomType = "OLSLOTO_COMMON";
  rules.reels = 3;
  rules.lanes = 1;
  rules.middleRowOnly = true;
  // One line pays up to 120 stakes: only the best runs are big, the sevens mega.
  rules.bigTimes = 70;
  rules.megaTimes = 120;
  rules.weights.assign(3, std::vector<int>(std::begin(kWeights), std::end(kWeights)));
  rules.pay = [specials = rules.specials](const slots::Grid& grid, int64_t bet, size_t, Random&,
                                          const std::vector<int>&) {
    SlotPay pay;
    const slots::Payline middle = slots::ThirtyLines()[0];
    const slots::LineWin run = slots::LineRun(grid, middle, specials);
    const auto pays = slots::StandardPays();
    // Without this check a run with no symbol or no length would index the table at -1, which the
    // cast turns into a huge offset.
    if (run.symbol >= 1 && run.symbol <= static_cast<int>(pays.size()) && run.count >= 1)
      pay.lineWin = bet * pays[static_cast<size_t>(run.symbol - 1)][static_cast<size_t>(run.count - 1)];
    int scatters = 0;
    // Row 1 is the middle one; scatters above or below it are not counted, as the result holds
    // that row alone.
    for (int reel = 0; reel < grid.reels; ++reel) scatters += grid.at(reel, 1) == specials.scatter ? 1 : 0;
    if (scatters == grid.reels) pay.freeSpins = kFreeSpins;
    return pay;
  };
  return rules;
}

}  // namespace hall::sandbox
