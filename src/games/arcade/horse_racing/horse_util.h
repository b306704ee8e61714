// The horse race's round as the client keeps it, and the plain rules of its board and track. `HorseUtil` is
// one per running client (`HorseUtil::Ins()`), so the room's figures outlive the scene between visits and a
// test gets fresh ones. Amounts are in thousandths of a shown chip, 64-bit here and 32-bit on the wire.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/games/horse_racing.pb.h"

namespace hall {

namespace horse {

inline constexpr int kAreas = 15;
inline constexpr int kHorses = 6;
inline constexpr int kHistoryPlaces = 5;
inline constexpr float kDesignWidth = 1334;

struct Point {
  float x = 0;
  float y = 0;
  bool operator==(const Point&) const = default;
};

// The track picture's size at a scale of 1.
inline constexpr Point kMapNormalSize = {6240, 2745.6f};

// "1-6" for area 1 ... "5-6" for area 15; empty outside them.
std::string_view AreaLabel(int areaId);
bool IsArea(int areaId);
bool IsHorse(int horseId);
// What a race, a list of totals, a stake's answer or the room's data names that cannot be, or none: a result
// or an area that is none of the fifteen pairs, a horse that is none of the six, or one horse twice; in the
// room's data, which skips an area that is none of the fifteen, a chip of no worth, or a stake, a total or a
// limit below nothing.
std::optional<std::string> Impossible(const pb::HorseGameOverS2C& race);
std::optional<std::string> Impossible(const pb::HorseGetRoomDataS2C& room);
std::optional<std::string> Impossible(const pb::HorseAllBetS2C& totals);
std::optional<std::string> Impossible(const pb::HorseOwnBetS2C& stake);
// An amount that the wire's 32-bit field can carry.
bool FitsWire(int64_t amount);
// The chip after `current`: the next of the room's, round to the first; the first when `current` is not one.
std::optional<int64_t> NextChip(const std::vector<int64_t>& chips, int64_t current);
// A stake of `chip` more on an area that holds `staked` would pass its limit.
bool PassesLimit(int64_t limit, int64_t staked, int64_t chip);
// A result in, the oldest out when the five places are full.
void AppendResult(std::vector<pb::HorseHistroyData>& history, const pb::HorseHistroyData& result);
// Which result history place `place` shows (0 the newest), or none.
std::optional<size_t> HistoryIndex(size_t count, size_t place);
// An amount in thousandths as the board shows it: "10", "2.5".
std::string Figure(int64_t thousandths);
// The seconds of a leg, from the decimal text the server sends; none when it does not read or is negative.
std::optional<float> LegSeconds(std::string_view text);

// The track: where each horse's gate is, where the track starts, and the five legs of its pan.
Point Gate(int horseId, float scaleX);
Point TrackStart(float scaleX);
struct PanLeg {
  std::optional<float> x;  // the leg moves x, or y, or, with neither, is a pause
  std::optional<float> y;
  float seconds = 0;
};
std::vector<PanLeg> PanLegs(float scaleX, const std::array<float, 5>& durations);
inline constexpr std::array<float, 5> kPanDurations = {8, 4, 2, 4, 3};
// The horses' order from the back to the front: by height, highest first; at equal height the earlier horse
// is drawn in front. `heights` is by horse index; the result lists indexes, the last drawn over the rest.
std::vector<size_t> DrawOrder(const std::vector<float>& heights);

}  // namespace horse

struct HorseUtil {
  static HorseUtil& Ins();

  // The chips the room offers, in the server's order.
  std::vector<int64_t> AllowBetType;
  bool iBetStage = false;
  int64_t curSingleBetNum = 1;
  std::map<int, int64_t> CurPerAreaMultiple;
  std::map<int, int64_t> AreaLimit;
  // The stakes the server accepted since the round started.
  std::map<int, int64_t> PlayerCurRoundBetDic;
  // The last round's end; none once room data has rebuilt the board.
  std::optional<pb::HorseGameOverS2C> CurGameOverData = pb::HorseGameOverS2C();
  // Oldest first, at most five.
  std::vector<pb::HorseHistroyData> HistroyDatas;

  float MapScaleX = 1;

  // The player's stake this round, on one area and in all.
  int64_t Staked(int areaId) const;
  int64_t StakedInAll() const;
};

}  // namespace hall
