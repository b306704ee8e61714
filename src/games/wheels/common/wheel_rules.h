// The rules of the wheel games that know no scene: chips, bet steps, what a result means, and the order of
// the history. Areas are ids 0 to 14 in three rows of five (4, 9 and 14 are the special areas, 100 and -100
// the whole-table results); a card draw's codes run 1 to 54. How a game's history board reads an entry is the
// game's own, in its folder.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "games/wheels/common/wheel_types.h"

namespace hall::wheel {

inline constexpr int kHouseTakesAll = 100;
inline constexpr int kHousePaysAll = -100;
// The shark, in the games whose draws have one.
inline constexpr int kSharkArea = 8;
inline constexpr int kSpecialAreas[] = {4, 9, 14};
inline constexpr int kAreasPerRow = 5;
inline constexpr int kIconCount = 24;
inline constexpr float kIconAngle = 15;
inline constexpr int kLastCard = 54;
inline constexpr int kSmallJoker = 53;
inline constexpr int kBigJoker = 54;
inline constexpr int kCardsPerSuit = 13;
inline constexpr int kJokerArea = 4;

using Bets = std::map<int, int64_t>;

bool IsSpecialArea(int area);
bool IsWholeTable(int value);

// The chip after `current` among those offered, going round; the first for one that is not offered, and
// `current` itself when nothing is.
int NextChip(std::span<const int> offered, int current);
// `current` when it is offered, else the first that is; `current` when nothing is.
int OfferedChip(std::span<const int> offered, int current);

// The own bets that the steps make of `accepted`: a bet step adds to its area, a double doubles all.
Bets FoldSteps(const Bets& accepted, std::span<const PlayerBetStep> steps);
// What must still be sent for `wanted` when `accepted` has been: the positive differences.
AreaAmounts StillToSend(const Bets& accepted, const Bets& wanted);
int64_t Total(const Bets& bets);

// An amount in thousandths as the table's labels show it: in chips, exactly, without trailing zeros.
std::string Shown(int64_t thousandths);

// Whether an amount in thousandths travels in a 32-bit field.
bool FitsWire(int64_t amount);

// How a ring turned by `degrees` stands, as the index of the icon under the light.
int AngleToIconIndex(float degrees);

// The stop number of the icon at index k of the ring.
int StopNumberOf(int iconIndex);
// The fast turns that bring the light from the icon under it to the icon with the stop number; five slow
// turns follow.
int LightSteps(int currentIndex, int stopNumber);
inline constexpr int kSlowTurns = 5;

// What the draw shows once the special areas are set aside.
enum class Ending { Whole, Single, Row, Column, Other, Nothing };
struct Outcome {
  Ending ending = Ending::Nothing;
  std::vector<int> areas;  // without 4, 9 and 14; sorted for a row or column
  int wholeTable = 0;      // 100 or -100 for a whole-table result
};
Outcome OutcomeOf(std::vector<int> results);

// The lamp of a special result: 0 to 2 for areas 4, 9, 14; 3 for 100; 4 for -100; 5 for all three special
// areas; none otherwise.
std::optional<int> LampOf(std::span<const int> results);

// The draw without the first 4, the first 9 and the first 14: what a lamp-run wheel's light stops on.
std::vector<int> WithoutSpecials(std::span<const int> results);

// The player won when a drawn area holds an own bet, or the house pays all and there is one.
bool HasWon(std::span<const int> results, const Bets& own);
// Areas lit on the result screen.
std::vector<int> LitAreas(std::span<const int> results, int areaCount);

// Whether a board has a picture for the sum of an entry's specials (4, 9, 14, 100, -100).
bool IsSpecialSum(int sum);

// The entries newest first by round number, the equal ones in their order, at most `count`.
std::vector<const HistoryEntry*> NewestFirst(const History& history, size_t count);
// All the entries oldest first by round number, the equal ones in their order.
std::vector<const HistoryEntry*> OldestFirst(const History& history);
// The number of the round after the newest stored one; 1 for the first.
int NextPeriod(const History& history);

// Cards
bool IsCard(int code);
// The suit area 0 to 4 of a card.
int CardArea(int code);

}  // namespace hall::wheel
