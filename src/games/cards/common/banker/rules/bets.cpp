/*
 * Keeps the stakes a player has confirmed in a round and judges whether one more chip or a repeat
 * of an earlier round still fits. Both checks stop at the first refusal, so the order of their
 * tests decides which reason is told. They only read the bets; what Add has recorded feeds the
 * multiple and the area limit.
 */
#include "games/cards/common/banker/rules/bets.h"

#include <algorithm>
#include <numeric>

namespace hall::banker {

void OwnBets::Add(int area, int64_t amount) {
  auto found = std::ranges::find(areas_, area, &std::pair<int, std::vector<int64_t>>::first);
  if (found == areas_.end()) found = areas_.insert(areas_.end(), {area, {}});
  found->second.push_back(amount);
}

int64_t OwnBets::On(int area) const {
  const auto found = std::ranges::find(areas_, area, &std::pair<int, std::vector<int64_t>>::first);
  if (found == areas_.end()) return 0;
  return std::accumulate(found->second.begin(), found->second.end(), int64_t{0});
}

int64_t OwnBets::Total() const {
  int64_t total = 0;
  for (const auto& [area, amounts] : areas_) total += On(area);
  return total;
}

bool OverAreaLimit(const OwnBets& bets, const BetLimits& limits, int area, int64_t amount) {
  return amount + bets.On(area) > limits.areaLimit;
}

bool OverMultiple(const OwnBets& bets, const BetLimits& limits, int64_t amount) {
  if (limits.multiple <= 0) return false;
  const int64_t staked = bets.Total();
  // The chips held are already short of the confirmed bets, so adding the stakes back gives the
  // chips before the round. With 9,800 left, 200 staked and a multiple of 10 the bound is 1,000:
  // 799 more passes, 800 is refused.
  return amount + staked >= (limits.chips + staked) / limits.multiple;
}

std::optional<Refusal> CheckBet(bool open, const OwnBets& bets, const BetLimits& limits, int area,
                                int64_t amount) {
  if (!open) return Refusal::Closed;
  if (amount > limits.chips) return Refusal::TooPoor;
  if (OverMultiple(bets, limits, amount)) return Refusal::OverMultiple;
  if (OverAreaLimit(bets, limits, area, amount)) return Refusal::OverLimit;
  return std::nullopt;
}

std::optional<Refusal> CheckRepeat(bool open, const OwnBets& last, const OwnBets& bets,
                                   const BetLimits& limits) {
  if (!open) return Refusal::Closed;
  if (last.empty()) return Refusal::NothingToRepeat;
  const int64_t total = last.Total();
  if (limits.chips < total) return Refusal::TooPoor;
  if (OverMultiple(bets, limits, total)) return Refusal::OverMultiple;
  return std::nullopt;
}

}  // namespace hall::banker
