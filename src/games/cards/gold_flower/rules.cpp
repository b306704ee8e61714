/*
 * Works out hand types, the order of shown cards and chip amounts in functions that keep no state.
 * The stakes of looked and unlooked players are first brought to one basis, that of a player who
 * has not looked, and doubled again for an own player who has.
 */
#include "games/cards/gold_flower/rules.h"

#include <algorithm>
#include <array>

namespace hall::gold_flower {

namespace {

// Ace high: the ace 14, the king 13, the others their value.
int Rank(int card) {
  const int value = CardValue(card);
  return value == 1 ? 14 : value == 0 ? 13 : value;
}

constexpr int64_t kMaxSingles = 10;

}  // namespace

HandType HandTypeOf(std::span<const int> cards) {
  if (cards.size() != 3) return HandType::HighCard;
  std::array<int, 3> ids = {cards[0], cards[1], cards[2]};
  std::ranges::sort(ids);
  std::array<int, 3> values = {CardValue(ids[0]), CardValue(ids[1]), CardValue(ids[2])};
  if (values[0] == values[1] && values[1] == values[2]) return HandType::ThreeOfAKind;
  std::ranges::sort(values);
  const bool suited = CardSuit(ids[0]) == CardSuit(ids[1]) && CardSuit(ids[1]) == CardSuit(ids[2]);
  // With the king at 0 and the ace at 1, the step-by-one test takes king, ace, two (0, 1, 2) for a
  // run, so that hand needs its own mark. It also misses the runs at the top, which are listed:
  // jack, queen, king sort to 0, 11, 12 and queen, king, ace to 0, 1, 12.
  const bool kingAceTwo = values == std::array{0, 1, 2};
  const bool run = (values[1] == values[0] + 1 && values[2] == values[1] + 1) ||
                   values == std::array{0, 11, 12} || values == std::array{0, 1, 12};
  if (suited && run && !kingAceTwo) return HandType::StraightFlush;
  if (suited) return HandType::Flush;
  if (kingAceTwo) return HandType::HighCard;
  if (run) return HandType::Straight;
  if (values[0] == values[1] || values[1] == values[2]) return HandType::Pair;
  return HandType::HighCard;
}

std::vector<int> DisplayOrder(std::span<const int> cards) {
  std::vector<int> shown(cards.begin(), cards.end());
  std::ranges::sort(shown, [](int a, int b) { return Rank(a) != Rank(b) ? Rank(a) > Rank(b) : a > b; });
  return shown;
}

int64_t AllInAmount(std::span<const SeatStake> inGame, int64_t announced, bool ownLooked) {
  int64_t amount = announced;
  if (amount == 0) {
    bool any = false;
    for (const SeatStake& seat : inGame) {
      // A looked seat with 9000 counts 4500 and an unlooked one with 6000 counts 6000; the
      // smaller, 4500, becomes 9000 if the own player has looked.
      const int64_t stake = seat.looked ? seat.money / 2 : seat.money;
      amount = any ? std::min(amount, stake) : stake;
      any = true;
    }
  }
  amount = std::max<int64_t>(amount, 0);
  // Capped at half the limit before the doubling, so the result stays even and within the wire's
  // range.
  if (ownLooked) amount = std::min(amount, kWireMax / 2) * 2;
  return std::min(amount, kWireMax);
}

int LockCount(int64_t score, bool adderLooked, bool ownLooked, int64_t bottomBet, int current) {
  // With a cell score of 1, 20000 from a looked player counts as 10 chips to an own player who has
  // not looked: that reaches the third chip and locks three.
  int64_t v = adderLooked ? score / 2 : score;
  if (ownLooked) v *= 2;
  v /= kChipsScale;
  const int64_t k = ownLooked ? 2 : 1;
  for (int chip = 3; chip >= 0; --chip) {
    if (v >= kChipTimes[chip] * k * bottomBet) return std::max(current, chip + 1);
  }
  return current;
}

std::vector<FlyingChip> ChipFlight(int64_t score, int64_t bottomBet) {
  // 47000 at a cell score of 3 is cut in units of 3: no chip of 60, one of 30, one of 15, none of
  // 6, then two single chips.
  const int64_t unit = score <= 21000 || bottomBet <= 0 ? 1 : bottomBet;
  int64_t rest = std::max<int64_t>(score, 0) / kChipsScale;
  std::vector<FlyingChip> chips;
  const int64_t q20 = rest / (20 * unit);
  if (q20 >= 11) return std::vector<FlyingChip>(10, {"20", 20 * unit});
  for (const int times : {20, 10, 5, 2}) {
    const int64_t count = rest / (times * unit);
    rest -= count * times * unit;
    chips.insert(chips.end(), count, {std::to_string(times), times * unit});
  }
  // What is left goes as single chips; an odd all in of a high cell score would otherwise send thousands.
  chips.insert(chips.end(), std::min<int64_t>(rest, kMaxSingles), {"1", 1});
  return chips;
}

}  // namespace hall::gold_flower
