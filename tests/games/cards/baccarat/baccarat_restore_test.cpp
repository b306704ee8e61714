/*
 * Checks how a baccarat table is rebuilt in the middle of a hand, and which dealt cards are
 * possible. RestoreOf turns a state number, the listed cards with their turned flags and the own
 * side into a phase, card counts, placed cards and the dealer's last word. Ids 1 to 4 are the
 * first cards, odd for the player and even for the banker; 5 and 6 are the third cards.
 * DealtCardCanBe and DealtToBanker are held to the same numbering for a single card.
 */
#include "games/cards/baccarat/baccarat_restore.h"

#include <gtest/gtest.h>

#include <map>

namespace hall::baccarat {
namespace {

using Stages = std::vector<CardStage>;

std::map<int, PlacedCard> ById(const Restored& restored) {
  std::map<int, PlacedCard> cards;
  // A repeated id would overwrite the earlier card, so the map's size counts distinct ids.
  for (const PlacedCard& card : restored.cards) cards[card.id] = card;
  return cards;
}

TEST(BaccaratRestore, BeforeTheCards) {
  const std::vector<ListedCard> none;
  EXPECT_EQ(RestoreOf(0, none, Side::Banker).phase, HandPhase::None);
  EXPECT_FALSE(RestoreOf(0, none, Side::Banker).bettingOpens);
  EXPECT_TRUE(RestoreOf(1, none, Side::Banker).bettingOpens);
  // Two cards are listed, yet these states must give no phase, no cards and no banker count,
  // unlike state 0, which has the phase None.
  for (const int state : {7, 8, 42}) {
    const Restored later = RestoreOf(state, std::vector<ListedCard>{{1, true}, {2, true}}, Side::Banker);
    EXPECT_FALSE(later.phase) << state;
    EXPECT_TRUE(later.cards.empty());
    EXPECT_FALSE(later.bankerCards);
  }
}

// Four cards being squeezed: the own side's at its own place, the other's at the other place, the turned
// ones turned there; fewer cards are still being dealt.
TEST(BaccaratRestore, TheFirstFour) {
  // Card 9 is left out, hence four placed cards from five listed. With the banker as own side,
  // card 2 is squeezed at the own place and then turned, as its flag is true, while card 1 stays
  // squeezed at the other place.
  const Restored squeeze = RestoreOf(
      2, std::vector<ListedCard>{{1, false}, {2, true}, {3, false}, {4, false}, {9, true}}, Side::Banker);
  EXPECT_EQ(squeeze.phase, HandPhase::Normal);
  EXPECT_EQ(squeeze.bankerCards, 2);
  EXPECT_EQ(squeeze.playerCards, 2);
  auto cards = ById(squeeze);
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(cards[1].side, Side::Player);
  EXPECT_EQ(cards[1].stages, (Stages{kOtherSqueeze}));
  EXPECT_EQ(cards[2].stages, (Stages{kOwnSqueeze, kTurned}));
  EXPECT_EQ(cards[3].slot, 1);
  EXPECT_EQ(cards[4].side, Side::Banker);
  // Cards 1 and 3 go to the player and 2 to the banker; with three cards none is squeezed yet.
  const Restored dealing =
      RestoreOf(2, std::vector<ListedCard>{{1, false}, {2, false}, {3, false}}, Side::Player);
  EXPECT_EQ(dealing.bankerCards, 1);
  EXPECT_EQ(dealing.playerCards, 2);
  for (const PlacedCard& card : dealing.cards) EXPECT_EQ(card.stages, (Stages{kDealt}));
}

TEST(BaccaratRestore, TheThirdCards) {
  const std::vector<ListedCard> six{{1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, false}};
  struct Case {
    int state;
    Side own;
    HandPhase phase;
    int banker, player;
    std::map<int, std::pair<Side, Stages>> thirds;
  };
  // Only state 3 squeezes two third cards at once, so there the own side decides the place. In
  // states 4, 5 and 6 the own side given here is the opposite of the squeezed card's side, and the
  // card still lies at the own place.
  for (const Case& c : {
           Case{3,
                Side::Banker,
                HandPhase::BankerAndPlayer,
                3,
                3,
                {{5, {Side::Player, {kOtherSqueeze, kTurned}}}, {6, {Side::Banker, {kOwnSqueeze}}}}},
           Case{4, Side::Player, HandPhase::Banker, 3, 2, {{5, {Side::Banker, {kOwnSqueeze, kTurned}}}}},
           Case{5, Side::Banker, HandPhase::Player, 2, 3, {{5, {Side::Player, {kOwnSqueeze, kTurned}}}}},
           Case{6,
                Side::Player,
                HandPhase::PlayerBanker,
                3,
                3,
                {{5, {Side::Player, {kFaceUp}}}, {6, {Side::Banker, {kOwnSqueeze}}}}},
       }) {
    const Restored restored = RestoreOf(c.state, six, c.own);
    EXPECT_EQ(restored.phase, c.phase) << c.state;
    EXPECT_EQ(restored.bankerCards, c.banker) << c.state;
    EXPECT_EQ(restored.playerCards, c.player) << c.state;
    auto cards = ById(restored);
    for (int id = 1; id <= 4; ++id) EXPECT_EQ(cards[id].stages, (Stages{kFaceUp})) << c.state << " " << id;
    EXPECT_EQ(cards.size(), 4 + c.thirds.size()) << c.state;  // state 4 and 5 leave card 6 alone
    for (const auto& [id, expected] : c.thirds) {
      EXPECT_EQ(cards[id].side, expected.first) << c.state << " " << id;
      // Slots count from 0, so 2 is the third place.
      EXPECT_EQ(cards[id].slot, 2);
      EXPECT_EQ(cards[id].stages, expected.second) << c.state << " " << id;
    }
  }
}

// What the dealer last said of the moment joined: the bubble of a table rebuilt says that, and no older word.
TEST(BaccaratRestore, WhatTheDealerLastSaid) {
  const std::vector<ListedCard> none, two{{1, false}, {2, false}},
      four{{1, true}, {2, false}, {3, false}, {4, false}},
      six{{1, true}, {2, true}, {3, true}, {4, true}, {5, false}, {6, false}};
  struct Case {
    int state;
    const std::vector<ListedCard>& cards;
    DealerMoment moment;
  };
  // State 2 is told apart by the number of cards: with none the betting has closed, with two the
  // dealing goes on, with four the squeeze has begun. State 7 stays quiet even with four cards
  // listed.
  for (const Case& c : {Case{0, none, DealerMoment::Quiet}, Case{1, none, DealerMoment::Betting},
                        Case{2, none, DealerMoment::Closed}, Case{2, two, DealerMoment::Dealing},
                        Case{2, four, DealerMoment::Squeezing}, Case{3, six, DealerMoment::Squeezing},
                        Case{4, six, DealerMoment::Squeezing}, Case{5, six, DealerMoment::Squeezing},
                        Case{6, six, DealerMoment::Squeezing}, Case{7, four, DealerMoment::Quiet},
                        Case{8, none, DealerMoment::Quiet}}) {
    EXPECT_EQ(RestoreOf(c.state, c.cards, Side::Player).moment, c.moment) << c.state << " " << c.cards.size();
  }
}

// Only a face of the pack, at a place of the side told, can be dealt; a first card told for no side lies at
// its own place.
TEST(BaccaratDealtCard, WhatCanBe) {
  struct Case {
    int id, who, face;
    bool third, can;
  };
  // Faces 1 and 52 pass; 0, -1, 53 and 60 do not. In who, 1 is the player and 2 the banker, and
  // another value names no side: a first card may have it, a third card may not.
  for (const Case& c : std::vector<Case>{
           {1, 1, 5, false, true},   {2, 2, 52, false, true}, {4, 2, 1, false, true},
           {1, 1, 60, false, false}, {1, 1, 0, false, false}, {1, 1, -1, false, false},
           {1, 2, 5, false, false},  {4, 1, 5, false, false}, {5, 1, 5, false, false},
           {0, 1, 5, false, false},  {1, 0, 5, false, true},  {2, 0, 5, false, true},
           {4, 3, 5, false, true},   {3, -1, 5, false, true}, {9, 0, 5, false, false},
           {5, 1, 9, true, true},    {6, 2, 9, true, true},   {5, 3, 9, true, false},
           {5, 0, 9, true, false},   {3, 1, 9, true, false},  {6, 2, 53, true, false},
       }) {
    EXPECT_EQ(DealtCardCanBe(c.id, c.who, c.face, c.third), c.can) << c.id << " " << c.who << " " << c.face;
    // The side is asked only of possible cards. A first card goes by its id, so id 4 with who 3 is
    // the banker's; a third card goes by who.
    if (c.can) EXPECT_EQ(DealtToBanker(c.id, c.who, c.third), c.third ? c.who == 2 : c.id % 2 == 0) << c.id;
  }
}

}  // namespace
}  // namespace hall::baccarat
