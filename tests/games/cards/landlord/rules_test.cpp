/*
 * Checks how the landlord game names combinations, decides which play beats which, sorts a hand
 * for display and proposes hints, then how account text is read and shown. Most cases are short
 * strings of values, which Of turns into card numbers and Values turns back. A card number is suit
 * times 100 plus value, with 501 and 502 for the jokers. The judges are static calls, while the
 * hint tests keep one Mgr across presses, because a proposal depends on the presses before it.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "games/cards/common/seated/account.h"
#include "games/cards/landlord/card_types.h"

namespace hall {
namespace {

using Mgr = LandlordPlayPokerMgr;
using T = LandlordPokerType;

// Cards written by value, "3 9 9 K A 2 j JJ" (j and JJ the jokers); repeated values take suits 1, 2, 3, 4.
Cards Of(const std::string& text) {
  // Only the lettered values need a name here; "10" and the other digits go through std::stoi,
  // which throws on any other word.
  static const std::map<std::string, int> kValues = {{"A", 1}, {"J", 11}, {"Q", 12}, {"K", 13}};
  std::map<int, int> suits;
  Cards cards;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word == "j")
      cards.push_back(501);
    else if (word == "JJ")
      cards.push_back(502);
    else {
      const auto named = kValues.find(word);
      const int value = named != kValues.end() ? named->second : std::stoi(word);
      // The running count of a value becomes its suit, so "9 9 K" gives 109, 209, 113. Keep to
      // four of a value: a fifth ace would be 501, the same number as the small joker.
      cards.push_back(++suits[value] * 100 + value);
    }
  }
  return cards;
}

// The values of cards, in the order given, for comparing proposals without their suits.
std::string Values(const Cards& cards) {
  std::string text;
  for (const int card : cards) {
    // The empty first entry lets a value index its own name directly.
    static const char* kNames[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    if (!text.empty()) text += ' ';
    // The jokers are tested before the remainder is taken, since 501 % 100 is 1 and would read as
    // an ace.
    text += card == 501 ? "j" : card == 502 ? "JJ" : kNames[card % 100];
  }
  return text;
}

TEST(LandlordCardTypes, RecognisesEachCombinationWithItsKey) {
  struct Case {
    std::string cards;
    T type;
    int count, key;
  };
  // The key is the plain card value, not its rank, so a run from ten to ace is keyed 1. The count
  // is the length of a run in steps: "3 3 4 4 5 5" is three. Where two fours are held, the higher
  // one gives the key, and a fourth card of a plane's triple may serve as a wing.
  const Case cases[] = {
      {"", T::DDZ_PASS, 0, 0},
      {"5", T::SINGLE, 0, 5},
      {"A", T::SINGLE, 0, 1},
      {"j", T::SINGLE, 0, 501},
      {"j JJ", T::KING_BOMB, 0, 100},
      {"5 j", T::DDZ_PASS, 0, 0},
      {"3 3 j", T::DDZ_PASS, 0, 0},
      {"3 4 5 6 7", T::STRAIGHT_SINGLE, 5, 7},
      {"10 J Q K A", T::STRAIGHT_SINGLE, 5, 1},
      {"J Q K A 2", T::DDZ_PASS, 0, 0},
      {"A 2 3 4 5", T::DDZ_PASS, 0, 0},
      {"3 4 5 6", T::DDZ_PASS, 0, 0},
      {"3 3 4 4 5 5", T::STRAIGHT_TWIN, 3, 5},
      {"3 3 4 4 5 6", T::DDZ_PASS, 0, 0},
      {"Q Q K K A A", T::STRAIGHT_TWIN, 3, 1},
      {"5 5 5 j", T::TRIPLE_WITH_SINGLE, 0, 5},
      {"5 5 5 5 3 8", T::FOUR_WITH_SINGLE, 1, 5},
      {"5 5 5 5 j JJ", T::FOUR_WITH_SINGLE, 1, 5},
      {"5 5 5 5 3 3 8 8", T::FOUR_WITH_TWIN, 1, 5},
      {"5 5 5 5 3", T::DDZ_PASS, 0, 0},
      {"3 3 3 3 4 4 4 4 5 6", T::FOUR_WITH_SINGLE, 1, 4},
      {"3 3 3 4 4 4", T::PLANE_PURE, 2, 4},
      {"3 3 3 4 4 4 7 9", T::PLANE_WITH_SINGLE, 2, 4},
      {"3 3 3 4 4 4 7 7", T::PLANE_WITH_SINGLE, 2, 4},
      {"3 3 3 4 4 4 7 7 9 9", T::PLANE_WITH_TWIN, 2, 4},
      {"3 3 3 4 4 4 j 9", T::PLANE_WITH_SINGLE, 2, 4},
      {"K K K A A A", T::PLANE_PURE, 2, 1},
      {"A A A 2 2 2", T::DDZ_PASS, 0, 0},
      {"3 3 3 5 5 5 7 9", T::DDZ_PASS, 0, 0},
      {"3 3 3 4 4 4 4 5", T::PLANE_WITH_SINGLE, 2, 4},
      {"3 3 3 3 4 4 4 4", T::DDZ_PASS, 0, 0},
      {"3 3 5 5 7 7", T::DDZ_PASS, 0, 0},
      {"3 3 4 4 5 5 6 6", T::STRAIGHT_TWIN, 4, 6},
      {"3 3 3 4 4", T::DDZ_PASS, 0, 0},
      // One wing pair to a triple: three pairs on two triples, or one pair on three, are no plane.
      {"3 3 3 4 4 4 5 5 5 6 6", T::DDZ_PASS, 0, 0},
      {"3 3 3 4 4 4 6 6 7 7 8 8", T::DDZ_PASS, 0, 0},
  };
  for (const Case& c : cases) {
    const Cards cards = Of(c.cards);
    const LandlordTypeResult result = Mgr::CheckLandlordPokerType(cards);
    EXPECT_EQ(result.type, c.type) << c.cards;
    EXPECT_EQ(result.maxCount, c.count) << c.cards;
    EXPECT_EQ(result.maxValue, c.key) << c.cards;
  }
}

TEST(LandlordCardTypes, ATripleWithOneIsKeyedByItsTripleWhereverTheOneLies) {
  struct Case {
    Cards cards;
    int key;
  };
  // The lone nine outranks the fives and lies first or last, so taking the key from an end card or
  // from the highest card would give 9 instead of 5.
  const Case cases[] = {{{109, 405, 305, 105}, 5}, {{405, 305, 105, 109}, 5}, {{109, 113, 213, 313}, 13}};
  for (const Case& c : cases) {
    const LandlordTypeResult result = Mgr::CheckLandlordPokerType(c.cards);
    EXPECT_EQ(result.type, T::TRIPLE_WITH_SINGLE);
    EXPECT_EQ(result.maxValue, c.key);
  }
  const Cards withJoker = {501, 103, 203, 303};
  EXPECT_EQ(Mgr::CheckLandlordPokerType(withJoker).maxValue, 3);
}

TEST(LandlordCardTypes, JudgesLeaveTheirListAloneAndTheSideJudgesWork) {
  const Cards plane = Of("3 3 3 4 4 4 j 9");
  // The copy is taken before the call, so a judge that sorted its argument in place would show up
  // as a difference.
  const Cards copy = plane;
  Mgr::FeiJiJudge(plane);
  EXPECT_EQ(plane, copy);
  // CheckLandlordPokerType gives DDZ_PASS for these same five cards; only the direct call to this
  // judge names them a triple with a pair.
  EXPECT_EQ(Mgr::SanDaiYiDuiJudge(Of("3 3 3 4 4")).type, T::TRIPLE_WITH_TWIN);
  EXPECT_EQ(Mgr::SanDaiYiDuiJudge(Of("3 3 3 4 4")).maxValue, 3);
  EXPECT_EQ(Mgr::SanDaiYiDuiJudge(Of("3 3 9 9 9")).maxValue, 9);
  EXPECT_TRUE(Mgr::SpecialForAAAABBBB(Of("3 3 3 3 4 4 4 4")));
  EXPECT_FALSE(Mgr::SpecialForAAAABBBB(Of("2 2 2 2 3 3 3 3")));
  EXPECT_EQ(Mgr::SiDaiJudge(Of("5 5 5 5 3")).maxValue, 5);
  // With no four of a kind in the list the key is -1, which no card value can equal.
  EXPECT_EQ(Mgr::SiDaiJudge(Of("5 6 7 8 9")).maxValue, -1);
  EXPECT_EQ(Mgr::ArrayRepeatNum(Cards{3, 5, 3}, 3), 2);
}

TEST(LandlordCardTypes, WhichPlayBeatsWhich) {
  struct Case {
    std::string mine, last;
    bool beats;
  };
  // Ace ranks above king and two above ace, although their values are 1 and 2. Runs must match in
  // length, so five cards up to 8 do not beat six cards up to 8. An empty last play is a lead: a
  // recognised combination may go, an empty or unrecognised one may not.
  const Case cases[] = {
      {"A", "K", true},
      {"A", "2", false},
      {"2", "A", true},
      {"JJ", "j", true},
      {"2", "JJ", false},
      {"5 5 5 5", "JJ", true},
      {"A A", "2 2", false},
      {"3 3 3 3", "2 2", true},
      {"j JJ", "2 2", true},
      {"4 4 4 4", "5 5 5 5", false},
      {"6 6 6 6", "5 5 5 5", true},
      {"2 2 2 2", "5 5 5 5", true},
      {"j JJ", "5 5 5 5", true},
      {"2 2 2 2", "j JJ", false},
      {"4 5 6 7 8", "3 4 5 6 7 8", false},
      {"5 6 7 8 9 10", "3 4 5 6 7 8", true},
      {"5 5 5 5", "", true},
      {"", "", false},
      {"3 5", "", false},
      {"8 8 8 9 9 9 3 4", "3 3 3 4 4 4", false},
      {"4 4 4 3", "3 3 3 K", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Mgr::CanFollow(Of(c.mine), Of(c.last)), c.beats) << c.mine << " on " << c.last;
  }
}

TEST(LandlordCardTypes, DisplayOrderPutsJokersTwosAndAcesFirst) {
  const Cards hand = {105, 501, 302, 113, 401, 205, 102};
  // Equal values fall back to the suit, higher first: 302 comes before 102, and 205 before 105.
  EXPECT_EQ(Mgr::PokerByDescendingOrder(hand), (Cards{501, 302, 102, 401, 113, 205, 105}));
  EXPECT_EQ(Mgr::PokerByDescendingOrder(Cards{103, 502, 501, 403}), (Cards{502, 501, 403, 103}));
}

// Presses the hint `presses` times over one cycle and gives the values proposed.
std::vector<std::string> Presses(const std::string& last, const std::string& hand, int presses) {
  // One object serves all the presses; a fresh one each time would give the first proposal again
  // and again.
  Mgr hints;
  std::vector<std::string> proposals;
  const Cards lastCards = Of(last), handCards = Of(hand);
  for (int i = 0; i < presses; ++i) proposals.push_back(Values(hints.TipPlayPoker(lastCards, handCards)));
  return proposals;
}

using Seen = std::vector<std::string>;

TEST(LandlordHints, WalkUpwardsPreferringCardsThatStandAlone) {
  // A nine would beat the eight but is half of a pair, so the lone king is proposed, and with no
  // other candidate it comes back on each press.
  EXPECT_EQ(Presses("8", "3 9 9 K", 3), (Seen{"K", "K", "K"}));
  EXPECT_EQ(Presses("5", "3 6 K 2", 4), (Seen{"6", "K", "2", "6"}));
  EXPECT_EQ(Presses("5 5", "3 6 6 8 8 8 9 9 9 9", 3), (Seen{"6 6", "8 8", "9 9"}));
  // For a pair the lowest value wins even when it splits a triple: 7 7 comes before the ready pair
  // of eights.
  EXPECT_EQ(Presses("5 5", "7 7 7 8 8", 1), (Seen{"7 7"}));
  EXPECT_EQ(Presses("5 5 5", "3 8 8 9 9 9", 1), (Seen{"9 9 9"}));
  EXPECT_EQ(Presses("2", "3 j", 1), (Seen{"j"}));
  // The wing is the 4 and not the 2, because a two ranks above it.
  EXPECT_EQ(Presses("5 5 5 3", "8 8 8 4 2", 1), (Seen{"8 8 8 4"}));
}

TEST(LandlordHints, RunsProposeTheNextHigherRunThenReplay) {
  EXPECT_EQ(Presses("3 4 5 6 7", "4 5 6 7 8 9 10", 4),
            (Seen{"4 5 6 7 8", "5 6 7 8 9", "6 7 8 9 10", "4 5 6 7 8"}));
  // The king joins no run, so there are two proposals and the third press already replays the
  // first.
  EXPECT_EQ(Presses("3 4 5 6 7", "4 5 6 7 8 9 K", 5),
            (Seen{"4 5 6 7 8", "5 6 7 8 9", "4 5 6 7 8", "5 6 7 8 9", "4 5 6 7 8"}));
  // Nothing runs higher than an ace at the top, so the proposal is empty unless the hand holds a
  // bomb, as in the next case.
  EXPECT_EQ(Presses("10 J Q K A", "3 4 5 6 7 8 9", 1), (Seen{""}));
  EXPECT_EQ(Presses("10 J Q K A", "3 4 5 6 8 8 8 8", 1), (Seen{"8 8 8 8"}));
}

TEST(LandlordHints, BombsComeOnceNothingOfTheKindIsLeftAndNeverDropBelowThePlay) {
  // One spare card cannot fill both wings, so the four sevens are offered alone as a bomb.
  EXPECT_EQ(Presses("3 3 3 3 5 6", "7 7 7 7 8", 1), (Seen{"7 7 7 7"}));
  EXPECT_EQ(Presses("j JJ", "3 3 3 3 A", 3), (Seen{"", "", ""}));
  // After the bomb, a single 9 would not beat the 10: a higher bomb, the king bomb, then the replay.
  EXPECT_EQ(Presses("10", "5 5 5 5 6 6 6 6 9 j JJ", 5), (Seen{"j", "JJ", "5 5 5 5", "6 6 6 6", "j JJ"}));
  // The nine is too low and there is one bomb, so the replay is that bomb each time.
  EXPECT_EQ(Presses("10", "5 5 5 5 9", 3), (Seen{"5 5 5 5", "5 5 5 5", "5 5 5 5"}));
  // The four fours are left out because they lie below the bomb on the table.
  EXPECT_EQ(Presses("5 5 5 5", "4 4 4 4 6 6 6 6 9 9 9 9", 3), (Seen{"6 6 6 6", "9 9 9 9", "6 6 6 6"}));
}

TEST(LandlordHints, PlanesFindWingsAndPlanesWithPairsStartAboveTheLowestTriple) {
  EXPECT_EQ(Presses("3 3 3 4 4 4 5 5 6 6", "4 4 4 5 5 5 7 7 8 8 K", 1), (Seen{"4 4 4 5 5 5 7 7 8 8"}));
  // Wings are taken from the lowest rank up, so 3 and K go and the two stays in hand.
  EXPECT_EQ(Presses("3 3 3 4 4 4 8 9", "5 5 5 6 6 6 3 K 2", 1), (Seen{"5 5 5 6 6 6 3 K"}));
  EXPECT_EQ(Presses("3 3 3 3 5 5 6 6", "9 9 9 9 4 4 8 8 K", 1), (Seen{"9 9 9 9 4 4 8 8"}));
}

TEST(LandlordHints, ALeadWalksTheSinglesAndNeverOffersTheBigJoker) {
  // The fifth press wraps back to the 3; the big joker is passed over although it is a single too.
  EXPECT_EQ(Presses("", "3 5 9 j JJ", 5), (Seen{"3", "5", "9", "j", "3"}));
}

TEST(LandlordHints, ReplayWrapsAndInitialStartsAgain) {
  Mgr hints;
  const Cards last = Of("3 4 5 6 7"), hand = Of("4 5 6 7 8 9 K");
  // This hand has two runs above the last play, so the third press is the first replayed one. A
  // fourth press would give "5 6 7 8 9"; getting "4 5 6 7 8" after Initial shows that the walk
  // really began again.
  for (int i = 0; i < 3; ++i) hints.TipPlayPoker(last, hand);
  EXPECT_TRUE(hints.replaying());
  hints.Initial();
  EXPECT_FALSE(hints.replaying());
  EXPECT_EQ(Values(hints.TipPlayPoker(last, hand)), "4 5 6 7 8");
}

}  // namespace
}  // namespace hall

namespace hall {
namespace {

TEST(LandlordAccount, ReadsTheDecimalTextExactlyIntoThousandths) {
  struct Case {
    const char* text;
    std::optional<int64_t> thousandths;
  };
  // 16777217 is one more than 2 to the 24th, which a float cannot hold, so the text must not pass
  // through one. Digits past the third decimal are dropped, while an empty text, a lone sign, an
  // exponent or a second point gives no value.
  const Case cases[] = {
      {"-12.5", -12500},
      {"0", 0},
      {"9", 9000},
      {"0.001", 1},
      {"+3.25", 3250},
      {"16777217.1", 16777217100},
      {"1.2345", 1234},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"1e3", std::nullopt},
      {"1.2.3", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(AccountThousandths(c.text), c.thousandths) << c.text;
  EXPECT_EQ(AccountShown(-12500), "-12.50");
  EXPECT_EQ(AccountShown(0), "0.00");
  // Showing rounds to two decimals: 1.005 becomes 1.01, and -0.004 becomes zero without its minus
  // sign.
  EXPECT_EQ(AccountShown(1005), "1.01");
  EXPECT_EQ(AccountShown(-4), "0.00");
}

}  // namespace
}  // namespace hall
