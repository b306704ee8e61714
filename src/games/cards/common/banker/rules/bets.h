// What a banker table refuses before it asks its server: a bet or a repeat that the player's chips, the
// room's multiple or an area's limit cannot allow. Amounts are in thousandths of a chip. The server decides
// in the end; these only spare the player a request that must fail.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace hall::banker {

// The player's confirmed bets of a round, by area, one amount per chip; areas keep the order in which they
// were first bet on, which is the order of a repeat.
class OwnBets {
 public:
  void Add(int area, int64_t amount);
  void Clear() { areas_.clear(); }
  bool empty() const { return areas_.empty(); }
  int64_t On(int area) const;
  int64_t Total() const;
  const std::vector<std::pair<int, std::vector<int64_t>>>& areas() const { return areas_; }

 private:
  std::vector<std::pair<int, std::vector<int64_t>>> areas_;
};

// What the player holds and what the room allows.
struct BetLimits {
  int64_t chips = 0;      // the player's chips now, this round's confirmed bets already taken
  int64_t areaLimit = 0;  // of the own confirmed bets on one area
  int multiple = 0;       // the round's own bets stay below the chips before it divided by this; 0 unknown
};

enum class Refusal { Closed, TooPoor, OverMultiple, OverLimit, NothingToRepeat };

// Whether `amount` on one area would pass the area limit.
bool OverAreaLimit(const OwnBets& bets, const BetLimits& limits, int area, int64_t amount);
// Whether `amount` more would bring the round's own bets to the room's multiple. A multiple that the room
// has not told (0 or less) refuses nothing.
bool OverMultiple(const OwnBets& bets, const BetLimits& limits, int64_t amount);

// A single chip of `amount` on `area`: the first refusal in the order the table tells them, or none.
std::optional<Refusal> CheckBet(bool open, const OwnBets& bets, const BetLimits& limits, int area,
                                int64_t amount);
// A repeat of `last`: refused whole or sent whole; the area limits are the server's to judge.
std::optional<Refusal> CheckRepeat(bool open, const OwnBets& last, const OwnBets& bets,
                                   const BetLimits& limits);

}  // namespace hall::banker
