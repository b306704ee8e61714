// Blackjack's card values and hand points, as plain functions that the table, its seats and the sandbox's
// dealer share. A card is 1 to 52, thirteen to a suit: ace, two to nine, then ten, jack, queen and king;
// anything else is a card lying face down.
#pragma once

#include <span>

namespace hall {

enum class BLACK_POKER_TYPE { BLACK_UNKONW, BLACK_A, BLACK_COMMON, BLACK_TEN };

inline constexpr int kBlackjackPoints = 21;

struct BlackjackCard {
  BLACK_POKER_TYPE kind = BLACK_POKER_TYPE::BLACK_UNKONW;
  int realnum = 0;      // what it counts: an ace 11, a face-down card 0
  int secondreal = -1;  // 1 for an ace
};

BlackjackCard BlackjackCardOf(int cardId);

struct HandPoints {
  int total = 0;  // with each ace counting 1 only while 11 would go over 21
  int low = 0;    // the total with its soft ace at 1, or 0 when no ace counts 11
};

// Counts any hand, a seat's or the banker's, from all its cards.
HandPoints PointsOf(std::span<const int> cardIds);
// The same from the cards' values.
HandPoints PointsOfValues(std::span<const BlackjackCard> cards);

// Two cards that make 21.
bool IsBlackjack(std::span<const int> cardIds);

// How a hand of `points` ends against the banker's: a push at equal points of 21 or below, a win over the
// banker's or where he went over, a loss else. A blackjack wins, or pushes against the banker's own, and
// every other hand loses to the banker's blackjack.
enum class HandEnd { Push = 0, Win = 1, Loss = 2 };
HandEnd EndOf(int points, int banker, bool blackjack = false, bool bankerBlackjack = false);

}  // namespace hall
