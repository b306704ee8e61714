// The fruit machine's rules, apart from any scene: which area each of the 24 lamps pays, the order and the
// runs in which the light visits a round's lamps, the history of results, and the book of the player's bets
// against the balance that the server last reported.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace hall::pb {
class FruitGameStartS2C;
class FruitGetRoomDataS2C;
class FruitGuessS2C;
class FruitHistroyData;
}  // namespace hall::pb

namespace hall::sgju {

inline constexpr int kLamps = 24;
inline constexpr int kAreas = 8;
// Past results kept before a new one is added.
inline constexpr size_t kHistoryKept = 8;
// The number drawn by a guess: 1 to 13, and from 7 up it is big.
inline constexpr int kBigFrom = 7, kDrawnMost = 13;
inline constexpr int kGuessBig = 1, kGuessSmall = 2;

enum PrizeType { kPlain = 0, kLuckyOne = 1, kLuckyRow = 2, kFirstSpecial = 3, kLastSpecial = 11 };

// The area that lamp `lamp` pays, or -1 for the lucky lamps 4, 10, 14 and 22 and for ids off the ring.
int AreaOfLamp(int lamp);
std::span<const int> LampsOfArea(int area);
bool IsLuckyLamp(int lamp);
// What a lamp pays: its area's stake multiplied by this; 0 for the lucky lamps. The big fruit of an area pays
// more than its small twin.
int LampPay(int lamp);
bool IsSpecialPrize(int prizeType);

// What an accepted spin or guess names that cannot be, or none: a spin that lights no lamp, a lamp off the
// ring, a prize type that the machine has not; a number drawn outside 1 to 13.
std::optional<std::string> Impossible(const pb::FruitGameStartS2C& spin);
std::optional<std::string> Impossible(const pb::FruitGuessS2C& guess);
// The same of a start refused with a code: it need light no lamp, but names none off the ring, no prize type
// that the machine has not and no balance below nothing.
std::optional<std::string> ImpossibleRefusal(const pb::FruitGameStartS2C& spin);
// The same of the room's data: a bet step of no chips or below, a limit below nothing, or a past result that
// names a lamp off the ring or a prize type that the machine has not.
std::optional<std::string> Impossible(const pb::FruitGetRoomDataS2C& room);

// The lamps in the order that the light visits them: the ring's ids in ascending order, lamp 22 first and the
// other lamp second for prize type 1, lamp 10 first and the others ascending for prize type 2. Ids off the
// ring are left out; a lucky prize without its lucky lamp, or type 1 without a second lamp, visits only
// what the result holds.
std::vector<int> StopOrder(std::span<const int> result, int prizeType);

// The moves of the stop from the lamp under the head to `lamp`: at least five, so that the last four can slow
// down, and a full turn when the head is already there.
int StopMoves(int headLamp, int lamp);

// The moves of each hop after the stop, one entry for each lamp of `order` after the first. Prize type 1 runs
// lamp 22 on past a full turn (22 + 2 = 24) to the second lamp; type 2 hops round the ring, a full turn
// between equal neighbours; the special sets hop forward only, not at all between equal neighbours. A plain
// result makes no hops.
std::vector<int> HopMoves(std::span<const int> order, int prizeType);
// The wait after the k-th move of a hop, from 0: the light slows as it goes.
float HopWait(int k);

// Whether some area with a stake has one of its lamps among `result`.
bool HitsStake(std::span<const int> result, std::span<const std::pair<int, int64_t>> stakes);

// The history after a round: sorted oldest first, the oldest dropped when 8 or more are kept, and the round
// appended with the number after the last one (1 when there is none).
void AppendRound(std::vector<pb::FruitHistroyData>& history, const pb::FruitGameStartS2C& round);
// The history newest first, as the strip shows it.
void NewestFirst(std::vector<pb::FruitHistroyData>& history);
// The picture of a past result: "Art/special<type>" for a special prize, else "Art/lottery<first lamp>"; none
// for a prize or a lamp that the machine has not.
std::string HistoryIcon(const pb::FruitHistroyData& record);

inline bool IsBig(int drawn) { return drawn >= kBigFrom; }

// The player's stakes, kept from spin to spin until they are cancelled, and the shown balance: the server's
// balance less the chips placed since the last start. Amounts are thousandths of a chip.
class BetBook {
 public:
  enum class Refusal { None, Limit, Chips, NotEnough, NoBet };

  // A chip on `area`, refused above the area's limit or above the shown balance.
  Refusal Place(int area, int64_t chip, int64_t limit);
  // One chip on every area in turn, until one is refused. The number of areas that took one, and why the
  // next did not.
  std::pair<int, Refusal> PlaceOnAll(int64_t chip, std::span<const int64_t> limits);
  // Takes every stake away; the balance gets back what was placed since the last start.
  void Cancel();
  // Whether the stakes may go to the server: the stake is compared with the server's balance.
  Refusal CanStart() const;
  // The server's balance after a round it accepted, or after a guess: the stakes stay, and are the round's.
  void Settle(int64_t serverBalance);
  // A balance from elsewhere (the room's entry, the lobby's short data); what was placed stays placed.
  void SetBalance(int64_t serverBalance);

  int64_t stake() const;
  int64_t shown() const { return balance_ - placed_; }
  int64_t balance() const { return balance_; }
  int64_t on(int area) const;
  // In the order in which the areas first got a chip since the last cancel.
  const std::vector<std::pair<int, int64_t>>& stakes() const { return stakes_; }

 private:
  std::vector<std::pair<int, int64_t>> stakes_;
  int64_t balance_ = 0;
  int64_t placed_ = 0;
};

}  // namespace hall::sgju
