/*
 * Keeps the catches of buffs until their tickets are called in, and works out the sums and the
 * wide lightning that go with them. The sums are guarded against overflow, since amounts come
 * straight from messages.
 */
#include "games/fishing/common/buffs/held_catches.h"

#include <limits>

#include "engine/base/random.h"
#include "games/fishing/common/actions/paths.h"

namespace hall {
namespace {

// 7 columns of 3 rows with 6 lines each make 126 strokes.
constexpr int kColumns = 7, kRows = 3, kLinesEach = 6;
constexpr float kColumnStep = 270, kRowStep = 310;

}  // namespace

int HeldCatches::Hold(Catch push) {
  // Tickets count up from 1, so the map's order is also the order of arrival, on which ReleaseAll
  // relies.
  held_.emplace(++lastTicket_, std::move(push));
  return lastTicket_;
}

std::optional<HeldCatches::Catch> HeldCatches::Release(int ticket) {
  // Extracting removes the entry as it is read, so a second call with the same ticket gets
  // nothing.
  auto entry = held_.extract(ticket);
  if (!entry) return std::nullopt;
  return std::move(entry.mapped());
}

std::vector<HeldCatches::Catch> HeldCatches::ReleaseAll() {
  std::vector<Catch> all;
  for (auto& [ticket, push] : held_) all.push_back(std::move(push));
  held_.clear();
  return all;
}

int64_t SumOfChips(const pb::CatchFish_RemoveFishRes& push) {
  int64_t sum = 0;
  for (const pb::CatchFish_CatchInfo& info : push.listcatch()) {
    if (info.getchip() > 0 && sum <= std::numeric_limits<int64_t>::max() - info.getchip())
      sum += info.getchip();
  }
  return sum;
}

int64_t AddWinnings(int64_t chips, int64_t won) {
  if (won <= 0) return chips;
  // Compared by subtraction, since the sum itself could overflow: with 5 short of the top and 10
  // won, the result is the top.
  return chips > std::numeric_limits<int64_t>::max() - won ? std::numeric_limits<int64_t>::max()
                                                           : chips + won;
}

std::vector<Stroke> WideLightning(Random& chance) {
  std::vector<Stroke> strokes;
  strokes.reserve(kColumns * kRows * kLinesEach);
  for (int column = 1; column <= kColumns; ++column) {
    for (int row = -1; row <= 1; ++row) {
      // Column 4 and row 0 are the centre, so the points reach 810 to each side and 310 up and
      // down.
      const Vec2 from = kSeaCentre + Vec2(static_cast<float>(column - 4) * kColumnStep, row * kRowStep);
      for (int line = 0; line < kLinesEach; ++line) {
        const Vec2 to(chance.Range(0, static_cast<int>(kSeaSize.x)),
                      chance.Range(0, static_cast<int>(kSeaSize.y)));
        strokes.push_back({from, to});
      }
    }
  }
  return strokes;
}

}  // namespace hall
