#include "sandbox/games/slots/five_elements/five_elements_rules.h"

#include <algorithm>

#include "games/slots/five_elements/five_elements_rules.h"

namespace hall::sandbox {
namespace {

using namespace slots;

// By symbol: the plain symbols 1 to 8 ever more often, the wild seldom, the five elements now and then.
constexpr int kWeights[] = {3, 4, 5, 6, 7, 8, 9, 10, 2, 2, 2, 2, 2, 2};
// An element's run pays these multiples of the bet per line for 3, 4 and 5.
constexpr int kElementPays[] = {8, 25, 80};
// A bonus step pays the bet per line times these: three that earn an all-same play, three equal, else.
constexpr int kStepAllSame = 60, kStepSame = 15, kStepPlain = 2;

int64_t RunPay(const EdgeRun& run, int64_t bet) {
  const auto count = static_cast<size_t>(run.count - 1);
  if (ElementOf(run.symbol) >= 0) return bet * kElementPays[count - 2];
  return bet * StandardPays()[static_cast<size_t>(run.symbol - 1)][count];
}

std::optional<PushedBonus> Bonus(const std::vector<int>& result, int64_t bet, Random& chance,
                                 const std::vector<std::vector<int>>& laid) {
  if (!JoinsBonus(ElementCounts(result))) return std::nullopt;
  auto bonus = std::make_shared<pb::FsSpecialSpinAllResultS2C>();
  int64_t total = 0;
  for (int k = 0; k < kElements; ++k) {
    std::vector<int> symbols = k < std::ssize(laid) ? laid[static_cast<size_t>(k)] : std::vector<int>{};
    while (std::ssize(symbols) < kBonusColumns) symbols.push_back(chance.Range(1, 9));
    pb::FsSpecilSpinS2C& step = *bonus->add_iallresult();
    step.set_type(ElementSymbol(k));
    for (const int symbol : symbols) step.add_iresult(symbol);
    const int same = AllTheSame(std::span(symbols).first(kBonusColumns));
    const int times = EarnsAllSame(step.type(), same) ? kStepAllSame : same > 0 ? kStepSame : kStepPlain;
    step.set_iwinmoney(bet * times);
    total += step.iwinmoney();
  }
  return PushedBonus{.id = MsgID::MSGID_SLOTO_FS_SPECIAL_SPIN_RES, .message = bonus, .win = total};
}

}  // namespace

MachineRules FiveElementsRules() {
  MachineRules rules;
  rules.roomType = "SLOTO_FSZ";
  rules.lanes = kFiveElementsLines;
  rules.symbols = kLastElement;
  rules.specials = {.wild = kFiveElementsWild, .scatter = -1, .jackpot = -1};
  rules.weights.assign(5, std::vector<int>(std::begin(kWeights), std::end(kWeights)));
  rules.ownReels = [](const std::vector<int>& result, int64_t bet, bool, Random&) {
    SlotPay pay;
    for (const EdgeRun& run : EdgeRuns(result, NineLinesB(), kFiveElementsLines, FiveElementsEdges()))
      pay.lineWin += RunPay(run, bet);
    return pay;
  };
  rules.pushedBonus = Bonus;
  return rules;
}

}  // namespace hall::sandbox
