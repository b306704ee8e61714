// The five-elements machine's rules, as plain functions: the elements on a screen, the bonus the window
// builds when the server sends none, which bonus entries can be played, which step earns an all-same play,
// and the passes of that play. Element k (0 to 4) is symbol 14 − k: metal, wood, water, fire, earth.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "games/slots/common/rules/edge_runs.h"

namespace hall {
class Random;
}

namespace hall::pb {
class FsSpecialSpinAllResultS2C;
class FsSpecilSpinS2C;
}  // namespace hall::pb

namespace hall::slots {

inline constexpr int kElements = 5;
inline constexpr int kFiveElementsLines = 9;
inline constexpr int kBonusColumns = 3;
// The symbols a bonus column shows, and those an unlit all-same cell may show.
inline constexpr int kFirstBonusSymbol = 1, kLastBonusSymbol = 14, kMostOtherSymbol = 21;

// The element of a symbol (0 for 14 … 4 for 10), or -1.
int ElementOf(int symbol);
inline int ElementSymbol(int element) { return kLastElement - element; }

// How many cells of the screen show each element, by element; all zero when fewer than three show.
std::array<int, kElements> ElementCounts(std::span<const int> cells);
bool JoinsBonus(std::span<const int> counts);

// The bonus the window plays when the server sent none: one entry an element, metal first, entry k with
// three times k + 1 and a win of 1000.
pb::FsSpecialSpinAllResultS2C BuiltBonus();

// An entry the bonus can play: an element's type and three symbols the small columns have.
bool PlayableEntry(const pb::FsSpecilSpinS2C& entry);

// The symbol of three equal ones, or -1.
int AllTheSame(std::span<const int> result);
// Whether three of `symbol` on the step of element `type` earn an all-same play: metal 8, wood 7, water
// 5 or 6, fire 3 or 4, earth 1 or 2.
bool EarnsAllSame(int type, int symbol);

// A number from 1 to 21 other than `remove`.
int ExclusiveRandom(Random& random, int remove);

// One cell of the all-same board: its chance in percent to light at the next pass, and whether it is lit.
struct AllSameCell {
  int weight = 50;
  bool lit = false;
};
inline constexpr int kAllSameCells = 15;
inline constexpr int kSureWeight = 100, kWeightGrowth = 15;
// One pass: the cells that light in it (those lit before light again), each cell's weight updated.
std::vector<int> AllSamePass(std::array<AllSameCell, kAllSameCells>& cells, Random& random);

}  // namespace hall::slots
