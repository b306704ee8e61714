/*
 * Turns a three-card hand into an array that plain element-by-element comparison can rank, and
 * deals hands from cards numbered 1 to 52. The type leads the array, so ranks matter only between
 * hands of one type.
 */
#include "sandbox/games/cards/gold_flower/gold_flower_hands.h"

#include <algorithm>

#include "games/cards/gold_flower/rules.h"

namespace hall::sandbox {

namespace {

int Rank(int card) {
  const int value = gold_flower::CardValue(card);
  // Values 1 and 0 move to the top as 14 and 13, so a descending sort puts the ace first.
  return value == 1 ? 14 : value == 0 ? 13 : value;
}

}  // namespace

std::array<int, 4> GoldFlowerStrength(std::span<const int> hand) {
  using gold_flower::HandType;
  std::array<int, 3> ranks = {Rank(hand[0]), Rank(hand[1]), Rank(hand[2])};
  std::ranges::sort(ranks, std::greater<>());
  const HandType type = gold_flower::HandTypeOf(hand);
  if (type == HandType::Pair) {
    // The pair first, then the odd card.
    const int pair = ranks[1];
    // After the sort the middle card always belongs to the pair: 9, 9, 4 gives 9 then 4, and 9, 4,
    // 4 gives 4 then 9.
    const int odd = ranks[0] == pair ? ranks[2] : ranks[0];
    return {static_cast<int>(type), pair, odd, 0};
  }
  // The ace counts as 1 here, so 3, 2, 1 ranks below the straight 4, 3, 2.
  if ((type == HandType::Straight || type == HandType::StraightFlush) && ranks == std::array{14, 3, 2})
    return {static_cast<int>(type), 3, 2, 1};
  return {static_cast<int>(type), ranks[0], ranks[1], ranks[2]};
}

bool GoldFlowerWins(std::span<const int> asker, std::span<const int> other) {
  return GoldFlowerStrength(asker) > GoldFlowerStrength(other);
}

std::vector<GoldFlowerHand> DealGoldFlower(Random& chance, int seats,
                                           std::span<const std::vector<int>> stacked) {
  std::vector<bool> taken(53, false);
  for (const auto& hand : stacked) {
    for (const int card : hand) {
      if (card >= 1 && card <= 52) taken[card] = true;
    }
  }
  std::vector<int> rest;
  for (int card = 1; card <= 52; ++card) {
    if (!taken[card]) rest.push_back(card);
  }
  chance.Shuffle(rest);
  std::vector<GoldFlowerHand> hands(seats);
  for (int seat = 0; seat < seats; ++seat) {
    // Only a hand of exactly three cards is dealt as given; any other seat draws from the shuffled
    // rest.
    const bool given = seat < static_cast<int>(stacked.size()) && stacked[seat].size() == 3;
    for (int i = 0; i < 3; ++i) {
      if (given) {
        hands[seat][i] = stacked[seat][i];
      } else {
        hands[seat][i] = rest.back();
        rest.pop_back();
      }
    }
  }
  return hands;
}

}  // namespace hall::sandbox
