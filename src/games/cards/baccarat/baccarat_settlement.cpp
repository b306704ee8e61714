/*
 * Works out a finished hand's settlement from the result codes and the reported wins, as plain
 * data for others to act on. PayoutCannotBe screens a payout, SettlementSteps and LosingAreas sort
 * the chips' movements, and SeatGainOf sums one seat's gain. The functions share no state, and a
 * result code is also the number of the area that it makes win.
 */
#include "games/cards/baccarat/baccarat_settlement.h"

#include <algorithm>

namespace hall::baccarat {

const char* PayoutCannotBe(std::span<const Win> wins, std::optional<int64_t> ownTotal) {
  // The first problem found is returned, wins before the own total; a win of exactly 0 passes.
  for (const Win& win : wins) {
    if (win.area < kBanker || win.area > kPlayerPair) return "a win on an area that the table has not";
    if (win.amount < 0) return "a win of less than nothing";
  }
  if (!ownTotal) return "no own total";
  if (*ownTotal < 0) return "an own total below nothing";
  return nullptr;
}

int CopiesPerChip(int area) {
  switch (area) {
    case kBanker:
    case kPlayer: return 1;
    case kTie: return 11;
    case kBankerPair:
    case kPlayerPair: return 8;
    default: return 0;
  }
}

std::vector<SettleStep> SettlementSteps(std::span<const int> results, std::span<const Win> wins) {
  std::vector<SettleStep> steps;
  for (const int result : results) {
    if (result == kTie) {
      steps.push_back({.kind = SettleStep::ReturnTie, .area = kBanker});
      steps.push_back({.kind = SettleStep::ReturnTie, .area = kPlayer});
    }
    // Results 1 and 4 give Copy 1, CrowdLeaves 1 and the payouts on 1, then the same for area 4.
    steps.push_back({.kind = SettleStep::Copy, .area = result});
    steps.push_back({.kind = SettleStep::CrowdLeaves, .area = result});
    for (const Win& win : wins) {
      if (win.amount > 0 && win.area == result)
        steps.push_back({.kind = SettleStep::Payout, .area = result, .win = win});
    }
  }
  return steps;
}

std::vector<int> LosingAreas(std::span<const int> areasWithChips, std::span<const int> results) {
  std::vector<int> losing;
  for (const int area : areasWithChips) {
    // Input order is kept, and an area listed twice comes out twice.
    if (std::ranges::find(results, area) == results.end()) losing.push_back(area);
  }
  return losing;
}

SeatGain SeatGainOf(int player, std::span<const Win> wins, std::span<const int> results,
                    const Stakes* stakes) {
  SeatGain gain;
  // A player id of 0 or less stands for no one and gains nothing.
  if (player <= 0) return gain;
  int64_t most = 0;
  for (const Win& win : wins) {
    if (win.player != player || win.amount <= 0) continue;
    // The strict comparison keeps the first of equal wins. Wins of 2000 on area 1 and 11000 on
    // area 4 give area 4, won 13000 and pairWon 11000.
    if (win.amount > most) {
      most = win.amount;
      gain.area = win.area;
    }
    gain.won += win.amount;
    if (win.area == kBankerPair || win.area == kPlayerPair) gain.pairWon += win.amount;
  }
  gain.chips = gain.won;
  // A tie gives the banker and player stakes back, which the payouts leave out.
  if (stakes && std::ranges::find(results, kTie) != results.end())
    gain.chips += stakes->Of(kBanker) + stakes->Of(kPlayer);
  return gain;
}

}  // namespace hall::baccarat
