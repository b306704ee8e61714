/*
 * Works out bets, wheel positions, round results and history order from the values passed in, and
 * keeps no state between calls. On the betting side, the player's steps are folded onto the
 * accepted bets, and the difference from those is what remains to be sent. A result is a list that
 * mixes area numbers with two whole-table values, so the functions that read it test for those
 * values apart from the areas.
 */
#include "games/wheels/common/wheel_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/number_text.h"
#include "engine/base/log.h"

namespace hall::wheel {
namespace {

bool Holds(std::span<const int> values, int value) {
  return std::ranges::find(values, value) != values.end();
}

void RemoveFirst(std::vector<int>& values, int value) {
  if (const auto found = std::ranges::find(values, value); found != values.end()) values.erase(found);
}

}  // namespace

bool IsSpecialArea(int area) { return Holds(kSpecialAreas, area); }

bool IsWholeTable(int value) { return value == kHouseTakesAll || value == kHousePaysAll; }

// The last chip, and one no longer on offer, lead back to the first: with 1, 5, 10 offered, 5
// gives 10, while 10 and 7 give 1.
int NextChip(std::span<const int> offered, int current) {
  if (offered.empty()) return current;
  const auto found = std::ranges::find(offered, current);
  if (found == offered.end() || found + 1 == offered.end()) return offered.front();
  return *(found + 1);
}

int OfferedChip(std::span<const int> offered, int current) {
  if (offered.empty() || Holds(offered, current)) return current;
  return offered.front();
}

// The order of steps matters, because a doubling also doubles the accepted bets and all steps
// before it. From 10 accepted, a bet of 5 and then a doubling gives 30; the other way round gives
// 25.
Bets FoldSteps(const Bets& accepted, std::span<const PlayerBetStep> steps) {
  Bets bets = accepted;
  for (const PlayerBetStep& step : steps) {
    if (step.type == JsskOperateType::Bet) {
      bets[step.data.area] += step.data.amount;
    } else {
      for (auto& [area, amount] : bets) amount *= 2;
    }
  }
  return bets;
}

// Gives increases only: 30 wanted over 10 accepted sends 20, and an area wanted at or below its
// accepted amount is left out.
AreaAmounts StillToSend(const Bets& accepted, const Bets& wanted) {
  AreaAmounts send;
  for (const auto& [area, amount] : wanted) {
    const auto had = accepted.find(area);
    const int64_t more = amount - (had == accepted.end() ? 0 : had->second);
    if (more > 0) send.push_back({area, more});
  }
  return send;
}

int64_t Total(const Bets& bets) {
  int64_t sum = 0;
  for (const auto& [area, amount] : bets) sum += amount;
  return sum;
}

std::string Shown(int64_t thousandths) { return ScaledText(thousandths, 3, 3, true); }

bool FitsWire(int64_t amount) { return amount >= 0 && amount <= std::numeric_limits<int32_t>::max(); }

int AngleToIconIndex(float degrees) {
  // `fmod` keeps the sign, so the next line brings angles from 0 up into the negative turn: 90 and
  // -270 then name the same icon.
  float turned = std::fmod(degrees, 360.0f);
  if (turned >= 0) turned -= 360;
  int index = static_cast<int>(std::nearbyint(std::fabs(turned / kIconAngle)));
  // An angle just short of a full turn rounds up to the count, which is icon 0 again.
  if (index == kIconCount) index = 0;
  return index;
}

int StopNumberOf(int iconIndex) { return (kIconCount - iconIndex % kIconCount) % kIconCount; }

int LightSteps(int currentIndex, int stopNumber) {
  const int target = (stopNumber + kSlowTurns) % kIconCount;
  // Adding the count before subtracting keeps the steps at 1 or more for inputs that are not
  // negative.
  return StopNumberOf(currentIndex) + kIconCount - target;
}

// A whole-table value outranks any areas beside it. With nothing left after the specials, the
// ending keeps its default.
Outcome OutcomeOf(std::vector<int> results) {
  Outcome outcome;
  for (int special : kSpecialAreas) RemoveFirst(results, special);
  if (const auto whole = std::ranges::find_if(results, IsWholeTable); whole != results.end()) {
    outcome.ending = Ending::Whole;
    outcome.wholeTable = *whole;
    outcome.areas = results;
    return outcome;
  }
  outcome.areas = results;
  if (results.empty()) return outcome;
  if (results.size() == 1) {
    outcome.ending = Ending::Single;
    return outcome;
  }
  std::ranges::sort(outcome.areas);
  // Sorted first, so the order of the draw does not matter; with more than two areas, the two
  // lowest decide.
  const int first = outcome.areas[0], second = outcome.areas[1];
  outcome.ending = first + 1 == second              ? Ending::Row
                   : first + kAreasPerRow == second ? Ending::Column
                                                    : Ending::Other;
  return outcome;
}

// The trio is tested first, since each of its members would match alone. Otherwise the earliest in
// the list wins: 9 with 14 gives 1.
std::optional<int> LampOf(std::span<const int> results) {
  if (Holds(results, 4) && Holds(results, 9) && Holds(results, 14)) return 5;
  constexpr int kLamps[] = {4, 9, 14, kHouseTakesAll, kHousePaysAll};
  for (int lamp = 0; lamp < std::ssize(kLamps); ++lamp) {
    if (Holds(results, kLamps[lamp])) return lamp;
  }
  return std::nullopt;
}

std::vector<int> WithoutSpecials(std::span<const int> results) {
  std::vector<int> rest(results.begin(), results.end());
  for (const int special : kSpecialAreas) {
    if (const auto found = std::ranges::find(rest, special); found != rest.end()) rest.erase(found);
  }
  return rest;
}

bool HasWon(std::span<const int> results, const Bets& own) {
  for (int value : results) {
    if (own.contains(value)) return true;
    if (value == kHousePaysAll && !own.empty()) return true;
  }
  return false;
}

std::vector<int> LitAreas(std::span<const int> results, int areaCount) {
  std::vector<int> lit;
  // Only the first entry is tested for a whole-table value.
  if (!results.empty() && results.front() == kHousePaysAll) {
    for (int area = 0; area < areaCount; ++area) lit.push_back(area);
    return lit;
  }
  if (!results.empty() && results.front() == kHouseTakesAll) return lit;
  for (int value : results) {
    if (value >= 0 && value < areaCount && !Holds(lit, value)) lit.push_back(value);
  }
  return lit;
}

bool IsSpecialSum(int sum) {
  constexpr int kSpecials[] = {4, 9, 14, kHouseTakesAll, kHousePaysAll};
  // Each mask is one subset of the values, so 13 (4 + 9) passes, and so does 0, the empty subset.
  for (unsigned mask = 0; mask < 1u << std::size(kSpecials); ++mask) {
    int total = 0;
    for (size_t bit = 0; bit < std::size(kSpecials); ++bit) {
      if (mask & 1u << bit) total += kSpecials[bit];
    }
    if (total == sum) return true;
  }
  return false;
}

// The pointers lead into `history`, so they must not outlive its entries.
std::vector<const HistoryEntry*> NewestFirst(const History& history, size_t count) {
  std::vector<const HistoryEntry*> order;
  for (const HistoryEntry& entry : history) order.push_back(&entry);
  // Newest first; of equal numbers, the one stored first stays first.
  for (size_t i = 1; i < order.size(); ++i) {
    for (size_t j = i; j > 0 && order[j - 1]->periods < order[j]->periods; --j)
      std::swap(order[j - 1], order[j]);
  }
  if (order.size() > count) order.resize(count);
  return order;
}

std::vector<const HistoryEntry*> OldestFirst(const History& history) {
  std::vector<const HistoryEntry*> order;
  for (const HistoryEntry& entry : history) order.push_back(&entry);
  for (size_t i = 1; i < order.size(); ++i) {
    for (size_t j = i; j > 0 && order[j - 1]->periods > order[j]->periods; --j)
      std::swap(order[j - 1], order[j]);
  }
  return order;
}

int NextPeriod(const History& history) {
  if (history.empty()) return 1;
  // The largest number has no next; it stays.
  const int last = history.back().periods;
  return last == std::numeric_limits<int>::max() ? last : last + 1;
}

bool IsCard(int code) { return code >= 1 && code <= kLastCard; }

int CardArea(int code) {
  if (code >= kSmallJoker) return kJokerArea;
  // Codes start at 1; without the subtraction, the last card of each suit would fall into the
  // next.
  return (code - 1) / kCardsPerSuit;
}

}  // namespace hall::wheel
