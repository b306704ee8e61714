/*
 * Checks the arithmetic and record keeping of a cowboy round: settling stakes against wins, naming
 * the result, trimming histories and ranking kept wins. Amounts travel as lists indexed by area,
 * which may be shorter than the table has areas, and missing entries count as zero. Histories are
 * kept oldest first, so the newest items are taken from the end. The later tests build protocol
 * messages and check the plain views made from them.
 */
#include "games/cards/cowboy/cowboy_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "protocol/games/cowboy.pb.h"

namespace hall::cowboy {
namespace {

// Areas not named stay 0. An area must be below kAreas, since the index is not checked.
std::vector<int64_t> ByArea(std::initializer_list<std::pair<int, int64_t>> entries) {
  std::vector<int64_t> list(kAreas);
  for (const auto& [area, amount] : entries) list[static_cast<size_t>(area)] = amount;
  return list;
}

TEST(CowBoySettlement, EachRangeNetsItsStakesAgainstItsWins) {
  // 1,000 on the cowboy won 950; 2,000 on a high card or one pair lost.
  const Settlement lost = Settle(ByArea({{1, 1000}, {8, 2000}}), ByArea({{1, 950}}));
  // Areas fall into three ranges: 0 and 1 belong to the first, 7 to the second, 8 and 12 to the
  // third. A win is the profit without the stake, so an area that won nets its win alone.
  EXPECT_EQ(lost.ranges[0].stake, 1000);
  EXPECT_EQ(lost.ranges[0].net, 950);
  EXPECT_EQ(lost.ranges[1].stake, 0);
  EXPECT_EQ(lost.ranges[1].net, 0);
  EXPECT_EQ(lost.ranges[2].stake, 2000);
  EXPECT_EQ(lost.ranges[2].net, -2000);
  EXPECT_EQ(lost.net, -1050);
  EXPECT_EQ(lost.staked, 3000);
  // The payout is stakes plus net, 3,000 - 1,050 = 1,950, which is the winning 1,000 back with its
  // 950.
  EXPECT_EQ(lost.Payout(), 1950);

  // A pair of aces pays a hundred times; the tie lost.
  const Settlement big = Settle(ByArea({{0, 500}, {7, 1000}}), ByArea({{7, 100000}}));
  EXPECT_EQ(big.ranges[0].net, -500);
  EXPECT_EQ(big.ranges[1].net, 100000);
  EXPECT_EQ(big.net, 99500);
  // 1,500 staked plus 99,500 net: the ace pair's 1,000 returns with its 100,000.
  EXPECT_EQ(big.Payout(), 101000);
}

TEST(CowBoySettlement, ShortListsAndNoStakeCountNothing) {
  const Settlement none = Settle({}, {});
  EXPECT_EQ(none.net, 0);
  EXPECT_EQ(none.Payout(), 0);
  // The result's list stops before the third range: its stakes simply lose.
  const std::vector<int64_t> wins{0, 2000};
  // The wins end at area 1, so area 12 reads as no win and costs its 100: 2,000 - 100 = 1,900.
  const Settlement cut = Settle(ByArea({{1, 2000}, {12, 100}}), wins);
  EXPECT_EQ(cut.ranges[0].net, 2000);
  EXPECT_EQ(cut.ranges[2].net, -100);
  EXPECT_EQ(cut.net, 1900);
}

TEST(CowBoyRound, TheResultAndTheBigWin) {
  struct Case {
    std::vector<int64_t> areas;
    int result;
  };
  // Areas 0, 1 and 2 decide, and the one with a positive amount is the winner. A win on area 5
  // alone settles nothing, and neither does an empty list.
  const Case cases[] = {
      {ByArea({{1, 5}, {2, -5}, {0, -1}}), kCowboyWon},
      {ByArea({{1, -5}, {2, 5}}), kBullWon},
      {ByArea({{0, 5}, {1, -5}, {2, -5}}), kDraw},
      {ByArea({{0, -1}, {1, 0}, {2, -1}, {5, 9}}), kNoResult},
      {{}, kNoResult},
  };
  for (const Case& c : cases) EXPECT_EQ(ResultOf(c.areas), c.result);
  EXPECT_TRUE(IsBigWin(ByArea({{7, 1}})));
  EXPECT_TRUE(IsBigWin(ByArea({{12, 1}})));
  // A large win on area 11 is not a big win, and area 7 must be positive to count.
  EXPECT_FALSE(IsBigWin(ByArea({{11, 1000}, {7, -1}})));
  // Eight entries just reach area 7, so a list that ends there must still be read to its last
  // element.
  const std::vector<int64_t> shortList{0, 0, 0, 0, 0, 0, 0, 1};
  EXPECT_TRUE(IsBigWin(shortList));
  EXPECT_FALSE(IsBigWin(std::vector<int64_t>{1, 1}));
}

TEST(CowBoyRecord, TheStripAndTheWindowTakeTheNewest) {
  std::vector<int> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back(i % 3 + 1);
  // The strip is a view into the vector, not a copy, so the vector has to outlive it.
  const std::span<const int> strip = Newest(twelve, kStrip);
  ASSERT_EQ(strip.size(), 10u);
  // Twelve results less the ten shown put the first one at index 2.
  EXPECT_EQ(strip.front(), twelve[2]);
  EXPECT_EQ(strip.back(), twelve[11]);
  EXPECT_EQ(Newest(std::vector<int>{2}, kStrip).size(), 1u);

  // 41 results and 40 types: the window shows the newest 40, each with its own round's type.
  std::vector<int> results, types;
  for (int i = 0; i < 41; ++i) results.push_back(i % 3 + 1);
  // Starting at 1 leaves the oldest result without a type, so types[0] belongs to results[1].
  for (int i = 1; i < 41; ++i) types.push_back(i % 10 + 1);
  const std::vector<TrendItem> items = TrendItems(results, types);
  ASSERT_EQ(items.size(), 40u);
  EXPECT_EQ(items.front().result, results[1]);
  EXPECT_EQ(items.front().type, types[0]);
  EXPECT_TRUE(items.back().newest);
  EXPECT_FALSE(items.front().newest);
  // More results than types: the items beyond the types have none.
  const std::vector<TrendItem> fewer = TrendItems(std::vector<int>{1, 2, 3}, std::vector<int>{7});
  // Within the window, items and types pair by index from the front; a missing type stays unset
  // rather than becoming 0.
  EXPECT_EQ(fewer[0].type, 7);
  EXPECT_FALSE(fewer[1].type.has_value());
  EXPECT_TRUE(TrendItems({}, {}).empty());
}

TEST(CowBoyRecord, ARoundJoinsEveryListAndTheOldestGoes) {
  Record record;
  for (int i = 0; i < 10; ++i) Append(record, kCowboyWon, 2, 0);
  EXPECT_EQ(record.results.size(), 10u);
  // The eleventh round pushes out the oldest, so the length stays at ten.
  Append(record, kDraw, 8, 5);
  EXPECT_EQ(record.results.size(), 10u);
  EXPECT_EQ(record.results.back(), kDraw);
  EXPECT_EQ(record.types.back(), 8);
  EXPECT_EQ(record.holes.back(), 5);
  // A longer record from the server loses only its oldest.
  Record server{.results = std::vector<int>(12, kBullWon), .types = std::vector<int>(12, 1), .holes = {}};
  Append(server, kCowboyWon, 3, 4);
  EXPECT_EQ(server.results.size(), 12u);
  EXPECT_EQ(server.types.size(), 12u);
  // The lists are handled separately: the full ones keep their twelve, while the empty one grows
  // to one.
  EXPECT_EQ(server.holes.size(), 1u);
}

TEST(CowBoyRecord, TheSevenCounters) {
  const std::vector<int> results{1, 1, 2, 3, 1, 0}, holes{4, 5, 5, 3}, types{7, 8, 9, 10, 6, 2};
  // The first counter is the three 1s among the results; the 0 there is counted nowhere, so the
  // three result counters add up to five of six.
  EXPECT_EQ(Count(results, holes, types), (std::array<int, 7>{3, 1, 1, 1, 2, 1, 3}));
  EXPECT_EQ(Count({}, {}, {}), (std::array<int, 7>{}));
}

// Card numbers are derived from the amounts, so a view that picks the wrong record shows wrong
// cards: 9000 % 3 = 0 leaves the five cards as listed, while 5000 would shift them by 2.
pb::CowBoyCompleteTrend Kept(int64_t best, int64_t hole, const char* name, bool player = true) {
  pb::CowBoyCompleteTrend record;
  record.set_maxchips(best);
  record.set_handmaxchips(hole);
  record.set_sztimestamp(std::string("06-15 12:0") + name);
  for (int card : {10, 11, 12, 13, 1}) record.add_cardid(card + static_cast<int>(best % 3));
  record.add_handcardid(static_cast<int>(hole % 50) + 1);
  record.add_handcardid(2);
  if (player) {
    record.mutable_winplayer()->set_sznickname(name);
    record.mutable_winhandplayer()->set_sznickname(std::string("h") + name);
  }
  return record;
}

TEST(CowBoyRecord, TheRecordViewsRankTheirWins) {
  pb::SAGetCowBoyCompleteTrend records;
  for (const auto& record :
       {Kept(5000, 900, "a"), Kept(9000, 100, "b", false), Kept(7000, 4000, "c"), Kept(100, 50, "d")})
    *records.add_cowboycompletetrend() = record;
  const RecordView best = ViewOf(records, false);
  EXPECT_FALSE(best.empty);
  // All four records add up, 5,000 + 9,000 + 7,000 + 100, although the last has no row among the
  // three.
  EXPECT_EQ(best.total, 21100);
  // The best round has no player: its row stays empty, the others keep their ranks.
  EXPECT_FALSE(best.rows[0].has_value());
  ASSERT_TRUE(best.rows[1] && best.rows[2]);
  // Ranks follow the amounts 9,000, 7,000 and 5,000, so the second row holds rank 2 even with the
  // first one empty.
  EXPECT_EQ(best.rows[1]->rank, 2);
  EXPECT_EQ(best.rows[1]->name, "c");
  EXPECT_EQ(best.rows[2]->name, "a");
  // Cards and time come from the best round itself, whether or not its player is known.
  EXPECT_EQ(best.cards, (std::vector<int>{10, 11, 12, 13, 1}));
  EXPECT_EQ(best.time, "06-15 12:0b");

  const RecordView hole = ViewOf(records, true);
  // The flag switches to the other amount, 900 + 100 + 4,000 + 50, and the order changes with it:
  // "c" now leads.
  EXPECT_EQ(hole.total, 5050);
  ASSERT_TRUE(hole.rows[0]);
  EXPECT_EQ(hole.rows[0]->name, "hc");
  EXPECT_EQ(hole.rows[0]->amount, 4000);
  // 4000 % 50 + 1 is 1, followed by the fixed 2.
  EXPECT_EQ(hole.cards, (std::vector<int>{1, 2}));

  // Nothing kept: an empty view, nothing made up.
  const RecordView none = ViewOf(pb::SAGetCowBoyCompleteTrend(), true);
  EXPECT_TRUE(none.empty);
  EXPECT_TRUE(none.cards.empty());
  EXPECT_EQ(none.total, 0);
}

TEST(CowBoyRoom, TheFirstLimitOfAnAreaHolds) {
  pb::SACowBoyGetRoomData room;
  // Area 3 comes twice, and its later 9,000 must not replace the 1,000.
  for (const auto& [area, limit] : {std::pair{3, 1000}, {5, 2000}, {3, 9000}}) {
    pb::LimitData& entry = *room.add_limitlist();
    entry.set_areaid(area);
    entry.set_limit(limit);
  }
  EXPECT_EQ(LimitsOf(room), (std::map<int, int64_t>{{3, 1000}, {5, 2000}}));
  EXPECT_TRUE(LimitsOf(pb::SACowBoyGetRoomData()).empty());
}

TEST(CowBoyPictures, NamesOfTheTablesPictures) {
  EXPECT_EQ(BadgePicture(7, true), "image/cowboy/win_px_7.png");
  EXPECT_EQ(BadgePicture(1, false), "image/cowboy/lose_px_1.png");
  EXPECT_EQ(StripPicture(3), "image/cowboy/hjk_bar_3.png");
  EXPECT_EQ(ItemGround(1), "image/cowboy/img_zsb_h.png");
  EXPECT_EQ(ItemGround(2), "image/cowboy/img_zsb_l.png");
  EXPECT_EQ(ItemGround(3), "image/cowboy/img_zsb_z.png");
  EXPECT_EQ(ItemGround(9), "");
  EXPECT_EQ(ItemPicture(10), "image/cowboy/zs_10.png");
  // What a hostile server sends as a result or a hand is no picture at all.
  for (const int code : {0, 4, -1, 2147483647}) EXPECT_FALSE(IsResult(code)) << code;
  for (const int type : {0, 11, -280715631}) EXPECT_FALSE(IsHandType(type)) << type;
  EXPECT_TRUE(IsResult(kDraw) && IsHandType(10) && IsHandType(1));
}

}  // namespace
}  // namespace hall::cowboy
