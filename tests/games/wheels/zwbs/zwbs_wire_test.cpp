/*
 * Feeds protobuf replies through the wheel wire conversions into a Zwbs proxy and checks the round
 * state they leave. One test walks a round in order: room data, a round start, own-bet replies and
 * the draw, with later steps relying on state left by earlier ones. The proxy is registered with
 * the shared facade and removed at the end.
 */
#include <gtest/gtest.h>

#include "core/base/app_facade.h"
#include "games/wheels/zwbs/zwbs.h"
#include "protocol/result_code.h"

namespace hall {
namespace {

// Zwbs's round state, its requests kept instead of sent; its replies come through the wire's conversions.
class HeldZwbsProxy : public WheelProxy {
 public:
  HeldZwbsProxy() : WheelProxy(ZwbsSetup()) {}

 protected:
  void SendJoin() override {}
  void SendRoomData() override {}
  bool SendOwnBet(const AreaAmounts&, std::optional<bool>) override { return true; }
  bool SendAutoBet(int, const AreaAmounts&) override { return true; }
  void SendExit() override {}
  void SendClear() override {}
  void SendNoSit() override {}
};

// Builds a successful reply; a test that needs a refusal overwrites iret afterwards.
pb::ZwbsOwnBetS2C Stake(std::initializer_list<AreaAmount> bets) {
  pb::ZwbsOwnBetS2C reply;
  reply.set_iret(kResultSuccess);
  for (const AreaAmount& bet : bets) {
    auto& entry = *reply.add_betdata();
    entry.set_areaid(bet.area);
    entry.set_data(static_cast<int32_t>(bet.amount));
  }
  return reply;
}

TEST(ZwbsWireTest, AReplyIsTheWholeStakeARoundStartKeepsTheMultiplesAndTheHistoryKeepsThePattern) {
  HeldZwbsProxy& proxy = facade().RegisterProxy<HeldZwbsProxy>();
  pb::ZwbsGetRoomDataS2C room;
  room.set_icanbet(true);
  room.set_ilasttime(9);
  room.add_chiptypes(100);
  auto& multiple = *room.add_areamultiple();
  multiple.set_areaid(3);
  multiple.set_data(12);
  auto& past = *room.add_historyresult();
  past.set_periods(40);
  past.add_results(5);
  past.set_type(9);
  proxy.GetRoomDataHandler(wheel::RoomDataOf<ZwbsWire>(room));
  EXPECT_EQ(proxy.historyResultList, (History{{40, {5}, 9}}));

  // The start message carries no multiples, so the {3, 12} from the room data has to survive it.
  pb::ZwbsGameStartS2C start;
  start.set_time(15);
  proxy.GameStartHandler(wheel::GameStartOf<ZwbsWire>(start));
  EXPECT_EQ(proxy.areaMultiple, (AreaAmounts{{3, 12}}));

  // Three requests match the three replies below, two accepted and one refused.
  for (int i = 0; i < 3; ++i) proxy.SendOwnBetReq({{3, 1000}});
  proxy.OwnBetHandler(wheel::OwnBetOf<ZwbsWire>(Stake({{3, 1000}, {7, 2000}})));
  // The second reply replaces the stake instead of adding to it: area 3 reads 3000, not 4000, and
  // area 7, absent from this reply, is gone.
  proxy.OwnBetHandler(wheel::OwnBetOf<ZwbsWire>(Stake({{3, 3000}})));
  EXPECT_EQ(proxy.playerCurRoundBetDic, (wheel::Bets{{3, 3000}}));
  pb::ZwbsOwnBetS2C refused = Stake({{8, 1000}});
  // With a failing iret the stake in the reply is ignored, so area 8 never shows up.
  refused.set_iret(10001);
  proxy.OwnBetHandler(wheel::OwnBetOf<ZwbsWire>(refused));
  EXPECT_EQ(proxy.playerCurRoundBetDic, (wheel::Bets{{3, 3000}}));

  // A history of one entry takes the next period; the new entry keeps the draw's pattern.
  pb::ZwbsLotteryResultS2C drawn;
  drawn.add_results()->set_areaid(0);
  drawn.mutable_results(0)->set_odd(0);
  drawn.set_ileft(false);
  drawn.set_userwin(0);
  drawn.set_type(4);
  proxy.LotteryResultHandler(wheel::ResultOf<ZwbsWire>(drawn));
  EXPECT_EQ(proxy.historyResultList, (History{{41, {0}, 4}}));
  facade().RemoveProxy(ZwbsProxy::NAME);
}

}  // namespace
}  // namespace hall
