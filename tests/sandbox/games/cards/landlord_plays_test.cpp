/*
 * Text hands pass through Of into card ids, which ShapeOf turns into a shape with its length and
 * top. Tops then sets one such result against another, and HouseChoice picks from a hand the cards
 * to play on it. The later tests lean on ShapeOf, so a failure in the shape table can bring them
 * down too.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "sandbox/games/cards/landlord/landlord_plays.h"

namespace hall::sandbox {
namespace {

// Cards by value, "3 3 K A 2 j JJ" (j and JJ the jokers); repeated values take suits 1, 2, 3, 4.
std::vector<int> Of(const std::string& text) {
  static const std::map<std::string, int> kNamed = {{"A", 1}, {"J", 11}, {"Q", 12}, {"K", 13}};
  std::map<int, int> suits;
  std::vector<int> cards;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word == "j" || word == "JJ") {
      cards.push_back(word == "j" ? 501 : 502);
      continue;
    }
    const auto named = kNamed.find(word);
    const int value = named != kNamed.end() ? named->second : std::stoi(word);
    // The count so far makes the suit: "3 3" gives 103 and 203. A value may come at most four
    // times, as a fifth ace or 2 would land on 501 or 502, the jokers' ids.
    cards.push_back(++suits[value] * 100 + value);
  }
  return cards;
}

TEST(LandlordDealer, ShapesTheCardsThatMayBePlayed) {
  struct Case {
    std::string cards;
    Shape shape;
    // The length counts the units of a run, so three pairs in a row give 3. The top ranks the main
    // cards without those they carry: ace 14, 2 15, the rocket 17.
    int length, top;
  };
  const Case cases[] = {
      {"5", Shape::Single, 1, 5},
      {"2", Shape::Single, 1, 15},
      {"j JJ", Shape::Rocket, 1, 17},
      {"7 7", Shape::Pair, 1, 7},
      {"9 9 9 3", Shape::TripleOne, 1, 9},
      {"8 8 8 8", Shape::Bomb, 1, 8},
      {"10 J Q K A", Shape::Straight, 5, 14},
      {"3 3 4 4 5 5", Shape::PairRun, 3, 5},
      {"3 3 3 4 4 4", Shape::Plane, 2, 4},
      {"3 3 3 4 4 4 9 K", Shape::PlaneSingles, 2, 4},
      {"3 3 3 4 4 4 9 9 K K", Shape::PlanePairs, 2, 4},
      {"6 6 6 6 3 9", Shape::FourTwo, 1, 6},
      {"6 6 6 6 3 3 9 9", Shape::FourPairs, 1, 6},
      {"J Q K A 2", Shape::None, 0, 0},
      {"3 4", Shape::None, 0, 0},
      {"5 j", Shape::None, 0, 0},
      {"", Shape::None, 0, 0},
  };
  for (const Case& c : cases) {
    const Shaped shaped = ShapeOf(Of(c.cards));
    EXPECT_EQ(shaped.shape, c.shape) << c.cards;
    if (c.shape == Shape::None) continue;
    EXPECT_EQ(shaped.length, c.length) << c.cards;
    EXPECT_EQ(shaped.top, c.top) << c.cards;
  }
}

TEST(LandlordDealer, AHigherPlayOfTheSameShapeOrABombFollows) {
  auto tops = [](const std::string& play, const std::string& table) {
    return Tops(ShapeOf(Of(play)), ShapeOf(Of(table)));
  };
  EXPECT_TRUE(tops("2", "A"));
  EXPECT_FALSE(tops("K", "A"));
  EXPECT_FALSE(tops("4 5 6 7 8", "3 4 5 6 7 8"));
  EXPECT_TRUE(tops("3 3 3 3", "2 2"));
  EXPECT_FALSE(tops("3 3 3 3", "4 4 4 4"));
  EXPECT_TRUE(tops("j JJ", "2 2 2 2"));
  EXPECT_FALSE(tops("2 2 2 2", "j JJ"));
  EXPECT_TRUE(tops("7", ""));
}

TEST(LandlordDealer, TheHouseFollowsCheaplyLeadsLowAndKeepsItsBombs) {
  // Of restarts its suits on each call, so the expected cards must be the first of their value in
  // the hand. Here a 9 would do, but the pair stays whole.
  EXPECT_EQ(HouseChoice(Of("3 9 9 K"), ShapeOf(Of("8"))), Of("K"));
  EXPECT_EQ(HouseChoice(Of("4 4 6 6 6"), ShapeOf(Of("5 5"))), Of("6 6"));
  // Only the four 7s could top the ace, so the house passes with an empty choice.
  EXPECT_TRUE(HouseChoice(Of("4 7 7 7 7"), ShapeOf(Of("A"))).empty());
  EXPECT_EQ(HouseChoice(Of("5 5 8 9"), Shaped{}), Of("5 5"));
  EXPECT_EQ(HouseChoice(Of("9 9"), ShapeOf(Of("4 4"))), Of("9 9"));
  const std::vector<int> triple = HouseChoice(Of("6 6 6 9 K"), Shaped{});
  EXPECT_EQ(ShapeOf(triple).shape, Shape::TripleOne);
}

}  // namespace
}  // namespace hall::sandbox
