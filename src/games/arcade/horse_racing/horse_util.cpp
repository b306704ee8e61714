/*
 * Holds the rules of the race as plain functions: which messages are possible, how chips, limits,
 * history and amounts work, and where the track's pieces go. They keep no state of their own, so
 * the proxy can check a message before it touches the round and the window can ask for labels and
 * figures freely. The shared state is the one `HorseUtil`, whose stakes are summed at the end.
 */
#include "games/arcade/horse_racing/horse_util.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "engine/base/registry.h"
#include "fmt/format.h"

namespace hall {

namespace horse {

namespace {

// The blank at index 0 lets an area id index the table directly. The window takes the horses from
// the first and third characters, so a label has to keep its form of digit, dash, digit.
constexpr std::array<std::string_view, kAreas + 1> kAreaLabels = {"",    "1-6", "1-5", "1-4", "1-3", "1-2",
                                                                  "2-6", "2-5", "2-4", "2-3", "3-6", "3-5",
                                                                  "3-4", "4-6", "4-5", "5-6"};

// The gates, 75 apart, horse 1 highest.
constexpr Point kFirstGate = {-2808, 1130};
constexpr float kGateStep = 75;
constexpr Point kTrackStart = {2343, -997.8f};

}  // namespace

bool IsArea(int areaId) { return areaId >= 1 && areaId <= kAreas; }
bool IsHorse(int horseId) { return horseId >= 1 && horseId <= kHorses; }

std::optional<std::string> Impossible(const pb::HorseGameOverS2C& race) {
  if (!IsArea(race.result().result())) return fmt::format("no pair {}", race.result().result());
  std::set<int> horses;
  for (const pb::HorseGameOverData& runner : race.horsedata()) {
    if (!IsHorse(runner.horseid())) return fmt::format("no horse {}", runner.horseid());
    // `insert` reports false for an id already seen. A race that lists fewer than six horses, or
    // none, passes.
    if (!horses.insert(runner.horseid()).second) return fmt::format("horse {} twice", runner.horseid());
  }
  return std::nullopt;
}

std::optional<std::string> Impossible(const pb::HorseGetRoomDataS2C& room) {
  // An empty list of chips passes; the proxy then keeps the chips it had.
  for (int chip : room.chips()) {
    if (chip <= 0) return fmt::format("a chip of {}", chip);
  }
  // An area that is none of the fifteen is skipped as the room's data is taken.
  for (const pb::HorseAreaData& area : room.areadata()) {
    if (!IsArea(area.areaid())) continue;
    if (area.ownbet() < 0 || area.allbet() < 0 || area.limit() < 0) {
      return fmt::format("area {} below nothing", area.areaid());
    }
  }
  return std::nullopt;
}

std::optional<std::string> Impossible(const pb::HorseAllBetS2C& totals) {
  for (const pb::HorseAreaData& area : totals.areadata()) {
    if (!IsArea(area.areaid())) return fmt::format("no area {}", area.areaid());
  }
  return std::nullopt;
}

std::optional<std::string> Impossible(const pb::HorseOwnBetS2C& stake) {
  if (!IsArea(stake.areaid())) return fmt::format("no area {}", stake.areaid());
  return std::nullopt;
}

std::string_view AreaLabel(int areaId) {
  // The view points into the static table, so it stays valid for the caller.
  return IsArea(areaId) ? kAreaLabels[static_cast<size_t>(areaId)] : "";
}

bool FitsWire(int64_t amount) {
  return amount >= std::numeric_limits<int32_t>::min() && amount <= std::numeric_limits<int32_t>::max();
}

// With chips 10, 50 and 100, a current 50 gives 100 and a current 100 wraps to 10. A chip that is
// not in the list leaves `next` at 0, the first.
std::optional<int64_t> NextChip(const std::vector<int64_t>& chips, int64_t current) {
  if (chips.empty()) return std::nullopt;
  size_t next = 0;
  for (size_t i = 0; i < chips.size(); ++i) {
    if (chips[i] == current) {
      next = (i + 1) % chips.size();
      break;
    }
  }
  return chips[next];
}

// Reaching the limit exactly is allowed: for a limit of 100 and 90 staked, 10 more passes nothing
// and 11 does.
bool PassesLimit(int64_t limit, int64_t staked, int64_t chip) { return limit < staked + chip; }

void AppendResult(std::vector<pb::HorseHistroyData>& history, const pb::HorseHistroyData& result) {
  while (history.size() >= static_cast<size_t>(kHistoryPlaces)) history.erase(history.begin());
  history.push_back(result);
}

std::optional<size_t> HistoryIndex(size_t count, size_t place) {
  // Without this check the unsigned subtraction below would wrap. Of 3 results, place 0 shows
  // index 2, place 2 shows index 0 and place 3 shows none.
  if (place >= count) return std::nullopt;
  return count - 1 - place;
}

std::string Figure(int64_t thousandths) {
  // Whole amounts are printed as integers and so keep their digits however large; 2500 takes the
  // other way and reads "2.5".
  if (thousandths % 1000 == 0) return fmt::format("{}", thousandths / 1000);
  return fmt::format("{:.7g}", static_cast<double>(thousandths) / 1000);
}

std::optional<float> LegSeconds(std::string_view text) {
  float seconds = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, seconds, std::chars_format::fixed);
  // The whole text must be a number: "1.5s" stops early, and so does "1e3", as the fixed format
  // takes no exponent. `from_chars` also reads "inf" and "nan", hence the test for finite values.
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(seconds) || seconds < 0) {
    return std::nullopt;
  }
  return seconds;
}

