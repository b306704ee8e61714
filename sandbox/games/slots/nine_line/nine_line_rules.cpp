/*
 * Judges a three-reel grid on nine lines and adds up the line wins. Free spins and the jackpot
 * flag are decided apart from those wins, so one spin can earn all three.
 */
#include "sandbox/games/slots/nine_line/nine_line_rules.h"

#include "games/slots/nine_line/roll_ring.h"

namespace hall::sandbox {
namespace {

// Symbols 8 and 9 are the tall wild's pieces, which only the reels draw.
constexpr int kWeights[] = {4, 5, 6, 7, 8, 9, 10, 0, 0, 3, 3, 2};
constexpr int kJackpotRun = 3;
// Counted from 0, so places 0 to 3 never qualify.
constexpr size_t kJackpotBet = 4;

}  // namespace

MachineRules NineLineRules() {
  MachineRules rules;
  rules.roomType = "OLSLOTO_NL";
  rules.reels = 3;
  rules.lanes = 9;
  rules.weights.assign(3, std::vector<int>(std::begin(kWeights), std::end(kWeights)));
  // The specials are copied into the function, which outlives the local rules.
  rules.pay = [specials = rules.specials](const slots::Grid& grid, int64_t bet, size_t betPlace,
                                          Random& chance, const std::vector<int>&) {
    SlotPay pay;
    const auto pays = slots::NineLinePays();
    const slots::LineJudge judge = slots::LineWins(grid, slots::NineLinesThreeReels(), pays, specials, 9);
    for (const slots::LineWin& win : judge.wins)
      pay.lineWin += bet * pays[static_cast<size_t>(win.symbol - 1)][static_cast<size_t>(win.count - 1)];
    // Scatters count anywhere on the grid, on a line or not, and the number of spins is drawn from
    // the ring's entries.
    if (slots::CountOf(grid, specials.scatter) >= 3)
      pay.freeSpins = slots::kRingSpins[static_cast<size_t>(chance.Range(0, std::ssize(slots::kRingSpins)))];
    pay.jackpotRun = judge.bonusCount >= kJackpotRun && betPlace >= kJackpotBet;
    return pay;
  };
  return rules;
}

}  // namespace hall::sandbox
