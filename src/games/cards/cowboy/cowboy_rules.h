// The cowboy table's plain rules, without a scene: the player's settlement by the three ranges of areas, the
// round's winner for the record, the parts of the record that the strip and the trend window show, their
// counters, and the ranking of the record's best wins. Amounts are in thousandths of a chip.
//
// The thirteen areas: 0 the tie, 1 the cowboy, 2 the bull (the first range); 3 to 7 the hole cards either
// side holds (the second); 8 to 12 the class of the winning hand (the third).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hall::pb {
class SACowBoyGetRoomData;
class SAGetCowBoyCompleteTrend;
}  // namespace hall::pb

namespace hall::cowboy {

inline constexpr int kAreas = 13, kRanges = 3;
inline constexpr int kTie = 0, kCowboy = 1, kBull = 2, kFirstHole = 3, kFirstClass = 8;
// The areas whose win is a big one: a pair of aces, and four of a kind or better.
inline constexpr int kAcesArea = 7, kFourArea = 12;
// A round's result in the record.
inline constexpr int kNoResult = 0, kCowboyWon = 1, kBullWon = 2, kDraw = 3;
// The strip shows the newest ten results, the trend window the newest forty; the record the table keeps
// grows by one a round and loses its oldest beyond ten.
inline constexpr size_t kStrip = 10, kTrendItems = 40, kKept = 10;

// The room's limits per area; an area named twice keeps its first limit, and one not named has none.
std::map<int, int64_t> LimitsOf(const pb::SACowBoyGetRoomData& room);

// The range, 0 to 2, of an area.
int RangeOf(int area);

// The player's settlement of a round: per range the stake and the net result, and over all of them.
struct Range {
  int64_t stake = 0, net = 0;
};
struct Settlement {
  std::array<Range, kRanges> ranges{};
  int64_t net = 0, staked = 0;
  int64_t Payout() const { return net + staked; }
};
// From the player's stake on each area and what each area paid him beside the stake (0 for an area that did
// not pay); either list may be shorter than the areas, the missing areas counting 0.
Settlement Settle(std::span<const int64_t> stakes, std::span<const int64_t> wins);

// The round's result for the record, from each area's result (above 0 won): the cowboy's, else the bull's,
// else the tie; none when none of the three won.
int ResultOf(std::span<const int64_t> areaResults);
// Whether the player's winnings make a big win: on a pair of aces or on four of a kind or better.
bool IsBigWin(std::span<const int64_t> wins);

// The newest `count` of a list, oldest first.
std::span<const int> Newest(std::span<const int> list, size_t count);

// The record as the table keeps it: each round's result, the winning hand's type and the best hole cards'
// type, in step, oldest first.
struct Record {
  std::vector<int> results, types, holes;
};
// A round joins the record in all three lists; a list longer than `kKept` then loses its oldest entry.
void Append(Record& record, int result, int type, int hole);

// The trend window's seven counters over the whole record: cowboy wins, draws, bull wins, suited and
// consecutive hole cards, pairs of aces, full houses, and four of a kind or better.
std::array<int, 7> Count(std::span<const int> results, std::span<const int> holes,
                         std::span<const int> types);

// One item of the trend window: the result, the winning hand's type when the record has one for it, and
// whether it is the newest.
struct TrendItem {
  int result = 0;
  std::optional<int> type;
  bool newest = false;
};
// The newest forty results, each with the type of the same round: both lists are cut to their newest forty
// from the end, so the pairs stay in step when one list is longer.
std::vector<TrendItem> TrendItems(std::span<const int> results, std::span<const int> types);

// The two record views: the three best wins (on the hole cards, or on the whole hand) with their players,
// the sum of every round's win, and the cards and time of the best.
struct RankRow {
  int rank = 0;
  std::string face, name;
  int64_t amount = 0;
};
struct RecordView {
  std::array<std::optional<RankRow>, 3> rows;  // empty where the round has no player
  int64_t total = 0;
  std::vector<int> cards;  // of the best round
  std::string time;
  bool empty = true;  // no round is kept: the view says so and shows nothing made up
};
RecordView ViewOf(const pb::SAGetCowBoyCompleteTrend& trend, bool byHoleCards);

// Whether a code is a round's result, and a type one of the ten hands; the table shows nothing for others.
inline bool IsResult(int code) { return code >= kCowboyWon && code <= kDraw; }
inline bool IsHandType(int type) { return type >= 1 && type <= 10; }

// Pictures of the table's bundle, for results and hand types that are such.
std::string BadgePicture(int type, bool won);  // a side's hand
std::string StripPicture(int result);
std::string ItemGround(int result);  // the ground of a trend item; empty for a code without one
std::string ItemPicture(int type);   // the hand type of a trend item

}  // namespace hall::cowboy
