/*
 * Turns card ids into values, sums a hand with its aces as high as they fit, and decides how a
 * hand ends against the banker's. No state is kept: ids pass through BlackjackCardOf and PointsOf
 * into PointsOfValues, which also takes values that a caller has already read.
 */
#include "games/cards/blackjack/rules.h"

#include <vector>

namespace hall {
namespace {

constexpr int kSuitSize = 13, kDeckSize = 52;
constexpr int kAce = 11, kTen = 10, kSoftening = 10;
constexpr int kLastCommonRank = 9;

}  // namespace

BlackjackCard BlackjackCardOf(int cardId) {
  if (cardId < 1 || cardId > kDeckSize) return {};
  const int rank = (cardId - 1) % kSuitSize + 1;
  if (rank == 1) return {BLACK_POKER_TYPE::BLACK_A, kAce, 1};
  if (rank <= kLastCommonRank) return {BLACK_POKER_TYPE::BLACK_COMMON, rank, -1};
  return {BLACK_POKER_TYPE::BLACK_TEN, kTen, -1};
}

HandPoints PointsOfValues(std::span<const BlackjackCard> cards) {
  int total = 0, softAces = 0;
  for (const BlackjackCard& card : cards) {
    total += card.realnum;
    if (card.secondreal == 1) ++softAces;
  }
  // Ace, ace and nine sum to 31 with two soft aces; one ace drops to 1, which leaves a total of 21
  // and a low of 11.
  for (; total > kBlackjackPoints && softAces > 0; --softAces) total -= kSoftening;
  return {total, softAces > 0 ? total - kSoftening : 0};
}

HandPoints PointsOf(std::span<const int> cardIds) {
  std::vector<BlackjackCard> cards;
  for (const int id : cardIds) cards.push_back(BlackjackCardOf(id));
  return PointsOfValues(cards);
}

bool IsBlackjack(std::span<const int> cardIds) {
  return cardIds.size() == 2 && PointsOf(cardIds).total == kBlackjackPoints;
}

HandEnd EndOf(int points, int banker, bool blackjack, bool bankerBlackjack) {
  if (bankerBlackjack) return blackjack ? HandEnd::Push : HandEnd::Loss;
  if (blackjack) return HandEnd::Win;
  // A hand of 0 points is not fair, so it loses even to a banker who went over.
  const auto fair = [](int p) { return p >= 1 && p <= kBlackjackPoints; };
  if (fair(points) && fair(banker) && points == banker) return HandEnd::Push;
  if (fair(points) && (banker > kBlackjackPoints || (fair(banker) && points > banker))) return HandEnd::Win;
  return HandEnd::Loss;
}

}  // namespace hall
