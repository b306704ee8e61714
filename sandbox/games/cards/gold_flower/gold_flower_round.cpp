/*
 * Plays one game over five seats: the constructor takes the antes, each action is checked in full
 * before it changes anything, and those that end a turn go through Advance, which moves the turn
 * on or names the winner. Money moves only in this object's own copy, so the caller has to take
 * each step's paid amount from the real balances. Once winner_ is set, further actions are refused
 * and Results has its figures.
 */
#include "sandbox/games/cards/gold_flower/gold_flower_round.h"

#include <algorithm>

namespace hall::sandbox {

namespace {

constexpr int64_t kChip = 1000;

}  // namespace

GoldFlowerRound::GoldFlowerRound(int64_t cellScore, int banker,
                                 const std::array<std::optional<int64_t>, kSeats>& money,
                                 const std::vector<GoldFlowerHand>& hands)
    : cellScore_(cellScore), currentTimes_(cellScore), banker_(banker), turn_(banker) {
  for (int s = 0; s < kSeats; ++s) {
    if (!money[s]) continue;
    Seat& seat = seats_[s];
    seat.playing = true;
    seat.money = *money[s];
    if (s < static_cast<int>(hands.size())) seat.hand = hands[s];
    // A seat that holds less than the ante pays all it has, so its money stops at zero.
    Pay(s, std::min(seat.money, cellScore_ * kChip));
  }
}

int GoldFlowerRound::left() const {
  return static_cast<int>(std::ranges::count_if(seats_, [](const Seat& seat) { return seat.in(); }));
}

int64_t GoldFlowerRound::FollowCost(int seat) const {
  // At a multiple of 5, a seat that has not looked pays 5000 and one that has pays 10000.
  return currentTimes_ * kChip * (seats_[seat].looked ? 2 : 1);
}

int GoldFlowerRound::NextIn(int from) const {
  for (int step = 1; step <= kSeats; ++step) {
    const int s = (from + step) % kSeats;
    if (seats_[s].in()) return s;
  }
  return from;
}

void GoldFlowerRound::Pay(int seat, int64_t amount) {
  seats_[seat].money -= amount;
  seats_[seat].staked += amount;
  pot_ += amount;
}

GoldFlowerRound::Step GoldFlowerRound::Advance(Step step) {
  if (left() <= 1) {
    winner_ = static_cast<int>(std::ranges::find_if(seats_, [](const Seat& seat) { return seat.in(); }) -
                               seats_.begin());
    if (winner_ >= kSeats) winner_ = turn_;
    seats_[winner_].money += pot_;
    step.next = -1;
    step.round = round_;
    return step;
  }
  const int next = NextIn(turn_);
  for (int s = turn_ + 1;; ++s) {
    // Passing the banker's seat starts a new round even if the banker is out: with banker 2, a
    // turn going from 1 to 3 adds one. Counting before the break makes landing on the banker count
    // too.
    if (s % kSeats == banker_) ++round_;
    if (s % kSeats == next) break;
  }
  turn_ = next;
  step.next = next;
  step.round = round_;
  return step;
}

std::optional<GoldFlowerRound::Step> GoldFlowerRound::AddScore(int seat, int64_t score, int tag) {
  if (over() || seat != turn_ || !seats_[seat].in() || score <= 0 || score > seats_[seat].money) return {};
  Seat& own = seats_[seat];
  // Stakes are compared as if nobody had looked: 10000 from a seat that has looked is a unit of
  // 5000, which as a raise sets the multiple to 5.
  const int64_t unit = own.looked ? score / 2 : score;
  if (tag == 2) {
    if (score != FollowCost(seat)) return {};
  } else if (tag == 1) {
    if (unit % kChip != 0 || unit / kChip <= currentTimes_) return {};
    currentTimes_ = unit / kChip;
  } else if (tag == 3) {
    if (left() != 2 || own.allIn) return {};
    // The second all in has to match the first in units, so 5000 from an unlooked seat is answered
    // by 10000 from a looked one.
    if (allInStake_ != 0 && unit != allInStake_) return {};
    if (allInStake_ == 0) allInStake_ = unit;
  } else {
    return {};
  }
  Pay(seat, score);
  Step step{.seat = seat, .paid = score};
  if (tag == 3) {
    own.allIn = true;
    const int other = NextIn(seat);
    if (seats_[other].allIn) {
      // Both went all in: the hands decide, and a tie goes against the one who answered.
      step.other = other;
      step.lost = GoldFlowerWins(own.hand, seats_[other].hand) ? other : seat;
      seats_[step.lost].lost = true;
    }
  }
  return Advance(step);
}

std::optional<GoldFlowerRound::Step> GoldFlowerRound::Look(int seat) {
  // Looking is allowed off the turn and does not move it; from then on the seat's follow costs
  // double.
  if (over() || !seats_[seat].in() || seats_[seat].looked) return {};
  seats_[seat].looked = true;
  return Step{.seat = seat, .next = turn_, .round = round_};
}

std::optional<GoldFlowerRound::Step> GoldFlowerRound::GiveUp(int seat) {
  if (over() || !seats_[seat].in()) return {};
  seats_[seat].gaveUp = true;
  const Step step{.seat = seat, .next = turn_, .round = round_};
  // Off the turn the seat just drops out and the current player keeps the turn, unless only one
  // seat is left and the game ends.
  if (seat == turn_ || left() <= 1) return Advance(step);
  return step;
}

std::optional<GoldFlowerRound::Step> GoldFlowerRound::Compare(int seat, int other, bool forced) {
  if (over() || seat != turn_ || !seats_[seat].in()) return {};
  int64_t cost = 0;
  if (forced) {
    // A forced comparison costs nothing and ignores the `other` passed in.
    other = NextIn(seat);
  } else {
    if (round_ < 3 || other < 0 || other >= kSeats || other == seat || !seats_[other].in()) return {};
    cost = FollowCost(seat);
    if (cost > seats_[seat].money) return {};
  }
  Pay(seat, cost);
  Step step{.seat = seat, .paid = cost, .other = other};
  step.lost = GoldFlowerWins(seats_[seat].hand, seats_[other].hand) ? other : seat;
  seats_[step.lost].lost = true;
  // One who compares by force and wins goes on comparing with the next, until one of them is left.
  if (forced && step.lost != seat && left() > 1) {
    step.next = seat;
    step.round = round_;
    return step;
  }
  return Advance(step);
}

std::array<int64_t, GoldFlowerRound::kSeats> GoldFlowerRound::Results() const {
  std::array<int64_t, kSeats> results{};
  if (!over()) return results;
  for (int s = 0; s < kSeats; ++s) {
    if (!seats_[s].playing) continue;
    // With three stakes of 3000 the winner gets 9000 - 3000 = 6000 and the others -3000 each, so
    // the results add up to zero.
    results[s] = s == winner_ ? pot_ - seats_[s].staked : -seats_[s].staked;
  }
  return results;
}

}  // namespace hall::sandbox
