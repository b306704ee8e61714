/*
 * Checks the rules of the classic slots' bonus games: the wheel's angles, the charm's faces, and
 * the card guess from button to request, shown card and history. The guess cases rest on one
 * numbering of the deck, 1 to 52 in four runs of thirteen, which both the drawn card and the suit
 * kept in the history must follow.
 */
#include "games/slots/classic/bonus_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/random.h"

namespace hall::slots {
namespace {

TEST(BonusRulesTest, TheWheelLandsOnTheSectorOfItsMultiplier) {
  // A multiplier with a sector ignores the second argument, the angle of the last roll.
  EXPECT_EQ(WheelTarget(2, 120), 0);
  EXPECT_EQ(WheelTarget(8, 0), 180);
  EXPECT_EQ(WheelTarget(20, 0), 300);
  // No sector: where the last roll landed.
  EXPECT_EQ(WheelTarget(4, 240), 240);
  EXPECT_EQ(WheelTarget(4, 0), 0);
}

TEST(BonusRulesTest, OnlyMultipliersWithASectorAreRolled) {
  const std::vector<int> lucky{1, 3, 0, -2, 5, 1, 2, 20};
  // What has no sector is dropped and the rest keep their order, so 1, 0 and -2 go and 3 still
  // comes first.
  EXPECT_EQ(WheelRolls(lucky), (std::vector<int>{3, 5, 2, 20}));
  const std::vector<int> strays{3, 99, 2, 4, 21};
  EXPECT_EQ(WheelRolls(strays), (std::vector<int>{3, 2}));
  const std::vector<int> none{1, 0, 7};
  EXPECT_TRUE(WheelRolls(none).empty());
}

TEST(BonusRulesTest, ACharmShowsTheFaceOfItsMultiple) {
  const std::vector<int> table{2, 3, 5, 8, 10};
  // The answer is the index in the table, so 5 gives 2; a multiple that is not there gives -1.
  EXPECT_EQ(CharmFace(table, 5), 2);
  EXPECT_EQ(CharmFace(table, 2), 0);
  EXPECT_EQ(CharmFace(table, 10), 4);
  EXPECT_EQ(CharmFace(table, 7), -1);
}

TEST(BonusRulesTest, ButtonsNameTheirGuesses) {
  EXPECT_EQ(GuessOfButton("btn_Red", GuessType::None), GuessType::Red);
  EXPECT_EQ(GuessOfButton("btn_Meihua", GuessType::Red), GuessType::MeiHua);
  // A button that names no guess leaves the earlier guess as it was.
  EXPECT_EQ(GuessOfButton("Close", GuessType::HongTao), GuessType::HongTao);
  // A guess at a colour is sent as 1, a guess at a suit as 2.
  EXPECT_EQ(GuessRequestType(GuessType::Black), 1);
  EXPECT_EQ(GuessRequestType(GuessType::FangKuai), 2);
}

// Every card shown agrees with the answer: of the guess when won, never of it when lost.
TEST(BonusRulesTest, TheCardShownAgreesWithTheAnswer) {
  // Each predicate states the card ranges afresh, so the test does not lean on SuitOfCard for its
  // answer.
  struct Case {
    GuessType guess;
    bool (*of)(int card);
  };
  const Case cases[] = {
      {GuessType::Red, [](int c) { return (c >= 14 && c <= 26) || c >= 40; }},
      {GuessType::Black, [](int c) { return c <= 13 || (c >= 27 && c <= 39); }},
      {GuessType::FangKuai, [](int c) { return c >= 40; }},
      {GuessType::HongTao, [](int c) { return c >= 14 && c <= 26; }},
      {GuessType::HeiTao, [](int c) { return c <= 13; }},
      {GuessType::MeiHua, [](int c) { return c >= 27 && c <= 39; }},
  };
  Random chance(7);
  for (const Case& each : cases) {
    const auto won = CardsForAnswer(each.guess, true);
    const auto lost = CardsForAnswer(each.guess, false);
    // Together the two lists make up the deck: 26 and 26 for a colour, 13 and 39 for a suit.
    EXPECT_EQ(won.size() + lost.size(), 52u);
    EXPECT_TRUE(std::ranges::all_of(won, each.of));
    EXPECT_TRUE(std::ranges::none_of(lost, each.of));
    // One draw could agree by luck, hence fifty of each.
    for (int draw = 0; draw < 50; ++draw) {
      EXPECT_TRUE(each.of(PickCard(each.guess, true, chance)));
      EXPECT_FALSE(each.of(PickCard(each.guess, false, chance)));
    }
  }
  // Without a guess there is no card to agree with, and 0 lies outside the deck.
  EXPECT_EQ(PickCard(GuessType::None, true, chance), 0);
}

TEST(BonusRulesTest, TheHistoryKeepsTheSevenNewestSuits) {
  // These cards sit on the edges of the runs, where being off by one would change the suit.
  EXPECT_EQ(SuitOfCard(13), GuessType::HeiTao);
  EXPECT_EQ(SuitOfCard(14), GuessType::HongTao);
  EXPECT_EQ(SuitOfCard(39), GuessType::MeiHua);
  EXPECT_EQ(SuitOfCard(52), GuessType::FangKuai);
  std::vector<GuessType> history;
  // Eight cards go in and seven stay: the suit of card 1 drops out, so the front is that of 14 and
  // the back that of 41.
  for (int card : {1, 14, 27, 40, 2, 15, 28, 41}) AddToHistory(history, SuitOfCard(card));
  ASSERT_EQ(history.size(), kHistoryKept);
  EXPECT_EQ(history.front(), GuessType::HongTao);
  EXPECT_EQ(history.back(), GuessType::FangKuai);
}

}  // namespace
}  // namespace hall::slots
