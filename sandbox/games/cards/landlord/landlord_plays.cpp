/*
 * Reads a set of cards as a play, compares two plays and picks the house players' cards. Cards are
 * first counted by rank and the shape tests work on those counts, so neither suits nor the order
 * of the cards matter. ShapeOf gives the shape, length and deciding rank that Tops compares.
 * HouseChoice uses both to see whether the whole hand can go out at once, and otherwise follows
 * the table or leads from its lowest rank.
 */
#include "sandbox/games/cards/landlord/landlord_plays.h"

#include <algorithm>
#include <array>
#include <optional>

namespace hall::sandbox {
namespace {

constexpr int kLowest = 3, kAce = 14, kTwo = 15, kSmall = 16, kBig = 17;
using Counts = std::array<int, kBig + 1>;

Counts CountsOf(std::span<const int> cards) {
  Counts counts{};
  for (const int card : cards) ++counts[LandlordRank(card)];
  return counts;
}

// The ranks that hold exactly `need` cards, or at least `need` when `atLeast`.
std::vector<int> RanksWith(const Counts& counts, int need, bool atLeast) {
  std::vector<int> ranks;
  for (int rank = kLowest; rank <= kBig; ++rank) {
    if (atLeast ? counts[rank] >= need : counts[rank] == need) ranks.push_back(rank);
  }
  return ranks;
}

// The longest run of ranks up to the ace, each holding at least `each` cards: its top and length.
std::pair<int, int> LongestRun(const Counts& counts, int each) {
  // A tie goes to the later run, so the higher one wins: ranks 3 to 5 and 7 to 9 give top 9,
  // length 3. Twos and jokers lie past the loop and cannot extend a run.
  int bestTop = 0, bestLength = 0, length = 0;
  for (int rank = kLowest; rank <= kAce; ++rank) {
    length = counts[rank] >= each ? length + 1 : 0;
    if (length >= bestLength && length > 0) bestTop = rank, bestLength = length;
  }
  return {bestTop, bestLength};
}

std::optional<Shaped> PlaneOf(const Counts& counts, int size) {
  // Longer runs come first, then higher tops, so the cards are read as the largest plane they
  // allow.
  for (int length = 6; length >= 2; --length) {
    for (int top = kAce; top - length + 1 >= kLowest; --top) {
      bool run = true;
      for (int rank = top - length + 1; rank <= top; ++rank) run = run && counts[rank] >= 3;
      if (!run) continue;
      // Cards outside the run's triples count as kickers, a fourth card of a run's rank included.
      // For 3 3 3 4 4 4 5 6 two cards are left for two triples: PlaneSingles with top 4.
      Counts rest = counts;
      for (int rank = top - length + 1; rank <= top; ++rank) rest[rank] -= 3;
      int left = 0;
      bool pairs = true;
      for (int rank = kLowest; rank <= kBig; ++rank) {
        left += rest[rank];
        pairs = pairs && rest[rank] % 2 == 0;
      }
      if (left == 0 && size == 3 * length) return Shaped{Shape::Plane, length, top};
      if (left == length) return Shaped{Shape::PlaneSingles, length, top};
      if (left == 2 * length && pairs && rest[kSmall] == 0 && rest[kBig] == 0)
        return Shaped{Shape::PlanePairs, length, top};
    }
  }
  return std::nullopt;
}

// Takes `count` cards of `rank` out of the hand.
void Take(std::vector<int>& from, std::vector<int>& into, int rank, int count) {
  for (auto card = from.begin(); card != from.end() && count > 0;) {
    if (LandlordRank(*card) == rank) {
      into.push_back(*card);
      card = from.erase(card);
      --count;
    } else {
      ++card;
    }
  }
}

// The lowest cards apart from the ranks in use, as singles or pairs.
bool AddKickers(std::vector<int>& rest, std::vector<int>& play, int howMany, int each) {
  for (int taken = 0; taken < howMany; ++taken) {
    // Counted again on each pass because the last Take changed the hand. Two singles may therefore
    // come from one pair.
    const Counts counts = CountsOf(rest);
    int chosen = 0;
    for (int rank = kLowest; rank <= (each == 2 ? kTwo : kBig) && chosen == 0; ++rank) {
      if (counts[rank] >= each) chosen = rank;
    }
    if (chosen == 0) return false;
    Take(rest, play, chosen, each);
  }
  return true;
}

std::vector<int> Follow(std::span<const int> hand, const Shaped& table) {
  const Counts counts = CountsOf(hand);
  std::vector<int> rest(hand.begin(), hand.end()), play;
  // `group` answers plays of one rank. Against a 5, a hand of 6 6 9 plays the 9: the exact pass
  // finds it before the second pass would split the sixes.
  auto group = [&](int each, int maxRank) -> std::vector<int> {
    // A card that stands alone first, then one out of a larger set.
    for (int exact = 1; exact >= 0; --exact) {
      for (int rank = table.top + 1; rank <= maxRank; ++rank) {
        if (exact ? counts[rank] == each : counts[rank] >= each) {
          Take(rest, play, rank, each);
          return play;
        }
      }
    }
    return {};
  };
  // `run` moves a window of the table's length up one rank at a time: a straight topped by 7 is
  // answered by 4 to 8, then 5 to 9, and so on up to the ace. A lone triple or four with kickers
  // is a window of 1.
  auto run = [&](int each, int withKickers, int kickerEach) -> std::vector<int> {
    const int length = table.length;
    for (int top = table.top + 1; top <= kAce; ++top) {
      bool whole = true;
      for (int rank = top - length + 1; rank <= top; ++rank) whole = whole && counts[rank] >= each;
      if (!whole) continue;
      // An earlier top may have used up cards before its kickers fell short, so each try starts
      // from the full hand.
      rest.assign(hand.begin(), hand.end());
      play.clear();
      for (int rank = top - length + 1; rank <= top; ++rank) Take(rest, play, rank, each);
      if (withKickers == 0 || AddKickers(rest, play, withKickers, kickerEach)) return play;
    }
    return {};
  };
  switch (table.shape) {
    case Shape::Single: return group(1, kBig);
    case Shape::Pair: return group(2, kTwo);
    case Shape::Triple: return group(3, kTwo);
    case Shape::Bomb: return group(4, kTwo);
    case Shape::TripleOne: return run(3, 1, 1);
    case Shape::Straight: return run(1, 0, 0);
    case Shape::PairRun: return run(2, 0, 0);
    case Shape::Plane: return run(3, 0, 0);
    case Shape::PlaneSingles: return run(3, table.length, 1);
    case Shape::PlanePairs: return run(3, table.length, 2);
    case Shape::FourTwo: return run(4, 2, 1);
    case Shape::FourPairs: return run(4, 2, 2);
    default: return {};
  }
}

}  // namespace

int LandlordRank(int card) {
  // The jokers go first, since 501 % 100 would read as an ace. 201 gives 14, 302 gives 15 and 413
  // gives 13.
  if (card == 501) return kSmall;
  if (card == 502) return kBig;
  const int value = card % 100;
  return value == 1 ? kAce : value == 2 ? kTwo : value;
}

Shaped ShapeOf(std::span<const int> cards) {
  const int size = static_cast<int>(cards.size());
  if (size == 0) return {};
  const Counts counts = CountsOf(cards);
  if (size == 2 && counts[kSmall] == 1 && counts[kBig] == 1) return {Shape::Rocket, 1, kBig};
  const std::vector<int> ranks = RanksWith(counts, 1, true);
  if (ranks.size() == 1 && ranks[0] < kSmall) {
    constexpr Shape kSame[] = {Shape::None, Shape::Single, Shape::Pair, Shape::Triple, Shape::Bomb};
    if (size <= 4) return {kSame[size], 1, ranks[0]};
  }
  if (size == 1) return {Shape::Single, 1, ranks[0]};
  const bool jokers = counts[kSmall] + counts[kBig] > 0;
  for (const int each : {1, 2}) {
    const auto [top, length] = LongestRun(counts, each);
    // The run has to use up all the cards. 3 3 4 4 5 5 has length 3 and 3 * 2 = 6 cards, a
    // PairRun; with a two added the product no longer matches the size.
    if (!jokers && length * each == size && length >= (each == 1 ? 5 : 3) &&
        RanksWith(counts, each, false).size() == static_cast<size_t>(length))
      return {each == 1 ? Shape::Straight : Shape::PairRun, length, top};
  }
  const std::vector<int> fours = RanksWith(counts, 4, false), triples = RanksWith(counts, 3, false);
  // The single may be a joker. A triple with a pair matches no test here and ends as None.
  if (size == 4 && triples.size() == 1) return {Shape::TripleOne, 1, triples[0]};
  if (fours.size() == 1 && size == 6) return {Shape::FourTwo, 1, fours[0]};
  // Eight cards with one four that fail this test go on to PlaneOf: 3 3 3 3 4 4 4 5 is a plane of
  // two triples with two singles.
  if (fours.size() == 1 && size == 8 && RanksWith(counts, 2, false).size() == 2 && !jokers)
    return {Shape::FourPairs, 1, fours[0]};
  if (size >= 6) {
    if (const auto plane = PlaneOf(counts, size)) return *plane;
  }
  return {};
}

bool Tops(const Shaped& play, const Shaped& table) {
  if (play.shape == Shape::None) return false;
  // The order matters: the lead, the rocket and the bomb are settled before shapes are compared.
  // Two bombs reach the last line and go by rank; a straight of six does not top one of five.
  if (table.shape == Shape::None) return true;
  if (table.shape == Shape::Rocket) return false;
  if (play.shape == Shape::Rocket) return true;
  if (play.shape == Shape::Bomb && table.shape != Shape::Bomb) return true;
  return play.shape == table.shape && play.length == table.length && play.top > table.top;
}

std::vector<int> HouseChoice(std::span<const int> hand, const Shaped& table) {
  if (hand.empty()) return {};
  const Shaped whole = ShapeOf(hand);
  // Going out wins, so the whole hand goes when it is a valid play that tops the table. As an
  // answer to another's play, a bomb does not take this shortcut.
  if (Tops(whole, table) && (table.shape == Shape::None || !whole.bomb())) return {hand.begin(), hand.end()};
  if (table.shape != Shape::None) return Follow(hand, table);
  // A lead: the lowest rank, with as many of its cards as it has; a lone triple takes the lowest single
  // along.
  const Counts counts = CountsOf(hand);
  int lowest = kLowest;
  while (counts[lowest] == 0) ++lowest;
  std::vector<int> rest(hand.begin(), hand.end()), play;
  Take(rest, play, lowest, counts[lowest]);
  // From 3 3 3 5 5 9 this leads 3 3 3 5, splitting the pair for its kicker.
  if (counts[lowest] == 3) AddKickers(rest, play, 1, 1);
  if (ShapeOf(play).shape == Shape::None) play.resize(1);
  return play;
}

std::vector<int> FullLandlordDeck() {
  std::vector<int> deck;
  for (int suit = 1; suit <= 4; ++suit) {
    for (int value = 1; value <= 13; ++value) deck.push_back(suit * 100 + value);
  }
  deck.push_back(501);
  deck.push_back(502);
  return deck;
}

}  // namespace hall::sandbox
