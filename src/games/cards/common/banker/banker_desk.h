// The figures of a banker table's round, without a scene: everybody's bets by area, the player's own, the
// seated players' chips and the player's own chips. Every bet and refund changes them through `Move`, and
// only once the server has accepted it; the table's labels show what this holds. Amounts are in thousandths.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "games/cards/common/banker/banker_types.h"
#include "games/cards/common/banker/rules/bets.h"

namespace hall::banker {

class BankerDesk {
 public:
  BankerDesk(int firstArea, int areas) : firstArea_(firstArea), all_(areas), own_(areas) {}

  void SetMe(int player) { me_ = player; }
  int me() const { return me_; }

  // A new round or a snapshot: no bets on the table. The last round's own bets stay for a repeat.
  void Reset();

  // The players in seats (the banker's included) with their chips; a player not listed has no seat.
  void Seat(int player, int64_t chips) { seated_[player] = chips; }
  void Unseat(int player) { seated_.erase(player); }
  bool IsSeated(int player) const { return seated_.contains(player); }
  std::optional<int64_t> SeatChips(int player) const;

  // The player's chips: the seat's when seated, else the account's.
  int64_t Mine() const;
  void SetMine(int64_t chips);

  // One accepted bet (`add`) or refund of one chip: the area's total, and the bettor's seat and own figures.
  void Move(const Bet& bet, bool add);
  // A player's bet confirmed: `Move`, and for the player's own the round's own bets grow.
  void Confirm(const Bet& bet);
  // What a player staked this round, seated or not, as far as the server accepted it.
  int64_t StakesOf(int player) const;
  // A seated player's chips after the round: the stakes come back with the net result.
  void SettleSeat(int player, int64_t net);
  // The player withdrew every own bet of the round.
  void ForgetOwnBets() { round_.Clear(); }

  // The round's result came: the round's own bets, if any, are what a repeat places next.
  void CloseRound();

  int64_t AreaTotal(int area) const { return At(all_, area); }
  int64_t OwnOn(int area) const { return At(own_, area); }
  // Whether the player has a bet shown this round, which keeps him at the table.
  bool HasOwnBet() const;
  const OwnBets& round() const { return round_; }
  const OwnBets& last() const { return last_; }
  // The figures for the checks before a bet.
  BetLimits Limits(int64_t areaLimit, int multiple) const { return {Mine(), areaLimit, multiple}; }
  // The player's own bets as a snapshot tells them, shown but not counted by the checks.
  void ShowOwn(int area, int64_t amount);
  // An own bet that a snapshot tells, as the chips laid for it: shown, counted by the checks and repeated.
  void RestoreOwn(int area, const std::vector<int64_t>& chips);
  // An area's total as a snapshot tells it.
  void ShowTotal(int area, int64_t amount);

 private:
  int64_t At(const std::vector<int64_t>& list, int area) const;
  int64_t* Slot(std::vector<int64_t>& list, int area);

  int firstArea_;
  int me_ = 0;
  int64_t account_ = 0;
  std::map<int, int64_t> seated_;
  std::map<int, int64_t> stakes_;
  std::vector<int64_t> all_, own_;
  OwnBets round_, last_;
};

// A sum of amounts from the server, held at the ends of the range rather than wrapping round.
inline int64_t Added(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// An amount taken away rather than added: the lowest amount has no opposite, and takes the highest.
inline int64_t Negated(int64_t a) {
  return a == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -a;
}

// A seat's chips after a round: its stakes come back with its net result.
inline int64_t Settled(int64_t chips, int64_t stakes, int64_t net) {
  return Added(Added(chips, stakes), net);
}

}  // namespace hall::banker
