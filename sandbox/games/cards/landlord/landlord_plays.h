// What the sandbox's landlord dealer accepts as a play, and how its house players choose theirs. Cards are
// suit * 100 + value with the ace as 1, the jokers 501 and 502; inside, each card counts by its rank: 3 to
// 13, the ace 14, the two 15, the jokers 16 and 17.
#pragma once

#include <span>
#include <vector>

namespace hall::sandbox {

enum class Shape {
  None,
  Single,
  Pair,
  Triple,
  TripleOne,
  Straight,
  PairRun,
  Plane,
  PlaneSingles,
  PlanePairs,
  FourTwo,
  FourPairs,
  Bomb,
  Rocket,
};

struct Shaped {
  Shape shape = Shape::None;
  int length = 0;  // the run's length in ranks; 1 for the rest
  int top = 0;     // the rank that decides: a run's highest, a triple's or a four's

  bool bomb() const { return shape == Shape::Bomb || shape == Shape::Rocket; }
};

int LandlordRank(int card);
Shaped ShapeOf(std::span<const int> cards);
// Whether `play` may follow `table`; anything may lead.
bool Tops(const Shaped& play, const Shaped& table);
// The house's choice: the cheapest play of the table's own shape that tops it, or a lead. Empty for a pass.
// The house spends no bomb on another's play.
std::vector<int> HouseChoice(std::span<const int> hand, const Shaped& table);

// 54 cards in a fixed order.
std::vector<int> FullLandlordDeck();

}  // namespace hall::sandbox
