/*
 * Holds the cowboy table's calculations, apart from any scene object: limits, a round's
 * settlement, the lists of past rounds, the ranking of the server's record and the picture names.
 * The functions keep no state of their own; Append changes the record it is given and the others
 * return new values or views. Stakes, wins and results arrive as lists indexed by area, which At
 * reads so that a short list counts as zeros.
 */
#include "games/cards/cowboy/cowboy_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "games/cards/common/banker/banker_desk.h"
#include "protocol/games/cowboy.pb.h"

namespace hall::cowboy {
namespace {

int64_t At(std::span<const int64_t> list, int area) {
  return area >= 0 && area < std::ssize(list) ? list[static_cast<size_t>(area)] : 0;
}

}  // namespace

std::map<int, int64_t> LimitsOf(const pb::SACowBoyGetRoomData& room) {
  std::map<int, int64_t> byArea;
  // try_emplace leaves an existing entry alone: limits of 100 and then 500 for one area keep 100.
  for (const pb::LimitData& limit : room.limitlist()) byArea.try_emplace(limit.areaid(), limit.limit());
  return byArea;
}

// The areas are numbered in three runs: below kFirstHole, from there up to kFirstClass, and from
// kFirstClass on. The result indexes Settlement::ranges.
int RangeOf(int area) {
  if (area < kFirstHole) return 0;
  return area < kFirstClass ? 1 : 2;
}

// A win counts on top of its stake. Take 100 on an area that wins 150 and 50 on a losing area of
// the same range: `staked` is 150, `back` is 250, and the net of both the range and the round is
// 250 - 150 = 100.
Settlement Settle(std::span<const int64_t> stakes, std::span<const int64_t> wins) {
  using banker::Added;
  Settlement settlement;
  int64_t back = 0;  // the stakes of the won areas with their wins
  for (int area = 0; area < kAreas; ++area) {
    const int64_t stake = At(stakes, area), win = At(wins, area);
    Range& range = settlement.ranges[static_cast<size_t>(RangeOf(area))];
    settlement.staked = Added(settlement.staked, stake);
    if (stake > 0) range.stake = Added(range.stake, stake);
    if (win <= 0) continue;
    back = Added(back, Added(stake, win));
    // A win on an area without a stake enters `back`, and so the round's net, but no range. The
    // ranges' nets therefore need not add up to the round's.
    if (stake > 0) range.net = Added(range.net, Added(stake, win));
  }
  int64_t positive = 0;
  for (Range& range : settlement.ranges) {
    // Up to here `net` held what came back to the range; taking off its stakes leaves the gain or
    // loss.
    range.net = Added(range.net, -range.stake);
    positive = Added(positive, range.stake);
  }
  settlement.net = Added(back, -positive);
  return settlement;
}

// The order of the tests decides when several areas are positive: cowboy, then bull, then tie.
int ResultOf(std::span<const int64_t> areaResults) {
  if (At(areaResults, kCowboy) > 0) return kCowboyWon;
  if (At(areaResults, kBull) > 0) return kBullWon;
  if (At(areaResults, kTie) > 0) return kDraw;
  return kNoResult;
}

bool IsBigWin(std::span<const int64_t> wins) { return At(wins, kAcesArea) > 0 || At(wins, kFourArea) > 0; }

// Lists run from oldest to newest, so the newest are at the end: the last 3 of 5, or the whole
// list if it is shorter. The result is a view, valid only while the caller's list is unchanged.
std::span<const int> Newest(std::span<const int> list, size_t count) {
  return list.size() > count ? list.subspan(list.size() - count) : list;
}

// All three lists grow and drop their oldest entry together, so one index means one round as long
// as they started equally long.
void Append(Record& record, int result, int type, int hole) {
  for (auto [list, value] :
       {std::pair{&record.results, result}, {&record.types, type}, {&record.holes, hole}}) {
    list->push_back(value);
    if (list->size() > kKept) list->erase(list->begin());
  }
}

// Slots 0 to 2 count cowboy wins, draws and bull wins, 3 and 4 the hole values 4 and 5, 5 the type
// 7 and 6 the types from 8 up. The three spans share one type, so a swapped argument would still
// compile: holes come before types here, unlike in Append.
std::array<int, 7> Count(std::span<const int> results, std::span<const int> holes,
                         std::span<const int> types) {
  std::array<int, 7> counts{};
  for (const int result : results) {
    if (result == kCowboyWon) ++counts[0];
    if (result == kDraw) ++counts[1];
    if (result == kBullWon) ++counts[2];
  }
  for (const int hole : holes) {
    if (hole == 4) ++counts[3];
    if (hole == 5) ++counts[4];
  }
  for (const int type : types) {
    if (type == 7) ++counts[5];
    if (type >= 8) ++counts[6];
  }
  return counts;
}

// Both lists are cut to their newest before being matched by index, which pairs them rightly only
// if they are equally long. Items beyond the end of the types keep the default type.
std::vector<TrendItem> TrendItems(std::span<const int> results, std::span<const int> types) {
  const std::span<const int> shown = Newest(results, kTrendItems), kinds = Newest(types, kTrendItems);
  std::vector<TrendItem> items;
  for (size_t i = 0; i < shown.size(); ++i) {
    TrendItem& item = items.emplace_back(TrendItem{.result = shown[i], .newest = i + 1 == shown.size()});
    if (i < kinds.size()) item.type = kinds[i];
  }
  return items;
}

// `byHoleCards` switches amount, player and cards together. The sort works on pointers into
// `trend`, and the view copies what it needs from there.
RecordView ViewOf(const pb::SAGetCowBoyCompleteTrend& trend, bool byHoleCards) {
  RecordView view;
  const auto& records = trend.cowboycompletetrend();
  if (records.empty()) return view;
  view.empty = false;
  const auto amount = [byHoleCards](const pb::CowBoyCompleteTrend& record) {
    return byHoleCards ? record.handmaxchips() : record.maxchips();
  };
  std::vector<const pb::CowBoyCompleteTrend*> sorted;
  for (const pb::CowBoyCompleteTrend& record : records) sorted.push_back(&record);
  // The largest first; equal amounts keep the record's order.
  std::ranges::sort(sorted, [&](const auto* a, const auto* b) {
    return amount(*a) != amount(*b) ? amount(*a) > amount(*b) : a < b;
  });
  for (size_t i = 0; i < sorted.size(); ++i) {
    const pb::CowBoyCompleteTrend& record = *sorted[i];
    // The total covers every record, including those that get no row.
    view.total = banker::Added(view.total, amount(record));
    const bool hasPlayer = byHoleCards ? record.has_winhandplayer() : record.has_winplayer();
    // A record without a player leaves its row at the default instead of moving the next one up:
    // if the second has none, the third still has rank 3.
    if (i >= view.rows.size() || !hasPlayer) continue;
    const pb::SACowBoySitDown& player = byHoleCards ? record.winhandplayer() : record.winplayer();
    view.rows[i] = RankRow{.rank = static_cast<int>(i) + 1,
                           .face = player.szfaceicon(),
                           .name = player.sznickname(),
                           .amount = amount(record)};
  }
  // Cards and time come from the largest record, even when it names no player. `records` is not
  // empty here, so front() exists.
  const pb::CowBoyCompleteTrend& best = *sorted.front();
  const auto& cards = byHoleCards ? best.handcardid() : best.cardid();
  view.cards.assign(cards.begin(), cards.end());
  view.time = best.sztimestamp();
  return view;
}

// Type 7 on the winning side gives "image/cowboy/win_px_7.png".
std::string BadgePicture(int type, bool won) {
  return fmt::format("image/cowboy/{}_px_{}.png", won ? "win" : "lose", type);
}

std::string StripPicture(int result) { return fmt::format("image/cowboy/hjk_bar_{}.png", result); }

std::string ItemGround(int result) {
  switch (result) {
    case kCowboyWon: return "image/cowboy/img_zsb_h.png";
    case kBullWon: return "image/cowboy/img_zsb_l.png";
    case kDraw: return "image/cowboy/img_zsb_z.png";
    default: return "";
  }
}

std::string ItemPicture(int type) { return fmt::format("image/cowboy/zs_{}.png", type); }

}  // namespace hall::cowboy
