#include "games/wheels/common/wheel_proxy.h"

#include <gtest/gtest.h>

#include "core/base/app_facade.h"
#include "games/wheels/fqzs/fqzs_proxy.h"
#include "games/wheels/jssk/jssk.h"
#include "games/wheels/mfbs/mfbs.h"
#include "games/wheels/wxhh/wxhh.h"
#include "games/wheels/zwbs/zwbs.h"
#include "protocol/result_code.h"

namespace hall {
namespace {

constexpr int kRefused = 10001;

// The round's state and notifications, with the requests kept instead of sent.
class TestProxy : public WheelProxy {
 public:
  using WheelProxy::WheelProxy;

  std::vector<AreaAmounts> sent;
  int roomAsks = 0;

 protected:
  void SendJoin() override {}
  void SendRoomData() override { ++roomAsks; }
  bool SendOwnBet(const AreaAmounts& bets, std::optional<bool>) override {
    sent.push_back(bets);
    return true;
  }
  bool SendAutoBet(int, const AreaAmounts&) override { return true; }
  void SendExit() override {}
  void SendClear() override {}
  void SendNoSit() override {}
};

class WheelProxyTest : public testing::Test {
 protected:
  TestProxy& Make(const WheelSetup& setup) {
    TestProxy& proxy = facade().RegisterProxy<TestProxy>(setup);
    auto& listener = facade().RegisterMediator<Mediator>("Listener");
    for (const char* name :
         {setup.names.roomData, setup.names.ownBet, setup.names.result, setup.names.gameStart}) {
      listener.Listen(name, [this, name](const Value&) { heard.push_back(name); });
    }
    return proxy;
  }

  static WheelRoomData Room(bool canBet) {
    return {.chipTypes = {500, 100, 1000},
            .limits = {{3, 200}, {3, 900}, {5, 100}, {15, 400}, {-1, 400}},
            .own = {{2, 3000}, {7, 0}, {16, 1000}},
            .multiples = {{0, 6}, {20, 6}},
            .history = {{87, {3, 99, 8}}},
            .canBet = canBet};
  }

