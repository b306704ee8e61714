// What every fishing game needs below its family: the estimate of the server's clock, ids for the client's
// own bullets, the geometry of the 1334x750 plane (origin at the bottom left), the room rates, and three
// formatters that other games use too. A game's own constants (its bundle, its seats) are its own; it offers
// them to scripts as members of this class from its `Register` function (`OfferFishingConstant`).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/chip_format.h"
#include "engine/base/math.h"

namespace hall {

class Object;

namespace rows {
class RoomModeInfo;
}

// A point of a fish's path, and the heading there in radians.
struct CFMovePoint {
  Vec2 position{0, 0};
  float angle = 0;
};

class CatchFishUtils {
 public:
  using RoomRates = std::array<float, 11>;

  static constexpr int64_t MAX_DIFFRENCE = 2000;
  static constexpr char FISH_RES_ROOT[] = "FishRes/Prefab/";
  static constexpr RoomRates advancedRooms = {0,        10000,    6000, 4333.33f, 3500, 3000,
                                              2666.66f, 2428.57f, 2250, 2111.11f, 2000};

  static CatchFishUtils& Ins();

  // The signed-in user's id, set by each game when its scene starts.
  int PLAYER_GID = 0;
  // True while the local player sits at the top and the view is turned; the seat mirror sets it.
  bool seatsReversed = false;

  // The clock, in milliseconds since 1970.
  static int64_t GetLocalTicks();
  static void SetServerTicks(int64_t ticks);
  static int64_t GetCurrentTicks();
  static void UpdateAsyncTicks();
  // The network delay.
  static int64_t GetDelayTick(int64_t spawn_time = 0);

  // The next id for an object that the client makes, from 500,000,001.
  static int64_t GetLocalGID();

  // The heading from `pos1` to `pos2` in [0, 2π). A server's target (`iClient` false) is mirrored in a turned
  // view.
  static float CaclAngle(Vec2 pos1, Vec2 pos2, bool iClient);
  // `angle` is in degrees, from up towards the right.
  static Vec2 CalcPositionByAngle(float angle, float radius);
  static float CalcDistance(Vec2 pos1, Vec2 pos2);
  static Vec2 ConvertToClientPos(Vec2 pos);
  static Vec2 ConvertToServerPos(Vec2 pos);
  static Vec2 ConvertCanvasPosition(Vec2 position);
  static Vec2 ConvertCanvasScreenPosition(Vec2 position);
  static Vec2 ConvertCanvasServerPosition(Vec2 position);
  static float LerpFloat(float a, float b, float t) { return (b - a) * t + a; }

  // Appends points of the curve over 3 or 4 control points, at least `distance` apart.
  static void BuildBezier(std::vector<CFMovePoint>& move_points, int points_count,
                          std::span<const Vec2> points, float distance);
  static int Combination(int count, int r);
  static int Factorial(int number);

  // What a shot costs in the current room, by weapon level; zeros when the room names no rate.
  static RoomRates GetRoomRate();
  static RoomRates RatesOf(const rows::RoomModeInfo& room);
  static std::vector<int> GetChipsIconID(int roomid);

  // The formatters under the names that scripts know (`ChipFormat` does the work).
  static std::string ConvertNum(int64_t v, int64_t max = -1) { return ChipFormat::Grouped(v, max); }
  static std::string ConvertRealNum(int64_t v, int64_t /*max*/ = -1) { return ChipFormat::Digits(v); }
  static std::string ConvertFloatNum(std::string_view v, std::string_view max = {}) {
    return ChipFormat::Regrouped(v, max);
  }

  // Each takes little-endian floats off the front of `bytes`, and throws when too few are left.
  static Vec3 ReadVec3(std::string_view& bytes);
  static Vec4 ReadVec4(std::string_view& bytes);
  static Quat ReadQuaternion(std::string_view& bytes);
  static Mat4 ReadMatrix4x4(std::string_view& bytes);

  // The first object of that name, depth first from `origin` itself, inactive ones included.
  static Object* FindChildByName(Object* origin, std::string_view child_name);

 private:
  int64_t currentGID_ = 500'000'000;
  int64_t asyncTicks_ = 0;
  int64_t joinRoomStartTicks_ = 0;
};

}  // namespace hall
