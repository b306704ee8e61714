/*
 * Builds lucky-wheel wins for robot names and hands them to the hub on a repeating timer. The
 * class draws the name and the roll and reads the clock; InventWin turns these into a message and
 * takes its random source as an argument, so equal inputs give an equal win. After each win the
 * cycle starts itself anew.
 */
#include "lobby/mainpage/invented_wins.h"

#include <algorithm>
#include <limits>

#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/text.h"
#include "engine/base/wall_clock.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/lucky_wheel.pb.h"
#include "resources/tables/player_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

constexpr float kIntervalSeconds = 3;
constexpr int kRolls = 1000;
constexpr int kListLength = 20;
constexpr size_t kLongestName = 8;
constexpr int kSmallestBigWin = 399;
constexpr int kRewardType = 1;

enum Wheel { kSilver, kGold, kDiamond };

struct Band {
  int lastRoll;
  int prize;
  // The odds of each wheel.
  int diamond, gold, silver;
};

// Sorted by lastRoll, each band starting just above the one before: rolls 27 to 77 pay 399. The
// last band must end at kRolls, or the search in InventWin could run past the table.
constexpr Band kBands[] = {
    {1, 1699, 1, 0, 0},    {6, 1299, 1, 0, 0},   {26, 699, 1, 0, 0},
    {77, 399, 10, 30, 0},  {177, 199, 0, 1, 0},  {277, 69, 10, 0, 100},
    {477, 19, 10, 31, 99}, {677, 9, 0, 30, 100}, {kRolls, 9, 0, 0, 1},
};

Wheel DrawWheel(const Band& band, Random& chance) {
  // The upper bound is exclusive. With odds of 10, 31 and 99 the draw is 0 to 139: 0 to 9 is
  // diamond, 10 to 40 gold, the rest silver.
  const int draw = chance.Range(0, band.diamond + band.gold + band.silver);
  return draw < band.diamond ? kDiamond : draw < band.diamond + band.gold ? kGold : kSilver;
}

int64_t TimeAfter(std::span<const pb::AllUserRecord> known, int64_t now) {
  // The shorter the list, the wider the step: 5 known wins give 15, while 19 or more give 1, so
  // the new win is still later than the newest.
  const int64_t step = std::max<int64_t>(1, kListLength - std::ssize(known));
  const int64_t base =
      known.empty() ? now : std::ranges::max_element(known, {}, &pb::AllUserRecord::itime)->itime();
  // Capping the base before adding keeps the sum from overflowing.
  return std::min(base, std::numeric_limits<int64_t>::max() - step) + step;
}

}  // namespace

pb::PushRecordSTC InventWin(int roll, std::string_view nickname, std::span<const pb::AllUserRecord> known,
                            int64_t now, Random& chance) {
  // Finds the first band whose lastRoll is not below the roll: 78 lands in the band up to 177 and
  // pays 199.
  const Band& band = *std::ranges::lower_bound(kBands, std::min(roll, kRolls), {}, &Band::lastRoll);
  pb::PushRecordSTC push;
  pb::AllUserRecord& win = *push.mutable_ialluserrecord();
  win.set_itime(TimeAfter(known, now));
  win.set_iusername(Characters(nickname, 0, kLongestName));
  win.set_iturntype(DrawWheel(band, chance));
  win.set_ireward(band.prize);
  win.set_irewardtype(kRewardType);

  // The big-win record is set in either case; for a prize under 399 it gets the default values.
  pb::UserRecord& big = *push.mutable_iuserrecord();
  const pb::AllUserRecord& source =
      band.prize >= kSmallestBigWin ? win : pb::AllUserRecord::default_instance();
  big.set_itime(source.itime());
  big.set_iturntype(source.iturntype());
  big.set_ireward(source.ireward());
  big.set_irewardtype(source.irewardtype());
  return push;
}

void InventedWins::StartCycle() {
  // Without this, a direct call of CreateOneLuckDrawRecord would leave two cycles running side by
  // side.
  next_.Kill();
  next_ = Tween::After(*this, kIntervalSeconds, [this] { CreateOneLuckDrawRecord(); });
}

void InventedWins::CreateOneLuckDrawRecord() {
  const auto& robots = tables().RobotNameList;
  // With no names to draw from, the cycle ends here, as StartCycle is not reached.
  if (robots.Count() == 0) return;
  Random& chance = The<Random>();
  PublicProxy& hub = PublicProxy::Ins();
  const std::string& name = robots.GetRecord(chance.Range(0, robots.Count())).sznickname();
  const int roll = chance.Range(1, kRolls + 1);
  hub.GetRewardRecordHandler(
      InventWin(roll, name, hub.noticRewardData, The<WallClock>().UnixMilliseconds(), chance));
  StartCycle();
}

}  // namespace hall
