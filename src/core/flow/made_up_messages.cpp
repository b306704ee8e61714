// The operations of `CoreManager` that feed made-up messages to the lobby.
#include "core/flow/core_manager.h"
#include "engine/base/random.h"
#include "engine/base/wall_clock.h"
#include "net/msg_registry.h"
#include "protocol/lobby/notice.pb.h"
#include "protocol/lobby/profile.pb.h"
#include "protocol/lobby/recharge.pb.h"
#include "protocol/lobby/seven_day.pb.h"
#include "protocol/lobby/trade.pb.h"
#include "protocol/result_code.h"

namespace hall {
namespace {

template <class Message>
void Receive(MsgID id, const Message& message) {
  AGateNetManager::Instance().DispatchMsgHandler(
      {.Cmd = id, .Msg = std::make_shared<Message>(message), .Now = The<WallClock>().Now()});
}

}  // namespace

void CoreManager::SendBoradcast() {
  pb::CSBroadcastRes broadcast;
  broadcast.set_itype(0);
  broadcast.set_szmsg("恭喜<name color=ffdf7e param=测试玩家,3,1500000>赢得大奖！");
  Receive(MsgID::MSGID_BROADCAST_RES, broadcast);
}

void CoreManager::RecieveTradeChipsRes() {
  pb::ReceiveTradeChips gift;
  gift.set_szfriendnickname("机器人");
  gift.set_itradechips(10'000);
  Receive(MsgID::MSGID_RECIEVE_TRADECHIPS_RES, gift);
}

void CoreManager::SendRechargeData() {
  Log::Error("SendRechargeData");
  pb::RechargeDataRes shop;
  shop.set_iresultid(kResultSuccess);
  for (int k = 0; k < 10; ++k) {
    pb::RechargechannelData& channel = *shop.add_allrecaharge();
    channel.set_channelid(20);
    channel.set_channelname(fmt::format("zhifu{}", k));
    for (int j = 0; j < 4; ++j) {
      pb::RechargeData& item = *channel.add_channels();
      item.set_iid(j);
      item.set_fdollor(static_cast<float>(10 * (k + 1) + j));
    }
  }
  Receive(MsgID::MSGID_STOREDATA_RES, shop);
}

void CoreManager::SendSevenInfoRes() {
  testCounter_ = 1;
  pb::SevenDayTurntableSTC wheel;
  wheel.set_itoday(2);
  wheel.set_icurchip(10);
  wheel.set_imaxchip(20);
  wheel.set_itimes(2);
  wheel.set_limittime("01.20");
  wheel.set_ireceive(false);
  for (int day = 0; day < 7; ++day) wheel.add_ihongbaochip()->set_ichip(10 * day);
  for (int slot = 0; slot < 6; ++slot) wheel.add_turntablechip()->set_ichip(45 * slot);
  Receive(MsgID::MSGID_SevenDay_TURNTABLE_RES, wheel);
}

void CoreManager::SendSevenRotateRes() {
  pb::SevenDayTurntableRotateSTC turn;
  turn.set_ichip(1000);
  turn.set_ichipindex(testCounter_++);
  turn.set_isuccess(kResultSuccess);
  turn.set_itimes(1);
  Receive(MsgID::MSGID_SevenDay_ROTATE_RES, turn);
}

void CoreManager::ShendActiveRes() {
  pb::SevenDayActiveSTC activity;
  activity.set_iactive(testCounter_++ % 2 == 0);
  Receive(MsgID::MSGID_SevenDay_ACTIVE_RES, activity);
}

void CoreManager::SendUpperOrLoperChips() {
  pb::UpperOrLoperChipsS2C change;
  change.set_number(The<Random>().Range(-100'000, 100'000));
  Receive(MsgID::MSGID_UPPERORLOWERCHIPS, change);
}

}  // namespace hall
