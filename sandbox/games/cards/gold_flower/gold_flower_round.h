// One game of the sandbox's three-card table, without the wire: who sits in, whose turn it is, the betting
// round, the stake to follow, the pot, and what every action does to them. Amounts are thousandths of a
// chip except the cell score and the current multiple, which are whole chips, as on the wire. A refused
// action changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "sandbox/games/cards/gold_flower/gold_flower_hands.h"

namespace hall::sandbox {

class GoldFlowerRound {
 public:
  static constexpr int kSeats = 5;

  struct Seat {
    bool playing = false;  // dealt into this game
    bool looked = false;
    bool gaveUp = false;
    bool lost = false;  // lost a comparison
    bool allIn = false;
    int64_t money = 0;   // what the seat holds, stakes taken
    int64_t staked = 0;  // what it put into the pot
    GoldFlowerHand hand{};

    bool in() const { return playing && !gaveUp && !lost; }
  };

  // What an action did: who paid how much, whom a comparison put out, who acts next and in which round.
  struct Step {
    int seat = -1;
    int64_t paid = 0;
    int lost = -1;   // a comparison's loser
    int other = -1;  // a comparison's other seat
    int next = -1;   // -1 once the game is over
    int round = 1;
  };

  // `money` by seat, nullopt for an empty seat; the cell score in whole chips. Every seat present pays it.
  GoldFlowerRound(int64_t cellScore, int banker, const std::array<std::optional<int64_t>, kSeats>& money,
                  const std::vector<GoldFlowerHand>& hands);

  // wAddTag 1 raise, 2 follow, 3 all in.
  std::optional<Step> AddScore(int seat, int64_t score, int tag);
  std::optional<Step> Look(int seat);
  // A give-up on the seat's turn, or of a player who left at any time.
  std::optional<Step> GiveUp(int seat);
  // A chosen comparison with `other`, or, forced, with the next seat still in; a forced one that wins keeps
  // the turn.
  std::optional<Step> Compare(int seat, int other, bool forced);

  bool over() const { return winner_ >= 0; }
  int winner() const { return winner_; }
  // What each seat won or lost this game, in thousandths; zero for those not dealt in.
  std::array<int64_t, kSeats> Results() const;

  const Seat& seat(int s) const { return seats_[s]; }
  int banker() const { return banker_; }
  int turn() const { return turn_; }
  int round() const { return round_; }
  int64_t cellScore() const { return cellScore_; }
  int64_t currentTimes() const { return currentTimes_; }
  int64_t pot() const { return pot_; }
  // The first all in of the game, at the stake of one who has not looked; 0 before any.
  int64_t allInStake() const { return allInStake_; }
  int left() const;
  // What the seat pays to follow, and to compare.
  int64_t FollowCost(int seat) const;

 private:
  int NextIn(int from) const;
  void Pay(int seat, int64_t amount);
  // Moves the turn on; ends the game once one seat is left.
  Step Advance(Step step);

  int64_t cellScore_;
  int64_t currentTimes_;
  int banker_;
  int turn_;
  int round_ = 1;
  int64_t pot_ = 0;
  int64_t allInStake_ = 0;  // the first all in, counted at the stake of one who has not looked
  int winner_ = -1;
  std::array<Seat, kSeats> seats_{};
};

}  // namespace hall::sandbox
