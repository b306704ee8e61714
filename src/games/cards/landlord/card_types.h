// The landlord game's rules on the client's side, as plain functions: which combination a set of cards
// makes and its key, whether one play beats another, the order in which a hand is shown, and the hint
// search that proposes what to play. A card is suit * 100 + value (1 the ace, 2 the two, 11 to 13 the
// faces), the jokers 501 and 502. No judge changes the list it is given.
#pragma once

#include <map>
#include <span>
#include <vector>

#include "engine/base/fwd.h"

namespace hall {

enum class LandlordPokerType {
  DDZ_PASS = 0,  // nothing recognised, or nothing played
  SINGLE,
  TWIN,
  TRIPLE,
  TRIPLE_WITH_SINGLE,
  TRIPLE_WITH_TWIN,  // only `SanDaiYiDuiJudge` gives it
  STRAIGHT_SINGLE,
  STRAIGHT_TWIN,
  PLANE_PURE,
  PLANE_WITH_SINGLE,
  PLANE_WITH_TWIN,
  FOUR_WITH_SINGLE,
  FOUR_WITH_TWIN,
  FOUR_BOMB,
  KING_BOMB,
  Spring,  // no combination: names the spring's effect
};

struct LandlordTypeResult {
  LandlordPokerType type = LandlordPokerType::DDZ_PASS;
  int maxCount = 0;  // a run's length (cards, pairs or triples); 1 for a four with two; else 0
  int maxValue = 0;  // the key: a raw value, a single joker's id, 100 for the king bomb
};

using Cards = std::vector<int>;

class LandlordPlayPokerMgr {
 public:
  static constexpr int kKingBombKey = 100;
  static constexpr int kSmallJoker = 501, kBigJoker = 502;

  // The recogniser: the judges in their fixed order, the first that accepts wins.
  static LandlordTypeResult CheckLandlordPokerType(std::span<const int> poker);
  static LandlordTypeResult DanZhangJudge(std::span<const int> poker);
  static LandlordTypeResult DuiZiJudge(std::span<const int> poker);
  static LandlordTypeResult SanZhangJudge(std::span<const int> poker);
  static LandlordTypeResult KingBoomJudge(std::span<const int> poker);
  static LandlordTypeResult BoomJudge(std::span<const int> poker);
  static LandlordTypeResult ShunZiJudge(std::span<const int> poker);
  static LandlordTypeResult LianDuiJudge(std::span<const int> poker);
  static LandlordTypeResult SanDaiYiJudge(std::span<const int> poker);
  static LandlordTypeResult SiDaiJudge(std::span<const int> poker);
  static LandlordTypeResult FeiJiJudge(std::span<const int> poker);
  static LandlordTypeResult SanDaiYiDuiJudge(std::span<const int> poker);
  static bool SpecialForAAAABBBB(std::span<const int> poker);
  static int ArrayRepeatNum(std::span<const int> list, int check);
  static bool Holds(std::span<const int> list, int card) { return ArrayRepeatNum(list, card) > 0; }
  // Whether `card` is one of the pack's 54: a server may send any number.
  static constexpr bool IsCard(int card) {
    const int suit = card / 100, value = card % 100;
    return card == kSmallJoker || card == kBigJoker || (suit >= 1 && suit <= 4 && value >= 1 && value <= 13);
  }

  // Whether `mine` may follow `last`; `leads` when nothing lies on the table.
  static bool Beats(const LandlordTypeResult& mine, const LandlordTypeResult& last);
  static bool CanFollow(std::span<const int> selection, std::span<const int> lastPlay);
  // Jokers, twos, aces, then kings down to threes; equal values by suit, highest first.
  static Cards PokerByDescendingOrder(std::span<const int> poker);

  // What a card is worth in comparisons: ace 14, two 15, the jokers their ids.
  static int RankOf(int card);
  // A key brought to rank: 1 and 2 become 14 and 15.
  static int KeyRank(int key);

  // The hint search over a hand in display order, for the own seat's cycle.
  static Cards UpperPokerValue(std::span<const int> descending, int value, int count);
  static Cards ContinuousPokerValue(std::span<const int> descending, int value, int count, int lenght);
  static Cards SingleAndTwinAndTriple(std::span<const int> list, int check, int count);

  // Starts a fresh cycle.
  void Initial();
  // The next proposal that beats `lastOutPoker` (empty when the player leads), or an empty list when
  // nothing does. Each call walks upwards; once the search runs dry it replays what it proposed.
  Cards TipPlayPoker(std::span<const int> lastOutPoker, std::span<const int> myPoker);

  bool replaying() const { return allowIndex >= 0; }

  static void Describe(Type<LandlordPlayPokerMgr>& type);

 private:
  Cards SearchOwnType(const LandlordTypeResult& last, const Cards& hand, int k) const;
  static Cards BombFallback(const LandlordTypeResult& last, const Cards& hand, int k);

  bool iFirst = true;
  int MaxPoker = 0;      // the hand's highest card's raw value when the cycle began; 100 for a joker
  int stepCurValue = 0;  // the key of the last proposal
  int stepMinValue = 0;  // the key of the last play when the cycle began
  std::map<int, Cards> AllowPlayPoker;
  int allowIndex = -1;  // -1 while searching; the replay position once replaying
};

}  // namespace hall
