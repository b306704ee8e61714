#include "sandbox/games/wheels/zwbs/zwbs_room.h"

#include <algorithm>

#include "games/wheels/common/wheel_rules.h"
#include "games/wheels/zwbs/zwbs_lamps.h"
#include "games/wheels/zwbs/zwbs_prizes.h"

namespace hall::sandbox {
namespace {

constexpr int kPlain[] = {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13};
constexpr int kColours[3][4] = {{10, 11, 12, 13}, {5, 6, 7, 8}, {0, 1, 2, 3}};  // yellow, green, red
constexpr int kCharacters[4][3] = {{0, 5, 10}, {1, 6, 11}, {2, 7, 12}, {3, 8, 13}};
constexpr int kLowerHalf = 13;

WheelRules Rules() {
  WheelRules rules = AreaWheelRules("Zwbs", "zwbs", 20);
  rules.drawSeconds = 7;
  rules.drawn = ZwbsDraw;
  return rules;
}

// `count` different plain areas.
std::vector<int> Plain(Random& chance, int count) {
  std::vector<int> areas;
  while (std::ssize(areas) < count) {
    const int area = kPlain[chance.Range(0, std::ssize(kPlain))];
    if (std::ranges::find(areas, area) == areas.end()) areas.push_back(area);
  }
  return areas;
}

// The areas of `length` slots side by side in the lower half, none of them wide; area 10's neighbours count
// from one slot further out, so no run starts on it.
std::vector<int> Neighbours(Random& chance, int length) {
  while (true) {
    const int first = chance.Range(0, kLowerHalf - length + 1);
    std::vector<int> areas;
    for (int slot = first; slot < first + length; ++slot) areas.push_back(wheel::kZwbsRing[slot]);
    if (areas.front() != 10 && std::ranges::find(areas, wheel::kZwbsWide) == areas.end()) return areas;
  }
}

}  // namespace

WheelResult ZwbsDraw(Random& chance) {
  WheelResult drawn;
  drawn.type = chance.Range(0, 100) < 55 ? 0 : chance.Range(1, wheel::kZwbsPrizeTypes);
  const int type = drawn.type;
  if (type >= 1 && type <= 3) {
    drawn.results.assign(std::begin(kColours[type - 1]), std::end(kColours[type - 1]));
  } else if (type >= 4 && type <= 7) {
    drawn.results.assign(std::begin(kCharacters[type - 4]), std::end(kCharacters[type - 4]));
  } else if (type == 8) {
    drawn.results = Plain(chance, 3);
  } else if (type == 10 || type == 12) {
    // Five, so that four stand in the lower half whichever slot the light stops on.
    drawn.results = Plain(chance, 5);
  } else if (type == 13) {
    drawn.results = Plain(chance, 2);
  } else if (type >= 14) {
    drawn.results = Neighbours(chance, type - 12);
  } else {
    drawn.results = Plain(chance, 1);
  }
  const int specials = chance.Range(0, 100);
  if (specials < 4) {
    drawn.results.insert(drawn.results.end(), std::begin(wheel::kSpecialAreas),
                         std::end(wheel::kSpecialAreas));
  } else if (specials < 24) {
    drawn.results.push_back(wheel::kSpecialAreas[chance.Range(0, 3)]);
  }
  return drawn;
}

ZwbsRoom::ZwbsRoom(Sandbox& sandbox) : WheelRoom(sandbox, Rules()) {}

}  // namespace hall::sandbox
