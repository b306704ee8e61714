/*
 * Checks the baccarat and fishing helpers, the bundle lists of game modes and the ranking of
 * renderers against small hand-made inputs. The table-driven tests load rows with Fill, set the
 * room or mode in globals() and then ask the helper. Tables, globals, the wall clock and the
 * screen are shared by the whole process, and no test here puts them back.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "core/base/global_variable.h"
#include "core/services/baccarat_util.h"
#include "core/services/catch_fish_utils.h"
#include "core/services/device_rank.h"
#include "core/services/game_modes.h"
#include "engine/base/message_values.h"
#include "engine/base/registry.h"
#include "engine/base/wall_clock.h"
#include "engine/render/screen.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

using Map = Value::Map;
constexpr float kPi = std::numbers::pi_v<float>;

// Rows pass through WriteTableFile and LoadBin, so they are read from the binary form of a table.
// The name must be one that FindTable knows, and it need not resemble the member: p_gameRoomInfo
// takes "RoomModeInfo".
void Fill(RecordTable& table, const char* file, const std::vector<Map>& members) {
  const TableInfo& info = *FindTable(file);
  RowList rows;
  for (const Map& row : members) FillMessage(*rows.emplace_back(NewRow(info)), row);
  table.LoadBin(WriteTableFile(info, rows));
}

TEST(RoomLookups, ChipsKeepTheirOrderAndRatesComeFromTheSign) {
  Fill(tables().p_chipsInfo, "ChipsInfo",
       {{{"keyId", 101}, {"iPrice", 5}}, {{"keyId", 102}, {"iPrice", 50}}});
  Fill(tables().p_gameRoomInfo, "RoomModeInfo",
       {{{"keyId", 60001}, {"szChipsIconID", "102;101;;999"}, {"szRoomSign", "×2.5"}},
        {{"keyId", 60002}, {"szRoomSign", "x"}},
        {{"keyId", 60004}, {"szRoomSign", "x1"}}});
  // "102;101;;999" gives 50 and 5 in the order of the list, nothing for the empty piece, and 0 for
  // chip 999, which has no row.
  EXPECT_EQ(BaccaratUtil::GetRoomChipsNum(60001), (std::vector{50, 5, 0}));
  EXPECT_TRUE(BaccaratUtil::GetChipsIconID(1).empty());
  // A sign without a number and a room without a row both rate 0.
  for (const auto& [room, rate] : {std::pair{60001, 2.5f}, {60002, 0}, {60004, 6000}, {1, 0}}) {
    globals().current_roomID = room;
    EXPECT_EQ(CatchFishUtils::GetRoomRate()[2], rate) << room;
  }
}

TEST(GameModes, NameTheirBundles) {
  Fill(tables().p_gameModeInfo, "GameModeInfo",
       {{{"keyId", 1002}, {"iID", 1002}, {"szResBundleName", "own"}}});
  using Names = std::vector<std::string>;
  EXPECT_EQ(GetCurModeRes(), (Names{"commonres", "sounds"}));
  globals().current_gamemode = 1002;
  EXPECT_EQ(GetCurModeRes(),
            (Names{"own", "pokercardsres", "chipsres", "baccaratres", "commonres", "sounds"}));
}

TEST(FishingClock, FollowsTheServerFromTheLastJoin) {
  The<WallClock>().Set(WallClock::TimePoint(std::chrono::hours(1)));
  globals().gameNetDelayTime = 35.9;
  CatchFishUtils::SetServerTicks(1'000'000);
  // The result is the server's 1'000'000, 250 for this quarter second, and 55 more: a whole
  // number, though the delay is 35.9.
  The<WallClock>().Advance(0.25);
  CatchFishUtils::UpdateAsyncTicks();
  EXPECT_EQ(CatchFishUtils::GetCurrentTicks(), 1'000'305);
  EXPECT_EQ(CatchFishUtils::GetLocalGID(), 500'000'001);
}

TEST(FishingGeometry, AnglesAndScreens) {
  // Straight down is three quarters of a turn, not -kPi / 2.
  EXPECT_FLOAT_EQ(CatchFishUtils::CaclAngle({0, 0}, {0, -1}, false), 1.5f * kPi);
  CatchFishUtils::Ins().seatsReversed = true;
  EXPECT_FLOAT_EQ(CatchFishUtils::CaclAngle({667, 375}, {700, 375}, false), kPi);
  EXPECT_FLOAT_EQ(CatchFishUtils::CaclAngle({667, 375}, {700, 375}, true), 0);
  // This angle is in degrees, while CaclAngle answers in radians.
  EXPECT_FLOAT_EQ(CatchFishUtils::CalcPositionByAngle(90, 2).x, 2);
  The<Screen>().Resize(2340, 1080);
  EXPECT_NEAR(CatchFishUtils::ConvertCanvasPosition({767, 425}).x, 121.8f, 0.05f);
}

TEST(FishingGeometry, PathsAreSampledAtTheGivenDistance) {
  const std::vector<Vec2> points = {{0, 0}, {0, -100}, {100, -100}, {100, 0}, {0, 0}};
  std::vector<CFMovePoint> path;
  // A Bezier curve of degree n needs n + 1 control points, so five points serve 4 but not 5.
  CatchFishUtils::BuildBezier(path, 5, points, 1);
  EXPECT_TRUE(path.empty());
  CatchFishUtils::BuildBezier(path, 4, points, 0);
  EXPECT_EQ(path.size(), 1002u);

  path.clear();
  CatchFishUtils::BuildBezier(path, 3, points, 10);
  // Gaps must lie between 9.99 and 10.21: at the asked distance of 10 or slightly beyond it.
  for (size_t i = 1; i < path.size(); ++i)
    EXPECT_NEAR(distance(path[i - 1].position, path[i].position), 10.1f, 0.11f);
  EXPECT_NEAR(path[1].angle, -kPi / 2, 0.05f);
  EXPECT_NEAR(path.back().angle, 0, 0.1f);
}

TEST(DeviceRank, JudgesTheRendererByItsName) {
  // "GC1000T" must not be taken for the shorter "GC1000" (420 against 97), and a model without a
  // rank gives 0.
  const std::pair<const char*, int> cases[] = {
      {"PowerVR SGX 544MP", 650}, {"Adreno (TM) 330", 2400}, {"Mali-T760", 2500},     {"Mali-G99", 0},
      {"Vivante GC1000", 97},     {"GC1000T", 420},          {"NVIDIA Tegra 3", 560}, {"GeForce 14", 0},
      {"llvmpipe", 500}};
  for (const auto& [name, rank] : cases)
    EXPECT_EQ(APerformanceTest::estimateRankForRenderer(name), rank) << name;
}

}  // namespace
}  // namespace hall
