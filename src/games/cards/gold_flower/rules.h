// The three-card game's rules on the client's side, as plain functions: a card's value and suit, the hand
// type that picks the seat's picture, the order in which a hand is shown, and every amount the action bar
// sends or animates. A card is 1 to 52, thirteen to a suit; its value is the id mod 13 (1 the ace, 0 the
// king). Stakes and balances are thousandths of a shown chip; the cell score and the current multiple are
// whole shown chips. Every amount is worked out in 64 bits and checked against what the wire's 32-bit
// `lScore` carries before it is offered.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hall::gold_flower {

inline constexpr int kSeats = 5;
inline constexpr int64_t kChipsScale = 1000;
// The largest stake the wire carries, in thousandths.
inline constexpr int64_t kWireMax = INT32_MAX;

// Whether `card` is one of the pack's 52 ids: a server may send any number.
constexpr bool IsCard(int card) { return card >= 1 && card <= 52; }
constexpr int CardValue(int card) { return card % 13; }
// 0 to 3: the block of thirteen ids the card falls in.
constexpr int CardSuit(int card) { return (card - 1) / 13; }

// The numbers are those of the hand pictures, "Art/card_type_N.png".
enum class HandType { HighCard = 0, Pair = 1, Straight = 2, Flush = 3, StraightFlush = 4, ThreeOfAKind = 5 };

// The hand type of three cards (any order). Queen-king-ace of one suit is a straight flush, king-ace-two a
// flush when of one suit and a high card otherwise.
HandType HandTypeOf(std::span<const int> cards);

// The cards as the seat shows them: highest rank first (ace, king, queen ... two); of equal values the
// higher id first.
std::vector<int> DisplayOrder(std::span<const int> cards);

// Where a seat sits on screen: the own seat at 0, the others in seat order after it.
constexpr int ScreenPosition(int seat, int own) { return ((seat - own) % kSeats + kSeats) % kSeats; }

constexpr bool FitsWire(int64_t amount) { return amount >= 0 && amount <= kWireMax; }

// The raise of chip `chip` (0 to 3): the cell score times 2, 5, 10 or 20, doubled once looked.
inline constexpr int kChipTimes[4] = {2, 5, 10, 20};
constexpr int64_t ChipShown(int chip, int64_t bottomBet, bool looked) {
  return bottomBet * kChipTimes[chip] * (looked ? 2 : 1);
}
constexpr int64_t RaiseAmount(int chip, int64_t bottomBet, bool looked) {
  return ChipShown(chip, bottomBet, looked) * kChipsScale;
}
// A follow, and a chosen comparison, cost the current multiple, doubled once looked.
constexpr int64_t FollowAmount(int64_t currentTimes, bool looked) {
  return currentTimes * (looked ? 2 : 1) * kChipsScale;
}
// Chip 3 and a chosen comparison need the own chips (thousandths) to cover the amount in shown chips.
constexpr bool Affords(int64_t ownMoney, int64_t amount) {
  return ownMoney / kChipsScale >= amount / kChipsScale;
}
// A turn compares by force when the own chips no longer cover the largest raise.
constexpr bool MustCompare(int64_t ownMoney, int64_t bottomBet, bool looked) {
  return ownMoney / kChipsScale < ChipShown(3, bottomBet, looked);
}

struct SeatStake {
  int64_t money = 0;  // thousandths
  bool looked = false;
};
// The all in: the smallest of the players still in, each counted at the stake of one who has not looked,
// or the all in another player announced (already so counted); doubled for an own player who has looked.
// Capped at what the wire carries.
int64_t AllInAmount(std::span<const SeatStake> inGame, int64_t announced, bool ownLooked);
// Another player's all in, counted at the stake of one who has not looked.
constexpr int64_t AnnouncedAllIn(int64_t score, bool adderLooked) { return adderLooked ? score / 2 : score; }

// How many raise chips, from the first, a stake locks: 4, 3, 2 or 1 as it reaches the fourth ... first chip;
// below the first it keeps `current`. The lock only grows within a game.
int LockCount(int64_t score, bool adderLooked, bool ownLooked, int64_t bottomBet, int current);

// The chips that fly for a stake (thousandths): greedy by 20, 10, 5 and 2 units, the rest in single chips; a
// unit is one chip up to 21 chips, else the cell score. At most ten chips of the highest kind.
struct FlyingChip {
  std::string kind;   // "20", "10", "5", "2" or "1": the picture "Art/ui_chip_bet_<kind>.png"
  int64_t label = 0;  // what the chip reads
  bool operator==(const FlyingChip&) const = default;
};
std::vector<FlyingChip> ChipFlight(int64_t score, int64_t bottomBet);

}  // namespace hall::gold_flower
