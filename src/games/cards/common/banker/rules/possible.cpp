/*
 * Checks what a message names against the pack and the table's layout, and returns the first
 * misfit in words, or an empty string when there is none. Results and snapshots both go through
 * InHands, which runs the card check on each hand and adds the entry's index; only a snapshot may
 * hold backs.
 */
#include "games/cards/common/banker/rules/possible.h"

#include <algorithm>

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
  // A withdrawal passes before its bets are looked at, so the area and amount rules do not apply
  // to it.
  if (reply.Withdrawal()) return {};
  for (const Bet& bet : reply.bets) {
    if (!layout.IsArea(bet.area)) return fmt::format("a bet on area {}", bet.area);
    if (bet.amount <= 0) return fmt::format("a bet of {} on area {}", bet.amount, bet.area);
  }
  return {};
}

namespace {

std::string InHands(const std::vector<Hand>& hands, bool backs) {
  for (size_t entry = 0; entry < hands.size(); ++entry) {
    const std::string card = Impossible(hands[entry].cards, backs);
    if (!card.empty()) return fmt::format("{} in entry {}", card, entry);
  }
  return {};
}

}  // namespace

// Every round deals its hands, and its result shows them: one that names no card at all ends no round.
std::string Impossible(const RoundResult& result) {
  const bool dealt = std::ranges::any_of(result.hands, [](const Hand& hand) { return !hand.cards.empty(); });
  if (!dealt) return "no card of any hand";
  return InHands(result.hands, false);
}

std::string Impossible(const RoomData& room) { return InHands(room.hands, true); }

std::string ImpossibleSeat(int seat, const BankerLayout& layout) {
  // A negative bankerSeat means no banker's seat; without the first test a seat of -1 could match
  // it.
  if (layout.bankerSeat >= 0 && seat == layout.bankerSeat) return {};
  if (seat >= layout.firstSeat && seat <= layout.lastSeat) return {};
  return fmt::format("seat {}", seat);
}

}  // namespace hall::banker
