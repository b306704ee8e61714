/*
 * Keeps a round's money as plain figures. Confirmed bets and refunds meet in Move, which shifts an
 * amount between the bettor's chips, stakes and area totals; Confirm also records own chips in the
 * round's bets, which CloseRound keeps for a repeat. SettleSeat reads the stakes, so it has to run
 * before Reset clears them. Figures restored from a snapshot bypass Move and leave the chips
 * alone.
 */
#include "games/cards/common/banker/banker_desk.h"

#include <algorithm>

namespace hall::banker {

void BankerDesk::Reset() {
  round_.Clear();
  stakes_.clear();
  // Zeroed rather than cleared, since Slot and At take the list's size as the range of valid
  // areas.
  std::ranges::fill(all_, 0);
  std::ranges::fill(own_, 0);
}

std::optional<int64_t> BankerDesk::SeatChips(int player) const {
  const auto seat = seated_.find(player);
  if (seat == seated_.end()) return std::nullopt;
  return seat->second;
}

int64_t BankerDesk::Mine() const { return SeatChips(me_).value_or(account_); }

void BankerDesk::SetMine(int64_t chips) {
  account_ = chips;
  if (const auto seat = seated_.find(me_); seat != seated_.end()) seat->second = chips;
}

void BankerDesk::Move(const Bet& bet, bool add) {
  // Kept off the range's lowest end, so that its negation holds.
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  const int64_t size = std::clamp(bet.amount, -kMost, kMost);
  const int64_t amount = add ? size : -size;
  // An id of zero or below has no seat or stakes here; its bet changes just the area's total.
  if (bet.player > 0) {
    if (const auto seat = seated_.find(bet.player); seat != seated_.end())
      seat->second = Added(seat->second, -amount);
    stakes_[bet.player] = Added(stakes_[bet.player], amount);
  }
  if (bet.player == me_ && me_ > 0) {
    // A seated player's chips were already changed above, so the account moves only without a
    // seat.
    if (!seated_.contains(me_)) account_ = Added(account_, -amount);
    if (int64_t* own = Slot(own_, bet.area)) *own = Added(*own, amount);
  }
  if (int64_t* total = Slot(all_, bet.area)) *total = Added(*total, amount);
}

int64_t BankerDesk::StakesOf(int player) const {
  const auto stakes = stakes_.find(player);
  return stakes == stakes_.end() ? 0 : stakes->second;
}

void BankerDesk::SettleSeat(int player, int64_t net) {
  // With 1000 chips, a bet of 300 leaves 700; a net win of 200 then gives 700 + 300 + 200 = 1200.
  if (const auto seat = seated_.find(player); seat != seated_.end())
    seat->second = Settled(seat->second, StakesOf(player), net);
}

void BankerDesk::Confirm(const Bet& bet) {
  Move(bet, true);
  if (bet.player == me_ && me_ > 0) round_.Add(bet.area, bet.amount);
}

void BankerDesk::CloseRound() {
  // A round without own bets keeps the earlier ones repeatable.
  if (!round_.empty()) last_ = round_;
  round_.Clear();
}

bool BankerDesk::HasOwnBet() const {
  return std::ranges::any_of(own_, [](int64_t amount) { return amount > 0; });
}

void BankerDesk::ShowOwn(int area, int64_t amount) {
  if (int64_t* own = Slot(own_, area)) *own = amount;
}

void BankerDesk::RestoreOwn(int area, const std::vector<int64_t>& chips) {
  int64_t sum = 0;
  for (const int64_t chip : chips) {
    round_.Add(area, chip);
    sum = Added(sum, chip);
  }
  ShowOwn(area, Added(OwnOn(area), sum));
  // Recorded as stakes so that SettleSeat gives them back.
  if (me_ > 0) stakes_[me_] = Added(stakes_[me_], sum);
}

void BankerDesk::ShowTotal(int area, int64_t amount) {
  if (int64_t* total = Slot(all_, area)) *total = amount;
}

int64_t BankerDesk::At(const std::vector<int64_t>& list, int area) const {
  const int slot = area - firstArea_;
  return slot >= 0 && slot < static_cast<int>(list.size()) ? list[static_cast<size_t>(slot)] : 0;
}

int64_t* BankerDesk::Slot(std::vector<int64_t>& list, int area) {
  // With a first area of 1, area 3 is index 2; areas outside the list give null, and callers skip
  // them.
  const int slot = area - firstArea_;
  return slot >= 0 && slot < static_cast<int>(list.size()) ? &list[static_cast<size_t>(slot)] : nullptr;
}

}  // namespace hall::banker
