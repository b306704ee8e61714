/*
 * Sorts a set of card numbers into a landlord combination and decides whether one play beats
 * another. Each judge tests the cards for its own shape and answers with a type, a length and a
 * key value. `CheckLandlordPokerType` tries most of the judges in turn, and `CanFollow` passes two
 * such answers to `Beats`. A plain card is its suit times 100 plus its value, while jokers are
 * known by their whole id. Nothing is kept between calls, and `Describe` offers the judges to
 * scripts.
 */
#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/base/type.h"
#include "games/cards/landlord/card_types.h"

namespace hall {
namespace {

using Mgr = LandlordPlayPokerMgr;
using T = LandlordPokerType;

constexpr int kAceInRuns = 14, kTwoInRuns = 16;

// Jokers are matched by whole id, so this test has to come before a card is split with `% 100`.
bool IsJoker(int card) { return card == Mgr::kSmallJoker || card == Mgr::kBigJoker; }
bool HasJoker(std::span<const int> poker) { return std::ranges::any_of(poker, IsJoker); }
// A card's value; a joker keeps its id.
int ValueOf(int card) { return IsJoker(card) ? card : card % 100; }
int SuitOf(int card) { return card / 100; }

// Straights, pairs runs and planes: the ace above the king, the two far enough above it never to join.
int RunOrder(int card) {
  const int value = card % 100;
  if (value == 1) return kAceInRuns;
  if (value == 2) return kTwoInRuns;
  return value;
}
// Only the ace needs turning back: with values 1 to 13 nothing maps to 15, so a two at 16 cannot
// end a run.
int FromRunOrder(int order) { return order == kAceInRuns ? 1 : order; }

// Duplicates stay in the list; the straight and pair-run checks rely on seeing them.
std::vector<int> SortedRunOrders(std::span<const int> poker) {
  std::vector<int> orders;
  for (const int card : poker) orders.push_back(RunOrder(card));
  std::ranges::sort(orders);
  return orders;
}

bool AllSameValue(std::span<const int> poker) {
  return std::ranges::all_of(poker, [&](int card) { return ValueOf(card) == ValueOf(poker[0]); });
}

// The key comes before the count here, the reverse of the order in the result. Types without a
// length keep count 0, so the length comparison in `Beats` holds for them.
LandlordTypeResult Result(T type, int key, int count = 0) { return {type, count, key}; }

}  // namespace

int Mgr::RankOf(int card) {
  if (IsJoker(card)) return card;
  return KeyRank(card % 100);
}

// Ace becomes 14 and two becomes 15, so 13 < 1 < 2 in play. Other keys pass through, joker ids
// included, so a single joker beats a two only because its id is above 15.
int Mgr::KeyRank(int key) { return key == 1 || key == 2 ? key + 13 : key; }

// Compares whole numbers: 103 and 203 share a value but do not match unless the caller strips the
// suits first.
int Mgr::ArrayRepeatNum(std::span<const int> list, int check) {
  return static_cast<int>(std::ranges::count(list, check));
}

LandlordTypeResult Mgr::DanZhangJudge(std::span<const int> poker) {
  if (poker.size() != 1) return {};
  return Result(T::SINGLE, ValueOf(poker[0]));
}

LandlordTypeResult Mgr::DuiZiJudge(std::span<const int> poker) {
  if (poker.size() != 2 || HasJoker(poker) || !AllSameValue(poker)) return {};
  return Result(T::TWIN, ValueOf(poker[0]));
}

LandlordTypeResult Mgr::SanZhangJudge(std::span<const int> poker) {
  if (poker.size() != 3 || HasJoker(poker) || !AllSameValue(poker)) return {};
  return Result(T::TRIPLE, ValueOf(poker[0]));
}

LandlordTypeResult Mgr::KingBoomJudge(std::span<const int> poker) {
  if (poker.size() != 2 || !Mgr::Holds(poker, kSmallJoker) || !Mgr::Holds(poker, kBigJoker)) return {};
  return Result(T::KING_BOMB, kKingBombKey);
}

LandlordTypeResult Mgr::BoomJudge(std::span<const int> poker) {
  if (poker.size() != 4 || HasJoker(poker) || !AllSameValue(poker)) return {};
  return Result(T::FOUR_BOMB, ValueOf(poker[0]));
}

// Values 10, 11, 12, 13, 1 become 10 to 14 and give key 1, count 5. The ace is only ever high: 1,
// 2, 3, 4, 5 sorts to 3, 4, 5, 14, 16 and fails. A repeated value breaks the step of one.
LandlordTypeResult Mgr::ShunZiJudge(std::span<const int> poker) {
  if (poker.size() < 5 || HasJoker(poker)) return {};
  const std::vector<int> orders = SortedRunOrders(poker);
  for (size_t i = 1; i < orders.size(); ++i) {
    if (orders[i] != orders[i - 1] + 1) return {};
  }
  return Result(T::STRAIGHT_SINGLE, FromRunOrder(orders.back()), static_cast<int>(orders.size()));
}

LandlordTypeResult Mgr::LianDuiJudge(std::span<const int> poker) {
  // The even size keeps `orders[i + 1]` below in range.
  if (poker.size() < 6 || poker.size() % 2 != 0 || HasJoker(poker)) return {};
  const std::vector<int> orders = SortedRunOrders(poker);
  for (size_t i = 0; i < orders.size(); i += 2) {
    if (orders[i] != orders[i + 1]) return {};
    // Also turns away four of a kind inside the run, as the second pair would repeat the first.
    // Values 3, 3, 4, 4, 5, 5 pass with key 5 and count 3.
    if (i > 0 && orders[i] != orders[i - 2] + 1) return {};
  }
  return Result(T::STRAIGHT_TWIN, FromRunOrder(orders.back()), static_cast<int>(orders.size() / 2));
}

// Keyed by the triple, wherever the single lies in the list.
LandlordTypeResult Mgr::SanDaiYiJudge(std::span<const int> poker) {
  if (poker.size() != 4) return {};
  std::map<int, int> counts;
  for (const int card : poker) ++counts[ValueOf(card)];
  for (const auto& [value, count] : counts) {
    // Four equal cards count 4, not 3, so a bomb is not taken for a triple with a single.
    if (count == 3) return Result(T::TRIPLE_WITH_SINGLE, value);
  }
  return {};
}

LandlordTypeResult Mgr::SiDaiJudge(std::span<const int> poker) {
  if (poker.size() < 5) return {};
  std::vector<int> values;
  for (const int card : poker) values.push_back(ValueOf(card));
  std::ranges::sort(values);
  std::map<int, int> counts;
  for (const int value : values) ++counts[value];
  int key = -1;
  std::vector<int> attachment;
  for (const int value : values) {
    if (counts[value] == 4)
      key = value;
    else
      attachment.push_back(value);
  }
  // The two extra cards may be equal or different, jokers included: 7, 7, 7, 7, 3, 3 is still four
  // with singles, key 7.
  if (attachment.size() == 2) return Result(T::FOUR_WITH_SINGLE, key, 1);
  if (attachment.size() == 4) {
    std::map<int, int> pairs;
    for (const int value : attachment) ++pairs[value];
    // Two jokers have different ids, so they do not make a pair here.
    const bool twoPairs = std::ranges::all_of(pairs, [](const auto& entry) { return entry.second == 2; });
    if (!twoPairs) return {};
    return Result(T::FOUR_WITH_TWIN, key, 1);
  }
  // The rejected result still carries a key, which is -1 when no value occurs four times; callers
  // must look at the type first.
  return {T::DDZ_PASS, 1, key};
}

// Fours count as a triple and one wing card; the jokers are always wings. Wing pairs must be one a triple.
LandlordTypeResult Mgr::FeiJiJudge(std::span<const int> poker) {
  if (poker.size() < 6) return {};
  std::vector<int> wings;
  std::map<int, int> counts;
  for (const int card : poker) {
    if (IsJoker(card))
      wings.push_back(card);
    else
      ++counts[RunOrder(card)];
  }
  std::vector<int> triples;
  int fours = 0;
  for (const auto& [order, count] : counts) {
    if (count >= 3) triples.push_back(order);
    if (count == 4) {
      ++fours;
      wings.push_back(order);
    }
    if (count < 3) wings.insert(wings.end(), count, order);
  }
  if (fours == 2 || triples.size() < 2) return {};
  // The map yields the orders ascending, so neighbours can be compared without sorting. Every
  // triple must belong to the run; one standing apart rejects the whole play.
  for (size_t i = 1; i < triples.size(); ++i) {
    if (triples[i] != triples[i - 1] + 1) return {};
  }
  const int length = static_cast<int>(triples.size());
  const int key = FromRunOrder(triples.back());
  if (wings.empty()) return Result(T::PLANE_PURE, key, length);
  // Values 3, 3, 3, 3, 4, 4, 4, 5 give triples 3 and 4 with wings 3 and 5: length 2, key 4. Two
  // equal wings on two triples also end here, as two singles.
  if (static_cast<int>(wings.size()) == length) return Result(T::PLANE_WITH_SINGLE, key, length);
  std::map<int, int> wingCounts;
  for (const int wing : wings) ++wingCounts[wing];
  const bool pairs = std::ranges::all_of(wingCounts, [](const auto& entry) { return entry.second == 2; });
  if (!pairs || static_cast<int>(wings.size()) != 2 * length) return {};
  return Result(T::PLANE_WITH_TWIN, key, length);
}

LandlordTypeResult Mgr::SanDaiYiDuiJudge(std::span<const int> poker) {
  if (poker.size() != 5 || HasJoker(poker)) return {};
  std::vector<int> values;
  for (const int card : poker) values.push_back(card % 100);
  std::ranges::sort(values);
  const bool low = values[0] == values[2] && values[3] == values[4];
  const bool high = values[2] == values[4] && values[0] == values[1];
  if (!low && !high) return {};
  // Once sorted, the middle card belongs to the triple on either side: 5, 5, 9, 9, 9 gives key 9,
  // and 5, 5, 5, 9, 9 gives key 5.
  return Result(T::TRIPLE_WITH_TWIN, values[2]);
}

// The two values need not be neighbours: four 3s and four 9s pass, while any two in the hand
// fails.
bool Mgr::SpecialForAAAABBBB(std::span<const int> poker) {
  if (poker.size() != 8 || HasJoker(poker)) return false;
  std::map<int, int> counts;
  for (const int card : poker) {
    if (card % 100 == 2) return false;
    ++counts[card % 100];
  }
  return std::ranges::all_of(counts, [](const auto& entry) { return entry.second == 4; });
}

LandlordTypeResult Mgr::CheckLandlordPokerType(std::span<const int> poker) {
  if (poker.empty()) return {};
  struct Judge {
    LandlordTypeResult (*judge)(std::span<const int>);
    T accepted;
  };
  static constexpr Judge kOrder[] = {
      {DanZhangJudge, T::SINGLE},       {DuiZiJudge, T::TWIN},
      {SanZhangJudge, T::TRIPLE},       {KingBoomJudge, T::KING_BOMB},
      {BoomJudge, T::FOUR_BOMB},        {ShunZiJudge, T::STRAIGHT_SINGLE},
      {LianDuiJudge, T::STRAIGHT_TWIN}, {SanDaiYiJudge, T::TRIPLE_WITH_SINGLE},
  };
  for (const Judge& judge : kOrder) {
    const LandlordTypeResult result = judge.judge(poker);
    if (result.type == judge.accepted) return result;
  }
  // Kept out of the table because it has two accepted types.
  const LandlordTypeResult four = SiDaiJudge(poker);
  if (four.type == T::FOUR_WITH_SINGLE || four.type == T::FOUR_WITH_TWIN) return four;
  return FeiJiJudge(poker);
}

bool Mgr::Beats(const LandlordTypeResult& mine, const LandlordTypeResult& last) {
  if (mine.type == T::DDZ_PASS) return false;
  if (last.type == T::DDZ_PASS) return true;
  // Tested before `mine` is checked for the same type, so nothing beats a king bomb.
  if (last.type == T::KING_BOMB) return false;
  if (mine.type == T::KING_BOMB) return true;
  if (mine.type == T::FOUR_BOMB && last.type != T::FOUR_BOMB) return true;
  // Lengths must match, so a straight of six does not beat one of five, and an equal key loses.
  return mine.type == last.type && mine.maxCount == last.maxCount &&
         KeyRank(mine.maxValue) > KeyRank(last.maxValue);
}

bool Mgr::CanFollow(std::span<const int> selection, std::span<const int> lastPlay) {
  return Beats(CheckLandlordPokerType(selection), CheckLandlordPokerType(lastPlay));
}

Cards Mgr::PokerByDescendingOrder(std::span<const int> poker) {
  Cards ordered(poker.begin(), poker.end());
  auto place = [](int card) {
    // The added 1000 puts jokers first. Other cards sort by rank, then suit: 302 gives 153 and 401
    // gives 144. Suits must stay below 10 or they would spill into the next rank.
    if (IsJoker(card)) return 1000 + card;
    return RankOf(card) * 10 + SuitOf(card);
  };
  std::ranges::sort(ordered, [&](int a, int b) { return place(a) > place(b); });
  return ordered;
}

// Scripts get a result as the list {type, maxCount, maxValue}.
void Mgr::Describe(Type<LandlordPlayPokerMgr>& type) {
  using V = std::vector<int>;
// The judge's own name becomes its script name, so renaming a judge changes what scripts must
// call.
#define HALL_JUDGE(name)                                                             \
  type.Static(#name, [](V poker) {                                                   \
    const LandlordTypeResult result = name(poker);                                   \
    return Value::List{Value(static_cast<int>(result.type)), Value(result.maxCount), \
                       Value(result.maxValue)};                                      \
  })
  HALL_JUDGE(CheckLandlordPokerType);
  HALL_JUDGE(DanZhangJudge);
  HALL_JUDGE(DuiZiJudge);
  HALL_JUDGE(SanZhangJudge);
  HALL_JUDGE(KingBoomJudge);
  HALL_JUDGE(BoomJudge);
  HALL_JUDGE(ShunZiJudge);
  HALL_JUDGE(LianDuiJudge);
  HALL_JUDGE(SanDaiYiJudge);
  HALL_JUDGE(SiDaiJudge);
  HALL_JUDGE(FeiJiJudge);
  HALL_JUDGE(SanDaiYiDuiJudge);
#undef HALL_JUDGE
  type.Static("SpecialForAAAABBBB", [](V poker) { return SpecialForAAAABBBB(poker); })
      .Static("ArrayRepeatNum", [](V list, int check) { return ArrayRepeatNum(list, check); })
      .Static("CanFollow", [](V selection, V lastPlay) { return CanFollow(selection, lastPlay); })
      .Static("PokerByDescendingOrder", [](V poker) { return PokerByDescendingOrder(poker); });
}

}  // namespace hall
