// What a baccarat table does with a hand's result, without a scene: the order of the settlement's flights
// by the result's codes, the payout copies each chip of a winning area gets, the areas that lose, and what
// each seat gains. Areas are 1 the banker, 2 the player, 3 a tie, 4 the banker's pair, 5 the player's pair;
// amounts are in thousandths of a chip.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace hall::baccarat {

inline constexpr int kBanker = 1, kPlayer = 2, kTie = 3, kBankerPair = 4, kPlayerPair = 5;

// A winner's payout on one area, as the server reports it.
struct Win {
  int player = 0;
  int area = 0;
  int64_t amount = 0;
};

// A bettor's stakes of the hand, by area (index 0 unused).
struct Stakes {
  int64_t on[6] = {};
  int64_t Of(int area) const { return area >= 1 && area <= 5 ? on[area] : 0; }
};

// Why a payout cannot be, or null where it can: a win on an area that the table has not, or of less than
// nothing, or the own total missing or below nothing.
const char* PayoutCannotBe(std::span<const Win> wins, std::optional<int64_t> ownTotal);

// How many chips join each chip of a winning area to show its payout; not the amount paid.
int CopiesPerChip(int area);

// One step of the settlement's flights, in the order they start.
struct SettleStep {
  enum Kind { ReturnTie, Copy, CrowdLeaves, Payout } kind;
  int area = 0;
  Win win;  // the payout, for `Payout`
};
// For each result code in order: a tie first sends the banker's and the player's chips home, then the
// area's chips get their copies, the crowd's chips leave, and each winner's chips fly to him.
std::vector<SettleStep> SettlementSteps(std::span<const int> results, std::span<const Win> wins);

// The areas with chips that the result does not name: their chips go to the dealer.
std::vector<int> LosingAreas(std::span<const int> areasWithChips, std::span<const int> results);

struct SeatGain {
  int64_t won = 0;      // the payouts, which the seat's floating text shows
  int64_t pairWon = 0;  // of them on the pairs, which light the pair effect
  int64_t chips =
      0;         // what the seat's chips grow by: the payouts and, on a tie, the banker and player stakes
  int area = 0;  // the area that paid the most, the first of equals; 0 where none paid
};
SeatGain SeatGainOf(int player, std::span<const Win> wins, std::span<const int> results,
                    const Stakes* stakes);

}  // namespace hall::baccarat
