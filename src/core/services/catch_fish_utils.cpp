/*
 * Provides the fish game's clock, coordinate conversions, curved paths, room rates and binary
 * readers. `SetServerTicks` stores the server's time with the local moment of its arrival, and
 * `GetCurrentTicks` works onward from the pair, so it must be set first for the result to follow
 * the server. That pair, the id counter and `seatsReversed` sit in the single `CatchFishUtils` and
 * are shared by all callers. The readers take their bytes off the front of the caller's view, so
 * the order of the calls must match the order of the data.
 */
#include "core/services/catch_fish_utils.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "core/base/global_variable.h"
#include "core/services/baccarat_util.h"
#include "engine/base/registry.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "resources/tables/room_rows.pb.h"

namespace hall {
namespace {

constexpr Vec2 kPlane{GlobalVariable::SCREEN_WIDTH, GlobalVariable::SCREEN_HEIGHT};
constexpr Vec2 kPlaneCentre{kPlane.x / 2, kPlane.y / 2};
constexpr float kPi = std::numbers::pi_v<float>;

constexpr int64_t kTicksPerFixedStep = 20;
constexpr float kBezierStep = 0.001f;
constexpr int kAdvancedRoomIds[] = {60004, 400004, 640003, 670003, 690003};

Vec2 ScreenRatios() {
  const GlobalVariable& global = globals();
  return {global.SCREEN_WIDTH_RATIO, global.SCREEN_HEIGHT_RATIO};
}

// Whatever is not 3 points is treated as 4, so the caller must rule out other sizes, as
// `BuildBezier` does.
Vec2 BezierAt(std::span<const Vec2> points, float t) {
  const float u = 1 - t;
  if (points.size() == 3) return u * u * points[0] + 2 * t * u * points[1] + t * t * points[2];
  return u * u * u * points[0] + 3 * t * u * u * points[1] + 3 * t * t * u * points[2] +
         t * t * t * points[3];
}

// In (-π, π].
float Heading(Vec2 from, Vec2 to) { return from == to ? 0 : std::atan2(to.y - from.y, to.x - from.x); }

float ReadFloat(std::string_view& bytes) {
  // Checked before anything is removed, so a failed read leaves the view as it was.
  if (bytes.size() < sizeof(float)) throw std::runtime_error("the data ends inside a number");
  uint32_t bits = 0;
  // The lowest byte comes first, on any machine: 00 00 80 3F becomes 0x3F800000, which is 1.0.
  for (size_t i = 0; i < sizeof(float); ++i) bits |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
  bytes.remove_prefix(sizeof(float));
  return std::bit_cast<float>(bits);
}

}  // namespace

CatchFishUtils& CatchFishUtils::Ins() { return The<CatchFishUtils>(); }

int64_t CatchFishUtils::GetLocalTicks() { return The<WallClock>().UnixMilliseconds(); }

void CatchFishUtils::SetServerTicks(int64_t ticks) {
  Ins().asyncTicks_ = ticks + GetDelayTick();
  Ins().joinRoomStartTicks_ = GetLocalTicks();
}

// With server ticks of 5000, a delay of 100 and 250 ms passed since then, this gives 250 + 5100 =
// 5350, as long as `UpdateAsyncTicks` has added nothing.
int64_t CatchFishUtils::GetCurrentTicks() {
  return GetLocalTicks() - Ins().joinRoomStartTicks_ + Ins().asyncTicks_;
}
void CatchFishUtils::UpdateAsyncTicks() { Ins().asyncTicks_ += kTicksPerFixedStep; }
int64_t CatchFishUtils::GetDelayTick(int64_t /*spawn_time*/) {
  return static_cast<int64_t>(globals().gameNetDelayTime);
}
int64_t CatchFishUtils::GetLocalGID() { return ++Ins().currentGID_; }

float CatchFishUtils::CaclAngle(Vec2 pos1, Vec2 pos2, bool iClient) {
  // With reversed seats a `pos2` that is not yet the client's is turned about the plane's centre:
  // (x, y) becomes (width - x, height - y).
  const float angle = Heading(pos1, Ins().seatsReversed && !iClient ? kPlane - pos2 : pos2);
  // Brings the negative half of the range up by a full turn, in radians: straight down, -π/2,
  // becomes 3π/2.
  return angle < 0 ? angle + kPi + kPi : angle;
}

// Takes degrees measured from the y axis towards the x axis, unlike the radians of `CaclAngle`: 0
// gives (0, radius) and 90 gives (radius, 0).
Vec2 CatchFishUtils::CalcPositionByAngle(float angle, float radius) {
  return radius * Vec2(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)));
}