Point Gate(int horseId, float scaleX) {
  // An id that is no horse gets the gate of horse 1. Horse 3 stands at 1130 - 2 * 75 = 980; only x
  // follows the screen's scale.
  const int index = IsHorse(horseId) ? horseId - 1 : 0;
  return {kFirstGate.x * scaleX, kFirstGate.y - kGateStep * static_cast<float>(index)};
}

Point TrackStart(float scaleX) { return {kTrackStart.x * scaleX, kTrackStart.y}; }

std::vector<PanLeg> PanLegs(float scaleX, const std::array<float, 5>& durations) {
  // The order of the legs matters, as each duration belongs to its place. The second entry is a
  // fixed pause that takes no duration, so five durations give six entries: with `kPanDurations`
  // 21 seconds of movement and 0.3 of rest.
  return {
      {.x = -2222 * scaleX, .seconds = durations[0]}, {.seconds = 0.3f},
      {.y = -155, .seconds = durations[1]},           {.y = 950, .seconds = durations[2]},
      {.x = -30 * scaleX, .seconds = durations[3]},   {.x = kTrackStart.x * scaleX, .seconds = durations[4]}};
}

// Heights 3, 1, 2 sort to the indexes 1, 2, 0 and come back reversed as 0, 2, 1. Only a strictly
// greater height swaps, so equal heights keep their order in the sort and the reversal puts the
// earlier horse last, in front.
std::vector<size_t> DrawOrder(const std::vector<float>& heights) {
  std::vector<size_t> order(heights.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Ascending by height, equal heights in their order; then placed from the lowest up, each right after the
  // track's first picture, so the highest ends first (at the back) and the lowest last (in front).
  for (size_t pass = 0; pass + 1 < order.size(); ++pass) {
    for (size_t i = 0; i + 1 < order.size() - pass; ++i) {
      if (heights[order[i]] > heights[order[i + 1]]) std::swap(order[i], order[i + 1]);
    }
  }
  // Placing each at the same slot in turn reverses the list: the one placed last (the highest) is first.
  return {order.rbegin(), order.rend()};
}

}  // namespace horse

HorseUtil& HorseUtil::Ins() { return The<HorseUtil>(); }

int64_t HorseUtil::Staked(int areaId) const {
  // A lookup that adds nothing: an area without a stake reads 0 and stays out of the map.
  auto found = PlayerCurRoundBetDic.find(areaId);
  return found == PlayerCurRoundBetDic.end() ? 0 : found->second;
}

int64_t HorseUtil::StakedInAll() const {
  int64_t all = 0;
  for (const auto& [area, stake] : PlayerCurRoundBetDic) all += stake;
  return all;
}

}  // namespace hall
