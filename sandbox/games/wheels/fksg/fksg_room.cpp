/*
 * Draws a wheel round as a single area, a row or a column, at times with specials, and plugs that
 * draw into the shared room, which keeps its usual areas, limits and multiples.
 */
#include "sandbox/games/wheels/fksg/fksg_room.h"

#include "games/wheels/common/wheel_rules.h"

namespace hall::sandbox {
namespace {

constexpr int kPlain[] = {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13};
// The fifth column holds the specials and is left out: a special added later to a row that already
// had it would be paid twice.
constexpr int kRows = 3, kColumns = 4;

WheelRules Rules() {
  WheelRules rules = AreaWheelRules("Fksg", "fksg", 14);
  rules.drawSeconds = 7;
  rules.drawn = [](Random& chance) { return WheelResult{.results = FksgDraw(chance)}; };
  return rules;
}

}  // namespace

std::vector<int> FksgDraw(Random& chance) {
  const int house = chance.Range(0, 100);
  // The house's results return alone, since the room would pay an area drawn beside kHousePaysAll
  // a second time.
  if (house < 3) return {wheel::kHouseTakesAll};
  if (house < 6) return {wheel::kHousePaysAll};
  std::vector<int> drawn;
  const int shape = chance.Range(0, 100);
  if (shape < 70) {
    drawn.push_back(kPlain[chance.Range(0, std::ssize(kPlain))]);
  } else if (shape < 85) {
    const int row = chance.Range(0, kRows);
    for (int k = 0; k < kColumns; ++k) drawn.push_back(row * wheel::kAreasPerRow + k);
  } else {
    const int column = chance.Range(0, kColumns);
    for (int k = 0; k < kRows; ++k) drawn.push_back(column + k * wheel::kAreasPerRow);
  }
  const int specials = chance.Range(0, 100);
  if (specials < 5) {
    drawn.insert(drawn.end(), std::begin(wheel::kSpecialAreas), std::end(wheel::kSpecialAreas));
  } else if (specials < 25) {
    drawn.push_back(wheel::kSpecialAreas[chance.Range(0, 3)]);
  }
  return drawn;
}

FksgRoom::FksgRoom(Sandbox& sandbox) : WheelRoom(sandbox, Rules()) {}

}  // namespace hall::sandbox
