// The hint search of the own seat: each press proposes the next higher cards that beat the last play,
// bombs once nothing of the play's own kind is left, and replays its proposals once it runs dry.
#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "games/cards/landlord/card_types.h"

namespace hall {
namespace {

using Mgr = LandlordPlayPokerMgr;
using T = LandlordPokerType;

bool IsJoker(int card) { return card == Mgr::kSmallJoker || card == Mgr::kBigJoker; }
// Cards above a key: a key of 1 or 2 is an ace or a two; 0 lets every card through.
bool Above(int card, int key) { return Mgr::RankOf(card) > Mgr::KeyRank(key); }
bool HoldsKingBomb(const Cards& hand) {
  return Mgr::Holds(hand, Mgr::kSmallJoker) && Mgr::Holds(hand, Mgr::kBigJoker);
}
// The jokers need a value of their own, since 501 % 100 and 502 % 100 would pass for an ace and a
// two.
int RawValue(int card) { return IsJoker(card) ? Mgr::kKingBombKey : card % 100; }

// Each taken card removes one equal card from the hand. The rest keeps its display order, which
// the searches depend on.
Cards Without(const Cards& hand, const Cards& taken) {
  Cards rest;
  Cards left = taken;
  for (const int card : hand) {
    const auto found = std::ranges::find(left, card);
    if (found != left.end())
      left.erase(found);
    else
      rest.push_back(card);
  }
  return rest;
}

Cards Joined(Cards first, const Cards& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

}  // namespace

// Walks from the back of the hand, so the lowest cards above the key come first. The result holds
// fewer than count cards when the hand has no more, and they need not share a value.
Cards Mgr::UpperPokerValue(std::span<const int> descending, int value, int count) {
  Cards found;
  for (auto card = descending.rbegin(); card != descending.rend(); ++card) {
    if (static_cast<int>(found.size()) >= count) break;
    if (Above(*card, value)) found.push_back(*card);
  }
  return found;
}

// Finds the lowest run of lenght neighbouring values above the key, with count cards of each; a
// lenght of 1 asks for a plain pair, triple or four.
Cards Mgr::ContinuousPokerValue(std::span<const int> descending, int value, int count, int lenght) {
  Cards copy;
  for (const int card : descending) {
    if (!IsJoker(card)) copy.push_back(card);
  }
  std::map<int, Cards> byRank;
  for (const int card : copy) byRank[RankOf(card)].push_back(card);
  // A two can't be part of a run, but may still form a set on its own.
  if (lenght != 1) byRank.erase(KeyRank(2));

  Cards start = UpperPokerValue(copy, value, 1);
  if (start.empty()) return {};
  // Each failed attempt passes at least one card, and a match needs lenght * count of them, so
  // more starts than this can't succeed. Four cards and a run of five singles give 4 + 1 - 5 = 0,
  // and the loop is not entered.
  int attempts = static_cast<int>(copy.size()) + 1 - lenght * count;
  Cards result;
  for (int rank = RankOf(start[0]); attempts > 0; --attempts) {
    int next = 0;
    for (int i = 0; i < lenght && next == 0; ++i) {
      const auto set = byRank.find(rank + i);
      if (set == byRank.end()) {
        // A missing value only rules out this start, so the search goes on from the next value
        // held.
        next = rank;
      } else if (static_cast<int>(set->second.size()) < count) {
        // A value with too few cards breaks any run through it, so the search jumps past it. For
        // three pairs above 4 in 5 5 6 7 7 8 8 9 9, the lone 6 moves the start from 5 to 7.
        next = rank + i;
      } else {
        result.insert(result.end(), set->second.begin(), set->second.begin() + count);
      }
    }
    if (next == 0) return result;
    // Drops the values already gathered from the broken run.
    result.clear();
    const Cards following = UpperPokerValue(copy, next, 1);
    if (following.empty()) return {};
    rank = RankOf(following[0]);
  }
  return {};
}

// Prefers cards that stand alone as a set of the wanted size, and splits larger sets only after
// that. An empty result sends the caller to a plainer search.
Cards Mgr::SingleAndTwinAndTriple(std::span<const int> list, int check, int count) {
  // Nothing in the groups is looked up above a joker or a two; the caller's second search covers
  // those.
  if (check > 500 || check % 100 == 2) return {};
  std::map<int, Cards> byRank;
  for (const int card : list) {
    if (!IsJoker(card)) byRank[RankOf(card)].push_back(card);
  }
  std::map<int, Cards> groups[4];  // by how many cards a value has: 1, 2 or 3
  for (const auto& [rank, cards] : byRank) {
    // Fours are left out, so that no bomb is broken up here.
    if (cards.size() <= 3) groups[cards.size()][rank] = cards;
  }
  if (count == 1) {
    // A lone joker counts as a single ranked above the two (15). With both in hand neither is
    // offered, which keeps the king bomb whole.
    const bool small = Mgr::Holds(list, kSmallJoker), big = Mgr::Holds(list, kBigJoker);
    if (small && !big) groups[1][16] = {kSmallJoker};
    if (big && !small) groups[1][17] = {kBigJoker};
  }
  if (groups[1].empty()) return {};
  int g = check % 100;
  // An ace's key of 1 becomes 14, to match the ranks used as map keys.
  if (g <= 1) g += 13;
  // For a single above 5, a hand of 9 8 8 gives the 9, since size 1 is tried before a pair is
  // split.
  for (int size = count; size <= 3; ++size) {
    for (const auto& [key, cards] : groups[size]) {
      if (key > g) return Cards(cards.begin(), cards.begin() + count);
    }
  }
  return {};
}

// Assigning a fresh object returns every field to its default, the replay position included.
void Mgr::Initial() { *this = LandlordPlayPokerMgr(); }

// Looks for the lowest play of the same kind above k, and returns an empty list when there is
// none, which leads the caller on to bombs. The four bomb has no case here and goes straight to
// that fallback.
Cards Mgr::SearchOwnType(const LandlordTypeResult& last, const Cards& hand, int k) const {
  const int n = last.maxCount;
  switch (last.type) {
    case T::SINGLE: {
      Cards found = SingleAndTwinAndTriple(hand, k, 1);
      // This second search may take a card from a four or one of two jokers.
      return found.empty() ? UpperPokerValue(hand, k, 1) : found;
    }
    case T::TWIN: {
      Cards found = SingleAndTwinAndTriple(hand, k, 2);
      return found.empty() ? ContinuousPokerValue(hand, k, 2, 1) : found;
    }
    case T::TRIPLE: {
      Cards found = SingleAndTwinAndTriple(hand, k, 3);
      return found.empty() ? ContinuousPokerValue(hand, k, 3, 1) : found;
    }
    case T::TRIPLE_WITH_SINGLE: {
      const Cards triple = ContinuousPokerValue(hand, k, 3, 1);
      if (triple.empty()) return {};
      // The attached card is simply the lowest one left, as a key of 0 lets every card through.
      const Cards single = UpperPokerValue(Without(hand, triple), 0, 1);
      return single.empty() ? Cards{} : Joined(triple, single);
    }
    case T::STRAIGHT_SINGLE:
    case T::STRAIGHT_TWIN:
    case T::PLANE_PURE: {
      // A key of 1 means the run ends in an ace, and no run goes higher.
      if (k == 1) return {};
      const int each = last.type == T::STRAIGHT_SINGLE ? 1 : last.type == T::STRAIGHT_TWIN ? 2 : 3;
      // The key is the run's top value, while the search wants its lowest: five singles up to 9
      // give 9 - 5 + 1 = 5, so the new run starts at 6 or above.
      return ContinuousPokerValue(hand, k - n + 1, each, n);
    }
    case T::PLANE_WITH_SINGLE: {
      if (k == 1) return {};
      const Cards plane = ContinuousPokerValue(hand, k - n + 1, 3, n);
      if (plane.empty()) return {};
      const Cards rest = Without(hand, plane);
      // Wings from the lowest card up; a fourth card of the plane's own values joins at most n - 1 times.
      Cards wings;
      int ownValues = 0;
      for (auto card = rest.rbegin(); card != rest.rend() && static_cast<int>(wings.size()) < n; ++card) {
        // Jokers are excluded first because 501 % 100 would match a plane with aces.
        const bool own =
            !IsJoker(*card) && std::ranges::any_of(plane, [&](int p) { return p % 100 == *card % 100; });
        if (own && ownValues >= n - 1) continue;
        if (own) ++ownValues;
        wings.push_back(*card);
      }
      return static_cast<int>(wings.size()) == n ? Joined(plane, wings) : Cards{};
    }
    case T::PLANE_WITH_TWIN: {
      if (k == 1) return {};
      Cards proposal = ContinuousPokerValue(hand, k - n + 1, 3, n);
      if (proposal.empty()) return {};
      Cards rest = Without(hand, proposal);
      for (int pairs = 0; pairs < n; ++pairs) {
        // Each pair is removed from the rest before the next search, so no card is used twice. Two
        // pairs may still share a value.
        const Cards pair = ContinuousPokerValue(rest, 0, 2, 1);
        if (pair.empty()) return {};
        proposal = Joined(proposal, pair);
        rest = Without(rest, pair);
      }
      return proposal;
    }
    case T::FOUR_WITH_SINGLE: {
      const Cards four = ContinuousPokerValue(hand, k, 4, 1);
      if (four.empty()) return {};
      const Cards rest = Without(hand, four);
      if (rest.size() < 2) return {};
      // The hand is in descending order, so its last two cards are the lowest.
      return Joined(four, Cards{rest.end() - 2, rest.end()});
    }
    case T::FOUR_WITH_TWIN: {
      const Cards four = ContinuousPokerValue(hand, k, 4, 1);
      if (four.empty()) return {};
      Cards rest = Without(hand, four);
      const Cards first = ContinuousPokerValue(rest, 0, 2, 1);
      if (first.empty()) return {};
      rest = Without(rest, first);
      // Searching above the first pair's value makes the two pairs differ.
      const Cards second = ContinuousPokerValue(rest, first[0] % 100, 2, 1);
      if (second.empty()) return {};
      return Joined(Joined(four, first), second);
    }
    default: return {};
  }
}

Cards Mgr::BombFallback(const LandlordTypeResult& last, const Cards& hand, int k) {
  // Only a four bomb sets a floor; against other kinds any four will do, lowest first.
  Cards bomb = ContinuousPokerValue(hand, last.type == T::FOUR_BOMB ? k : 0, 4, 1);
  if (!bomb.empty()) return bomb;
  if (HoldsKingBomb(hand)) return {kSmallJoker, kBigJoker};
  return {};
}

// Against a pair of fives, K 9 9 9 9 7 7 gives 7 7, then 9 9, then the four nines, and after that
// 7 7 again from the replay.
Cards Mgr::TipPlayPoker(std::span<const int> lastOutPoker, std::span<const int> myPoker) {
  // The replay looks at neither argument, so Initial must be called when the play or the hand
  // changes.
  if (allowIndex >= 0) {
    ++allowIndex;
    // The map can't be empty here, as a replay starts only after at least one proposal.
    return AllowPlayPoker[allowIndex % static_cast<int>(AllowPlayPoker.size())];
  }
  const LandlordTypeResult last = CheckLandlordPokerType(lastOutPoker);
  const Cards hand = PokerByDescendingOrder(myPoker);
  if (hand.empty()) return {};
  int k = last.maxValue;
  if (iFirst) {
    iFirst = false;
    stepMinValue = last.maxValue;
    MaxPoker = RawValue(hand.front());
  } else {
    // Once the last proposal's key equals the hand's top value, the climb starts over from the key
    // of the play to beat.
    k = MaxPoker == stepCurValue ? stepMinValue : stepCurValue;
  }

  // When leading, single cards are offered one value at a time: K 5 5 3 gives 3, 5, K and then 3
  // again.
  if (last.type == T::DDZ_PASS) {
    Cards lead = UpperPokerValue(hand, k, 1);
    if (lead.empty()) return {};
    stepCurValue = RawValue(lead[0]);
    AllowPlayPoker[static_cast<int>(AllowPlayPoker.size())] = lead;
    return lead;
  }
  if (last.type == T::KING_BOMB) return {};

  // Once a bomb was proposed for a play of another kind, only a higher bomb and then the king bomb
  // follow: a threshold moved down to the bomb's value would propose cards that do not beat the play.
  const LandlordTypeResult previous =
      AllowPlayPoker.empty() ? LandlordTypeResult{} : CheckLandlordPokerType(AllowPlayPoker.rbegin()->second);
  Cards proposal;
  // Nothing beats the king bomb, so the empty proposal leads to the replay below.
  if (previous.type == T::KING_BOMB) {
  } else if (previous.type == T::FOUR_BOMB && last.type != T::FOUR_BOMB) {
    proposal = ContinuousPokerValue(hand, previous.maxValue, 4, 1);
    if (proposal.empty() && HoldsKingBomb(hand)) proposal = {kSmallJoker, kBigJoker};
  } else {
    proposal = SearchOwnType(last, hand, k);
    if (proposal.empty()) {
      Log::Debug("nothing of kind {} above {}: looking for bombs", static_cast<int>(last.type), k);
      proposal = BombFallback(last, hand, k);
    }
  }
  stepCurValue = proposal.empty() ? 0 : CheckLandlordPokerType(proposal).maxValue;
  if (!proposal.empty()) {
    AllowPlayPoker[static_cast<int>(AllowPlayPoker.size())] = proposal;
    return proposal;
  }
  // With no proposal to repeat, allowIndex stays at -1.
  if (AllowPlayPoker.empty()) return {};
  Log::Debug("the hints run dry: replaying");
  allowIndex = 0;
  return AllowPlayPoker[0];
}

}  // namespace hall
