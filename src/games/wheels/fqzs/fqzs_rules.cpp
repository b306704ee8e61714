/*
 * Turns a round's plain values into what the table shows: which kind bet is refused, the result
 * panel, the history strip, and where the two rings stop. The functions keep no state, so equal
 * input gives equal output. For the lamp ring, a result becomes one or two runs, and a run's
 * target becomes a slot and a count of moves. For the centre ring, the stop id picks a model,
 * whose angle is then tested frame by frame until it can be caught and parked.
 */
#include "games/wheels/fqzs/fqzs_rules.h"

#include <algorithm>
#include <cmath>

namespace hall::wheel {
namespace {

bool Contains(std::span<const int> ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// An absent id gives none rather than 0, so the caller can keep the multiple it already has.
std::optional<int64_t> MultipleOf(std::span<const AreaAmount> multiples, int id) {
  const auto found = std::ranges::find(multiples, id, &AreaAmount::area);
  if (found == multiples.end()) return std::nullopt;
  return found->amount;
}

// fmod keeps the sign of its input, so a negative rest is lifted by a turn: -30 gives 330.
float Wrapped(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

bool FqzsKindRefused(const Bets& bets, int area) {
  if (area != kFqzsBirds && area != kFqzsBeasts) return false;
  // An entry of 0 for the other kind does not count as a bet.
  const auto other = bets.find(area == kFqzsBirds ? kFqzsBeasts : kFqzsBirds);
  return other != bets.end() && other->second > 0;
}

FqzsResultShow FqzsResultShowOf(std::span<const int> results, int multiple,
                                std::span<const AreaAmount> multiples) {
  FqzsResultShow show;
  for (int id : results) {
    const bool kind = id == kFqzsBirds || id == kFqzsBeasts || IsWholeTable(id);
    // Not the opposite of `kind`: a whole-table id is both and fills both pictures.
    const bool animal = id != kFqzsBirds && id != kFqzsBeasts && id != kFqzsShark;
    const std::optional<int64_t> found = MultipleOf(multiples, id);
    if (animal) {
      show.animalPicture = "Animal_" + std::to_string(id);
      if (found) show.animalMultiple = *found;
    }
    if (kind) {
      show.kindPicture = "ResultType" + std::to_string(id);
      if (found) show.kindMultiple = *found;
    }
  }
  // The shark is tested first, so it decides the layout even beside a house id. A multiple of 30
  // shows gold with 30, and 0 shows silver with 24.
  if (Contains(results, kFqzsShark)) {
    show.layout = FqzsLayout::Shark;
    const bool gold = multiple >= 1;
    show.sharkMultiple = gold ? multiple : kFqzsSilverMultiple;
    show.sharkPicture = gold ? "Animal_88" : "Animal_8";
    show.sharkFrame = gold ? "k_bg-5" : "k_bg-6";
  } else if (Contains(results, kHouseTakesAll) || Contains(results, kHousePaysAll)) {
    show.layout = FqzsLayout::Special;
  }
  return show;
}

std::vector<std::string> FqzsStripOf(const History& history) {
  std::vector<const HistoryEntry*> order;
  for (const HistoryEntry& entry : history) order.push_back(&entry);
  // Newest first; rounds of one number keep their order.
  std::ranges::sort(order, [](const HistoryEntry* a, const HistoryEntry* b) {
    return a->periods != b->periods ? a->periods > b->periods : a < b;
  });
  if (order.size() > kFqzsStripLength) order.resize(kFqzsStripLength);
  std::vector<std::string> pictures;
  for (const HistoryEntry* entry : order) {
    // A round without results is shown as id 0.
    const int id = entry->results.empty() ? 0 : entry->results.front();
    const bool gold = id == kFqzsShark && entry->multiple != 0;
    pictures.push_back("images/Animal_" + std::to_string(gold ? kFqzsGoldShark : id));
  }
  return pictures;
}

std::vector<FqzsLampRun> FqzsLampRuns(std::span<const int> results, int goldSharkMultiple) {
  std::vector<int> ids(results.begin(), results.end());
  if (ids.empty()) return {};
  const auto plain = [&](std::string sound) {
    return FqzsLampRun{.target = ids.front(), .sound = std::move(sound)};
  };
  // The house ids go before the shark, so a result holding both gets a single run.
  if (Contains(ids, kHouseTakesAll)) return {plain("fqzs_animate100")};
  if (Contains(ids, kHousePaysAll)) return {plain("fqzs_animate-100")};
  if (!Contains(ids, kFqzsShark)) return {plain("fqzs_animate" + std::to_string(ids.front()))};
  const int shark = goldSharkMultiple == 0 ? kFqzsShark : kFqzsGoldShark;
  const std::string sound = "fqzs_animate" + std::to_string(shark);
  // With the shark taken out, the front is the follow-up id wherever the shark stood. For {8, 5}
  // and multiple 0, a silent run goes to 8, then one to 5 plays fqzs_animate8.
  ids.erase(std::ranges::find(ids, kFqzsShark));
  if (ids.empty()) return {FqzsLampRun{.target = shark, .sound = sound}};
  return {FqzsLampRun{.target = shark},
          FqzsLampRun{.target = ids.front(), .extraTurn = false, .flyingIcon = false, .sound = sound}};
}

std::optional<LampStop> FqzsLampStop(std::span<const int> ring, int steps, int target, bool extraTurn) {
  const int count = static_cast<int>(ring.size());
  if (count == 0) return std::nullopt;
  const int tail = (steps % count + count) % count;
  const std::optional<int> slot = FindOnRing(ring, tail, target);
  if (!slot) return std::nullopt;
  int distance = *slot - tail;
  // A target on the tail's own slot is a whole turn away, not 0.
  if (distance <= 0) distance += count;
  int moves = distance - kFqzsLampTrain;
  const bool again = extraTurn && moves <= kFqzsLampTrain + 1;
  // On 28 slots with the tail on 2 and the target on 10, the distance is 8 and the moves 4; as 4
  // is at most 5, the extra turn makes them 32.
  if (again) moves = distance + count - kFqzsLampTrain;
  if (moves < LampRing::kSlowMoves) moves += count;
  return LampStop{*slot, moves, again};
}

float FqzsRingAngle(float turn, int index, float spacing) {
  return Wrapped(Wrapped(turn) + static_cast<float>(index) * spacing);
}

int FqzsStopId(int firstResult, int multiple) { return multiple >= 1 ? kFqzsGoldShark : firstResult; }

int FqzsChosenModel(std::span<const int> modelIds, int stopId, float turn, float spacing) {
  int first = -1;
  for (int i = 0; i < std::ssize(modelIds); ++i) {
    if (modelIds[static_cast<size_t>(i)] != stopId) continue;
    // A model at 90 has 89.25 degrees to go to the catch, one at 200 nearly a whole turn.
    if (FqzsRingAngle(turn, i, spacing) <= kFqzsChoiceAngle) return i;
    if (first < 0) first = i;
  }
  return first;
}

std::optional<float> FqzsCatchTurn(float angle, float turn) {
  const float at = Wrapped(angle);
  if (at > kFqzsCatchFrom && at < kFqzsCatchTo) return 0.0f;
  const float midway = (kFqzsCatchFrom + kFqzsCatchTo) / 2;
  // The middle of the window is 179.25: a model at 175 is 4.25 short, so a turn of 8 catches it
  // and a turn of 4 does not.
  const float ahead = Wrapped(midway - at);
  if (ahead > turn) return std::nullopt;
  return ahead;
}

// Degrees past the front, which SlowerRotate adds to its last turn.
float FqzsParkAngle(int stopId) {
  switch (stopId) {
    case 7:
    case 4: return 2;
    case 0: return 5;
    case kFqzsGoldShark:
    case kFqzsShark:
    case 5:
    case kHousePaysAll: return 4;
    case kHouseTakesAll: return 6;
    default: return 0;
  }
}

}  // namespace hall::wheel