  std::vector<std::string> heard;
};

TEST_F(WheelProxyTest, RoomDataIsCheckedAndOwnBetsOfTheRoundCount) {
  TestProxy& proxy = Make(JsskSetup());
  proxy.GetRoomDataHandler(Room(true));
  EXPECT_EQ(proxy.allowBetType, (std::vector{100, 500, 1000}));
  EXPECT_EQ(proxy.areaLimit, (wheel::Bets{{3, 200}, {5, 100}}));
  EXPECT_EQ(proxy.areaMultiple, (AreaAmounts{{0, 6}}));
  EXPECT_EQ(proxy.historyResultList, (History{{87, {3, 8}}}));
  // A win after a join counts the bets that the server already holds.
  EXPECT_EQ(proxy.playerCurRoundBetDic, (wheel::Bets{{2, 3000}}));
  EXPECT_EQ(heard, std::vector<std::string>{"JSSK_RoomData"});
}

TEST_F(WheelProxyTest, TheChipIsOneTheRoomOffers) {
  TestProxy& proxy = Make(WxhhSetup());
  EXPECT_EQ(proxy.curSingleBetNum, 1);
  proxy.GetRoomDataHandler({.chipTypes = {10, 100}});
  EXPECT_EQ(proxy.curSingleBetNum, 10);
}

TEST_F(WheelProxyTest, LimitsAreRenewedOrKeptByGame) {
  TestProxy& jssk = Make(JsskSetup());
  jssk.GetRoomDataHandler({.chipTypes = {100}, .limits = {{3, 200}}});
  jssk.GetRoomDataHandler({.chipTypes = {100}, .limits = {{3, 500}, {4, 10}}});
  EXPECT_EQ(jssk.areaLimit, (wheel::Bets{{3, 500}, {4, 10}}));
  TestProxy& mfbs = Make(MfbsSetup());
  mfbs.GetRoomDataHandler({.chipTypes = {100}, .limits = {{3, 200}}});
  mfbs.GetRoomDataHandler({.chipTypes = {100}, .limits = {{3, 500}, {4, 10}}});
  EXPECT_EQ(mfbs.areaLimit, (wheel::Bets{{3, 200}, {4, 10}}));
}

TEST_F(WheelProxyTest, OwnBetsAddUpAndARefusalChangesNothing) {
  TestProxy& proxy = Make(JsskSetup());
  for (int i = 0; i < 3; ++i) proxy.SendOwnBetReq({{2, 1000}});
  proxy.OwnBetHandler({.ret = kResultSuccess, .bets = {{2, 1000}}});
  // A reply that names an area the table does not hold answers nothing; the refusal answers the second bet.
  proxy.OwnBetHandler({.ret = kResultSuccess, .bets = {{2, 1000}, {40, 5}}});
  proxy.OwnBetHandler({.ret = kRefused, .bets = {{2, 1000}}});
  proxy.OwnBetHandler({.ret = kResultSuccess, .bets = {{2, 1000}}});
  EXPECT_EQ(proxy.playerCurRoundBetDic, (wheel::Bets{{2, 2000}}));
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(WheelProxyTest, AReplyAnswersOneRequestOnce) {
  TestProxy& proxy = Make(JsskSetup());
  proxy.GameStartHandler({.time = 15});
  heard.clear();
  // Pushed with no bet asked, and a second answer to one bet: neither counts.
  proxy.OwnBetHandler({.ret = kResultSuccess, .bets = {{2, 1000}}});
  proxy.SendOwnBetReq({{2, 1000}});
  proxy.OwnBetHandler({.ret = kResultSuccess, .bets = {{2, 1000}}});
  proxy.OwnBetHandler({.ret = kResultSuccess, .bets = {{2, 1000}}});
  EXPECT_EQ(proxy.playerCurRoundBetDic, (wheel::Bets{{2, 1000}}));
  EXPECT_EQ(heard.size(), 1u);
  // A bet of the round before is answered by none of the next round's replies.
  proxy.SendOwnBetReq({{2, 1000}});
  proxy.IsTheLotteryHandler(false);
  proxy.LotteryResultHandler(WheelResult{.results = {5}});
  proxy.GameStartHandler({.time = 15});
  proxy.OwnBetHandler({.ret = kResultSuccess, .bets = {{2, 1000}}});
  EXPECT_TRUE(proxy.playerCurRoundBetDic.empty());
  // The auto count and a clear answer their own requests once.
  proxy.AutoBetResultHandler({.ret = kResultSuccess, .count = 10});
  EXPECT_EQ(proxy.autoBetResidueCount, 0);
  proxy.SendAutoBetReq(5, {});
  proxy.AutoBetResultHandler({.ret = kResultSuccess, .count = 5});
  proxy.AutoBetResultHandler({.ret = kResultSuccess, .count = 10});
  EXPECT_EQ(proxy.autoBetResidueCount, 5);
  proxy.ClearBetHandler(kResultSuccess);
  EXPECT_EQ(proxy.autoBetResidueCount, 5);
  // The room's data is the server's word on what waited.
  proxy.SendOwnBetReq({{2, 1000}});
  proxy.GetRoomDataHandler(Room(true));
  proxy.OwnBetHandler({.ret = kResultSuccess, .bets = {{2, 1000}}});
  EXPECT_EQ(proxy.playerCurRoundBetDic, (wheel::Bets{{2, 3000}}));
}

TEST_F(WheelProxyTest, ARoundWithoutBetsKeepsTheLastOne) {
  TestProxy& proxy = Make(JsskSetup());
  proxy.SendOwnBetReq({{2, 1000}});
  proxy.OwnBetHandler({.ret = kResultSuccess, .bets = {{2, 1000}}});
  proxy.IsTheLotteryHandler(false);
  proxy.LotteryResultHandler(WheelResult{.results = {5}});
  proxy.GameStartHandler({.time = 15});
  EXPECT_TRUE(proxy.playerCurRoundBetDic.empty());
  proxy.IsTheLotteryHandler(false);
  EXPECT_EQ(proxy.playerLastRoundBetDic, (wheel::Bets{{2, 1000}}));
  EXPECT_FALSE(proxy.iBetStage);
}

TEST_F(WheelProxyTest, ResultsJoinTheHistory) {
  TestProxy& jssk = Make(JsskSetup());
  jssk.LotteryResultHandler(WheelResult{.results = {3, 8}});
  EXPECT_EQ(jssk.historyResultList, (History{{1, {3, 8}}}));
  History twenty;
  for (int period = 68; period <= 87; ++period) twenty.push_back({period, {1}});
  jssk.GetRoomDataHandler({.chipTypes = {100}, .history = twenty});
  // A draw on an area that no wheel holds is refused whole, and the server's real one follows.
  jssk.LotteryResultHandler(WheelResult{.results = {3, 8, 77, 100}, .userWin = 5000});
  EXPECT_EQ(jssk.historyResultList, twenty);
  EXPECT_EQ(jssk.result->userWin, 0);
  jssk.LotteryResultHandler(WheelResult{.results = {3, 8, 100}});
  ASSERT_EQ(jssk.historyResultList.size(), 20u);
  EXPECT_EQ(jssk.historyResultList.front().periods, 69);
  EXPECT_EQ(jssk.historyResultList.back(), (HistoryEntry{88, {3, 8, 100}}));
  jssk.LotteryResultHandler(std::nullopt);
  EXPECT_FALSE(jssk.result);

  TestProxy& wxhh = Make(WxhhSetup());
  wxhh.GetRoomDataHandler({.chipTypes = {100}, .history = {{5, {40}}, {6, {0}}}});
  EXPECT_EQ(wxhh.historyResultList, (History{{5, {40}}, {6, {}}}));
  wxhh.LotteryResultHandler(WheelResult{.results = {55}});
  EXPECT_FALSE(wxhh.result);
  wxhh.LotteryResultHandler(WheelResult{.results = {40}});
  EXPECT_EQ(wxhh.historyResultList.size(), 3u);
  EXPECT_EQ(wxhh.historyResultList.back(), (HistoryEntry{7, {40}}));

  // A prize round keeps its pattern in the strip, as the room's own history will give it on the next entry.
  TestProxy& zwbs = Make(ZwbsSetup());
  zwbs.GetRoomDataHandler({.chipTypes = {100}, .history = {{4, {2}, 0}, {5, {0, 13, 4}, 14}}});
  zwbs.LotteryResultHandler(WheelResult{.results = {1, 6, 9}, .type = 3});
  EXPECT_EQ(zwbs.historyResultList, (History{{5, {0, 13, 4}, 14}, {6, {1, 6, 9}, 3}}));
}

// What a server tells once of a round changes nothing the second time: its start, its draw, its result.
TEST_F(WheelProxyTest, ARoundToldTwiceCountsOnce) {
  TestProxy& proxy = Make(JsskSetup());
  proxy.GetRoomDataHandler({.chipTypes = {100}, .history = {{7, {1}}}, .canBet = true});
  proxy.GameStartHandler({.time = 15});
  proxy.SendOwnBetReq({{2, 1000}});
  proxy.OwnBetHandler({.ret = kResultSuccess, .bets = {{2, 1000}}});
  proxy.GameStartHandler({.time = 15});
  EXPECT_EQ(proxy.playerCurRoundBetDic, (wheel::Bets{{2, 1000}}));
  proxy.IsTheLotteryHandler(false);
  proxy.IsTheLotteryHandler(false);
  proxy.LotteryResultHandler(WheelResult{.results = {2}, .userWin = 8000});
  proxy.LotteryResultHandler(WheelResult{.results = {5}, .userWin = 0});
  EXPECT_EQ(proxy.historyResultList, (History{{8, {2}}}));
  EXPECT_EQ(proxy.result->userWin, 8000);
  EXPECT_EQ(proxy.playerLastRoundBetDic, (wheel::Bets{{2, 1000}}));
  // A start that names an area the table does not hold is refused; the next round's real one is taken.
  proxy.GameStartHandler({.time = 15, .multiples = {{2, 8}, {15, 6}}});
  EXPECT_FALSE(proxy.iBetStage);
  proxy.GameStartHandler({.time = 15, .multiples = {{2, 8}}});
  EXPECT_TRUE(proxy.iBetStage);
  EXPECT_TRUE(proxy.playerCurRoundBetDic.empty());
  // Back at a table whose betting has closed, its start is news; the stake the server holds is the round's.
  proxy.GetRoomDataHandler({.chipTypes = {100}, .own = {{4, 2000}}, .canBet = false});
  EXPECT_EQ(proxy.playerCurRoundBetDic, (wheel::Bets{{4, 2000}}));
  EXPECT_EQ(proxy.playerLastRoundBetDic, (wheel::Bets{{4, 2000}}));
  proxy.LotteryResultHandler(WheelResult{.results = {4}});
  proxy.GameStartHandler({.time = 15});
  EXPECT_TRUE(proxy.iBetStage);
  const auto heardOf = [&](std::string_view name) { return std::ranges::count(heard, name); };
  EXPECT_EQ(heardOf("Jssk_GameStart"), 2);
  EXPECT_EQ(heardOf("JsskLotteryResult"), 2);
}

TEST_F(WheelProxyTest, AStartDuringTheDrawAsksTheRoom) {
  TestProxy& proxy = Make(JsskSetup());
  const auto heardOf = [&](std::string_view name) { return std::ranges::count(heard, name); };
  proxy.GetRoomDataHandler({.chipTypes = {100}, .canBet = true});
  proxy.SendOwnBetReq({{2, 1000}});
  proxy.OwnBetHandler({.ret = kResultSuccess, .bets = {{2, 1000}}});
  proxy.IsTheLotteryHandler(false);
  // A copy of the round's start: the room, still drawing, leaves the stake under way as it is.
  const int asks = proxy.roomAsks;
  proxy.GameStartHandler({.time = 15});
  EXPECT_EQ(proxy.roomAsks, asks + 1);
  EXPECT_FALSE(proxy.iBetStage);
  proxy.GetRoomDataHandler({.chipTypes = {100}, .own = {{5, 9000}}, .canBet = false});
  EXPECT_EQ(proxy.playerCurRoundBetDic, (wheel::Bets{{2, 1000}}));
  EXPECT_EQ(heardOf("Jssk_GameStart"), 0);
  EXPECT_EQ(heardOf("JSSK_RoomData"), 1);
  proxy.LotteryResultHandler(WheelResult{.results = {2}, .userWin = 12000});
  EXPECT_EQ(proxy.result->userWin, 12000);
  // The next round's start after a result that never came: the room's open betting is the round.
  proxy.GameStartHandler({.time = 15});
  proxy.IsTheLotteryHandler(false);
  proxy.GameStartHandler({.time = 15});
  proxy.GetRoomDataHandler({.chipTypes = {100}, .totals = {{1, 4000}}, .canBet = true});
  EXPECT_TRUE(proxy.iBetStage);
  EXPECT_TRUE(proxy.playerCurRoundBetDic.empty());
  EXPECT_EQ(heardOf("JSSK_RoomData"), 2);
  // The join's room data is the room's word whatever was asked before it; back in the draw, a start asks
  // the room again.
  proxy.IsTheLotteryHandler(false);
  proxy.GameStartHandler({.time = 15});
  proxy.GetRoomDataReq();
  proxy.GetRoomDataHandler({.chipTypes = {100}, .own = {{3, 1000}}, .canBet = false});
  EXPECT_EQ(proxy.playerCurRoundBetDic, (wheel::Bets{{3, 1000}}));
  EXPECT_EQ(heardOf("JSSK_RoomData"), 3);
  proxy.GameStartHandler({.time = 15});
  EXPECT_EQ(heardOf("Jssk_GameStart"), 1);
  proxy.GetRoomDataHandler({.chipTypes = {100}, .canBet = false});
  EXPECT_EQ(proxy.playerCurRoundBetDic, (wheel::Bets{{3, 1000}}));
  EXPECT_EQ(heardOf("JSSK_RoomData"), 3);
  // Back past betting after the round's result: the stake that the room names is the one it settled, and a
  // copy of that result is left alone; without a stake, the next result is news.
  proxy.LotteryResultHandler(WheelResult{.results = {4}, .userWin = 24000});
  proxy.GetRoomDataHandler({.chipTypes = {100}, .own = {{4, 2000}}, .canBet = false});
  EXPECT_TRUE(proxy.stakeSettled);
  proxy.LotteryResultHandler(WheelResult{.results = {6}});
  EXPECT_EQ(proxy.result->userWin, 24000);
  proxy.GetRoomDataHandler({.chipTypes = {100}, .canBet = false});
  EXPECT_FALSE(proxy.stakeSettled);
  proxy.LotteryResultHandler(WheelResult{.results = {6}});
  EXPECT_EQ(proxy.result->userWin, 0);
}

TEST_F(WheelProxyTest, AJoinWaitsForRoomDataThatCanBeTaken) {
  TestProxy& proxy = Make(JsskSetup());
  const auto heardOf = [&](std::string_view name) { return std::ranges::count(heard, name); };
  proxy.EnterGameModeReq();
  EXPECT_FALSE(proxy.roomKnown());
  // Before the room is known a start opens no betting.
  proxy.GameStartHandler({.time = 15});
  EXPECT_FALSE(proxy.iBetStage);
  // Room data that names what cannot be is refused whole, and the room stays unknown.
  const WheelRoomData impossible[] = {
      {.canBet = true},
      {.chipTypes = {100, 0}, .canBet = true},
      {.chipTypes = {100}, .own = {{2, -1000}}, .canBet = true},
      {.chipTypes = {100}, .totals = {{2, -5}}, .canBet = true},
      {.chipTypes = {100}, .limits = {{2, -200}}, .canBet = true},
  };
  for (const WheelRoomData& data : impossible) proxy.GetRoomDataHandler(data);
  EXPECT_FALSE(proxy.roomKnown());
  EXPECT_EQ(heardOf("JSSK_RoomData"), 0);
  proxy.GetRoomDataHandler({.chipTypes = {100}, .own = {{2, 1000}}, .canBet = true});
  EXPECT_TRUE(proxy.roomKnown());
  EXPECT_TRUE(proxy.iBetStage);
  EXPECT_EQ(proxy.playerCurRoundBetDic, (wheel::Bets{{2, 1000}}));
}

TEST_F(WheelProxyTest, ABettingOverByTheClockWithNoDrawAsksTheRoom) {
  TestProxy& proxy = Make(JsskSetup());
  const auto heardOf = [&](std::string_view name) { return std::ranges::count(heard, name); };
  proxy.GetRoomDataHandler({.chipTypes = {100}, .canBet = true});
  proxy.GameStartHandler({.time = 15});
  proxy.SendOwnBetReq({{2, 1000}});
  proxy.OwnBetHandler({.ret = kResultSuccess, .bets = {{2, 1000}}});
  const int asks = proxy.roomAsks;
  EXPECT_TRUE(proxy.DrawOverdue());
  EXPECT_EQ(proxy.roomAsks, asks + 1);
  // A room whose betting is held open goes on with it; the table is not laid again.
  proxy.GetRoomDataHandler({.chipTypes = {100}, .own = {{2, 1000}}, .canBet = true, .lastTime = 0});
  EXPECT_TRUE(proxy.iBetStage);
  EXPECT_EQ(heardOf("JSSK_RoomData"), 1);
  // Past its betting: the stake waits for its result, and the draw, told late, is a copy.
  EXPECT_TRUE(proxy.DrawOverdue());
  proxy.GetRoomDataHandler({.chipTypes = {100}, .own = {{2, 1000}}, .canBet = false});
  EXPECT_FALSE(proxy.iBetStage);
  EXPECT_EQ(heardOf("JSSK_RoomData"), 2);
  EXPECT_EQ(proxy.playerLastRoundBetDic, (wheel::Bets{{2, 1000}}));
  EXPECT_FALSE(proxy.DrawOverdue());
  proxy.IsTheLotteryHandler(false);
  proxy.LotteryResultHandler(WheelResult{.results = {2}, .userWin = 12000});
  EXPECT_EQ(heardOf("JsskLotteryResult"), 1);
  // The next betting opens with the server's start, and a draw told in time asks nothing.
  proxy.GameStartHandler({.time = 15});
  EXPECT_TRUE(proxy.iBetStage);
  proxy.IsTheLotteryHandler(false);
  EXPECT_FALSE(proxy.DrawOverdue());
  EXPECT_EQ(proxy.roomAsks, asks + 2);
}

TEST_F(WheelProxyTest, AutoCountsAndClears) {
  TestProxy& proxy = Make(JsskSetup());
  proxy.SendAutoBetReq(10, {});
  proxy.SendAutoBetReq(3, {});
  proxy.AutoBetResultHandler({.ret = kResultSuccess, .count = 10});
  proxy.AutoBetResultHandler({.ret = kRefused, .count = 3});
  EXPECT_EQ(proxy.autoBetResidueCount, 10);
  proxy.SendOwnBetReq({{2, 1000}});
  proxy.OwnBetHandler({.ret = kResultSuccess, .bets = {{2, 1000}}});
  proxy.IsTheLotteryHandler(false);
  proxy.SendClearBetReq();
  proxy.ClearBetHandler(kResultSuccess);
  EXPECT_EQ(proxy.autoBetResidueCount, 0);
  EXPECT_TRUE(proxy.playerLastRoundBetDic.empty());
}

void AddTextArea(auto& list, int area, const char* data) {
  auto& entry = *list.Add();
  entry.set_areaid(area);
  entry.set_data(data);
}

pb::FqzsGameOverS2C Over(std::initializer_list<int> results, std::optional<int> multiple) {
  pb::FqzsGameOverS2C over;
  for (int id : results) over.add_results(id);
  if (multiple) over.set_multiple(*multiple);
  over.set_userwin(0);
  return over;
}

TEST_F(WheelProxyTest, FqzsTextAmountsTheFirstLimitsAndAHistoryThatRecordsTheShark) {
  TestProxy& proxy = Make(FqzsSetup());
  pb::FqzsGetRoomDataS2C room;
  room.set_icanbet(true);
  room.set_ilasttime(12);
  for (int chip : {100, 10, 1000}) room.add_chiptypes(chip);
  AddTextArea(*room.mutable_arealimit(), 5, "2000");
  AddTextArea(*room.mutable_arealimit(), 5, "9000");
  AddTextArea(*room.mutable_arealimit(), 8, "many");
  AddTextArea(*room.mutable_ownbets(), 2, "3000");
  AddTextArea(*room.mutable_areamultiple(), 5, "12");
  for (int period : {7, 8}) {
    auto& past = *room.add_historyresult();
    past.set_periods(period);
    past.set_results(period - 2);
  }
  proxy.GetRoomDataHandler(wheel::RoomDataOf<FqzsWire>(room));
  EXPECT_TRUE(proxy.iBetStage);
  EXPECT_EQ(proxy.allowBetType, (std::vector{10, 100, 1000}));
  // The first limit of an area holds, a limit that is no number is none, and a later room keeps them.
  EXPECT_EQ(proxy.areaLimit, (wheel::Bets{{5, 2000}}));
  room.mutable_arealimit(0)->set_data("50");
  proxy.GetRoomDataHandler(wheel::RoomDataOf<FqzsWire>(room));
  EXPECT_EQ(proxy.areaLimit, (wheel::Bets{{5, 2000}}));
  // The room's own bets are the round's, so the kinds rule sees them.
  EXPECT_EQ(proxy.playerCurRoundBetDic, (wheel::Bets{{2, 3000}}));
  EXPECT_EQ(proxy.areaMultiple, (AreaAmounts{{5, 12}}));

  pb::FqzsOwnBetS2C bet;
  bet.set_iret(kResultSuccess);
  AddTextArea(*bet.mutable_betdata(), 2, "1000");
  proxy.SendOwnBetReq({{2, 1000}});
  proxy.SendOwnBetReq({{2, 1000}});
  proxy.OwnBetHandler(wheel::OwnBetOf<FqzsWire>(bet));
  EXPECT_EQ(proxy.playerCurRoundBetDic, (wheel::Bets{{2, 4000}}));
  bet.set_iret(10001);
  proxy.OwnBetHandler(wheel::OwnBetOf<FqzsWire>(bet));
  EXPECT_EQ(proxy.playerCurRoundBetDic, (wheel::Bets{{2, 4000}}));

  // Each round drops the oldest entry and numbers the next after the last, whatever the server's numbers.
  struct Case {
    pb::FqzsGameOverS2C over;
    HistoryEntry entry;
    int goldShark;
  };
  const Case cases[] = {
      {Over({8, 5}, 0), {9, {8}, 0, 0}, 0},
      {Over({5, 8}, 66), {10, {8}, 0, 66}, 66},
      {Over({5, 2}, std::nullopt), {11, {5}}, -1},
      {Over({-100}, std::nullopt), {12, {-100}}, -1},
  };
  for (const Case& c : cases) {
    proxy.GameStartHandler({.time = 15, .hasMultiples = false});
    proxy.LotteryResultHandler(wheel::ResultOf<FqzsWire>(c.over));
    ASSERT_EQ(proxy.historyResultList.size(), 2u);
    EXPECT_EQ(proxy.historyResultList.back(), c.entry);
    EXPECT_EQ(proxy.goldSharkMultiple, c.goldShark);
    EXPECT_EQ(proxy.result->results, std::vector(c.over.results().begin(), c.over.results().end()));
  }

  // The history's multiple goes back onto the wire for the sandbox.
  pb::FqzsHistoryResult written;
  wheel::FillHistory<FqzsWire>(written, {3, {8}, 0, 40});
  EXPECT_EQ(written.results(), 8);
  EXPECT_EQ(written.multiple(), 40);
}

}  // namespace
}  // namespace hall
