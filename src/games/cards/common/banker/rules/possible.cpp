#include "games/cards/common/banker/rules/possible.h"

#include <fmt/format.h>

#include "games/cards/common/deck.h"

namespace hall::banker {

std::string Impossible(std::span<const int> cards, bool backs) {
  for (const int card : cards) {
    if (!InPack(card) && !(backs && card == 0)) return fmt::format("the card {}", card);
  }
  return {};
}

std::string Impossible(const BetReply& reply, const BankerLayout& layout) {
  if (reply.Withdrawal()) return {};
  for (const Bet& bet : reply.bets) {
    if (!layout.IsArea(bet.area)) return fmt::format("a bet on area {}", bet.area);
    if (bet.amount <= 0) return fmt::format("a bet of {} on area {}", bet.amount, bet.area);
  }
  return {};
}

std::string Impossible(const RoundResult& result) {
  for (size_t entry = 0; entry < result.hands.size(); ++entry) {
    const std::string card = Impossible(result.hands[entry].cards, false);
    if (!card.empty()) return fmt::format("{} in entry {}", card, entry);
  }
  return {};
}

std::string ImpossibleSeat(int seat, const BankerLayout& layout) {
  if (layout.bankerSeat >= 0 && seat == layout.bankerSeat) return {};
  if (seat >= layout.firstSeat && seat <= layout.lastSeat) return {};
  return fmt::format("seat {}", seat);
}

}  // namespace hall::banker