float CatchFishUtils::CalcDistance(Vec2 pos1, Vec2 pos2) { return glm::distance(pos1, pos2); }
Vec2 CatchFishUtils::ConvertToClientPos(Vec2 pos) { return pos * ScreenRatios(); }
Vec2 CatchFishUtils::ConvertToServerPos(Vec2 pos) { return pos / ScreenRatios(); }
// Moves the origin from the plane's corner to its centre before stretching; the other way round,
// the shift would not fit the stretched width.
Vec2 CatchFishUtils::ConvertCanvasPosition(Vec2 position) {
  return ConvertCanvasScreenPosition(position - kPlaneCentre);
}
Vec2 CatchFishUtils::ConvertCanvasServerPosition(Vec2 position) { return position + kPlaneCentre; }

Vec2 CatchFishUtils::ConvertCanvasScreenPosition(Vec2 position) {
  // Only x is stretched, by the screen's shape relative to the plane's. A screen of the plane's
  // own proportions changes nothing.
  return {position.x * The<Screen>().Aspect() / (kPlane.x / kPlane.y), position.y};
}

// Appends to `move_points`, and does nothing for a count other than 3 or 4 or for too few points.
// A sample is kept once it lies at least `distance` from the last kept one: an evenly sampled
// straight path of length 10 with distance 3 keeps its start and three more points. The end itself
// is not added specially.
void CatchFishUtils::BuildBezier(std::vector<CFMovePoint>& move_points, int points_count,
                                 std::span<const Vec2> points, float distance) {
  if ((points_count != 3 && points_count != 4) || std::ssize(points) < points_count) return;
  const auto controls = points.first(static_cast<size_t>(points_count));
  move_points.push_back({controls.front(), 0});
  for (float t = 0; t < 1; t += kBezierStep) {
    const Vec2 last = move_points.back().position;
    const Vec2 sample = BezierAt(controls, t);
    if (CalcDistance(last, sample) >= distance) move_points.push_back({sample, Heading(last, sample)});
  }
}

// For 5 and 2 this is 120 / (2 * 6) = 10. Results are exact up to a count of 12, as 13! no longer
// fits in 32 bits; a divisor that has wrapped to 0 gives 0.
int CatchFishUtils::Combination(int count, int r) {
  const int64_t divisor = int64_t{Factorial(r)} * Factorial(count - r);
  return divisor == 0 ? 0 : static_cast<int>(Factorial(count) / divisor);
}

int CatchFishUtils::Factorial(int number) {
  uint32_t product = 1;  // Wraps, as 32-bit arithmetic does.
  // From 34! on the wrapped product is 0 and would stay so, which lets the loop end early for
  // large numbers.
  for (int factor = 2; factor <= number && product != 0; ++factor) product *= static_cast<uint32_t>(factor);
  return static_cast<int>(product);
}

CatchFishUtils::RoomRates CatchFishUtils::GetRoomRate() {
  const rows::RoomModeInfo* room = BaccaratUtil::GetRoomInfo(globals().current_roomID);
  return room ? RatesOf(*room) : RoomRates{};
}

CatchFishUtils::RoomRates CatchFishUtils::RatesOf(const rows::RoomModeInfo& room) {
  const auto rate = ParseFloat(Characters(room.szroomsign(), 1));
  // The list counts only when the sign holds a number; without one, a listed room gets zeros like
  // any other.
  if (rate && std::ranges::count(kAdvancedRoomIds, room.keyid()) > 0) return advancedRooms;
  RoomRates rates;
  rates.fill(rate.value_or(0));
  return rates;
}

std::vector<int> CatchFishUtils::GetChipsIconID(int roomid) { return BaccaratUtil::GetChipsIconID(roomid); }

Vec3 CatchFishUtils::ReadVec3(std::string_view& bytes) {
  // Braces make the reads run from left to right; as ordinary function arguments they could run in
  // any order and mix up the components. The other readers rely on this too.
  return {ReadFloat(bytes), ReadFloat(bytes), ReadFloat(bytes)};
}
Vec4 CatchFishUtils::ReadVec4(std::string_view& bytes) { return {ReadVec3(bytes), ReadFloat(bytes)}; }

Quat CatchFishUtils::ReadQuaternion(std::string_view& bytes) {
  const Vec4 parts = ReadVec4(bytes);
  // The data holds x, y, z, w, while the constructor takes w first.
  return {parts.w, parts.x, parts.y, parts.z};
}

Mat4 CatchFishUtils::ReadMatrix4x4(std::string_view& bytes) {
  // The constructor takes columns and the data holds rows, hence the transposition.
  return glm::transpose(Mat4{ReadVec4(bytes), ReadVec4(bytes), ReadVec4(bytes), ReadVec4(bytes)});
}

// Searches depth first with the origin itself included, so of several equal names the first on
// that path wins. A null origin gives null.
Object* CatchFishUtils::FindChildByName(Object* origin, std::string_view child_name) {
  if (!origin || origin->name() == child_name) return origin;
  for (Object* child : origin->Children()) {
    if (Object* found = FindChildByName(child, child_name)) return found;
  }
  return nullptr;
}

}  // namespace hall
