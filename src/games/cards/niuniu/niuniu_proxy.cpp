#include "games/cards/niuniu/niuniu_proxy.h"

#include "engine/base/log.h"
#include "games/common/table_requests.h"
#include "protocol/games/banker_table.pb.h"
#include "protocol/result_code.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace NiuniuNoti;

constexpr int kCannotSit = 70006, kNewBanker = 60024;

constexpr TableRequest kRequests[] = {
    {JOIN_REQ, MsgID::MSGID_NIUNIU_JOIN_ROOM},     {EXIT_REQ, MsgID::MSGID_NIUNIU_EXIT_ROOM},
    {SIT_REQ, MsgID::MSGID_NIUNIU_SIT_DOWN},       {BET_REQ, MsgID::MSGID_NIUNIU_BETTING},
    {ROOM_REQ, MsgID::MSGID_NIUNIU_GET_ROOM_DATA}, {STANDUP_REQ, MsgID::MSGID_NIUNIU_STAND_UP},
    {TREND_REQ, MsgID::MSGID_NIUNIU_GET_TREND},    {NOSIT_REQ, MsgID::MSGID_NIUNIU_GET_NO_SIT_PLAYER},
    {POOL_REQ, MsgID::MSGID_NIUNIU_POOL_INFO},     {QUEUE_REQ, MsgID::MSGID_NIUNIU_GET_ZHUANG_LIST_PLAYER},
};

}  // namespace

void NiuniuProxy::RegisterRequests() { RegisterTableRequests(NAME, kRequests); }

void NiuniuProxy::Listen() {
  using enum MsgID;
  using Self = NiuniuProxy;
  Handle(game(), MSGID_NIUNIU_JOIN_ROOM, &Self::EnterGameModeRes);
  Handle(game(), MSGID_NIUNIU_GET_ROOM_DATA, &Self::Relay<pb::SAGetRoomData, ROOM_RES>);
  Handle(game(), MSGID_NIUNIU_BETTING, &Self::BettingChipsRes);
  Handle(game(), MSGID_NIUNIU_OVER_GAME, &Self::Relay<pb::SQNiuNiuOverGame, GAMERESULT_RES>);
  Handle(game(), MSGID_NIUNIU_START_GAME, &Self::Relay<pb::SQStartNiuNiuGame, START_GAME>);
  Handle(game(), MSGID_NIUNIU_SIT_DOWN, &Self::SitDownRes);
  Handle(game(), MSGID_NIUNIU_EXIT_ROOM, &Self::ExitRoomRes);
  Handle(game(), MSGID_NIUNIU_STAND_UP, &Self::Relay<pb::SQNiuNiuStandUp, PLAYER_STANDUP_RES>);
  Handle(game(), MSGID_NIUNIU_GET_TREND, &Self::Relay<pb::SAGetNiuNiuCompleteTrend, COMPLETETREND_RES>);
  Handle(game(), MSGID_NIUNIU_GET_NO_SIT_PLAYER, &Self::Relay<pb::SAGetNoSitPlayer, NOSITPLAYER_RES>);
  Handle(game(), MSGID_NIUNIU_POOL_INFO, &Self::Relay<pb::SAGetPoolInfo, POOLINFO_RES>);
  Handle(game(), MSGID_NIUNIU_GET_ZHUANG_LIST_PLAYER, &Self::Relay<pb::SAGetZhuangList, ZHUANGLIST_RES>);
}

// A join that the server accepts asks at once for the room, its trend and its pool; a refused one shows its
// text and is told to the table, which stops asking and goes back to the lobby.
void NiuniuProxy::EnterGameModeRes(Received<pb::SANiuNiuJoinRoom> reply) {
  if (!reply) return Log::Error("wrong data from server !");
  if (!Accepted(reply->iret(), "EnterGameModeRes"))
    return facade().SendNotification(JOIN_REFUSED, Value(reply));
  facade().SendNotification(JOIN_RES, Value(reply));
  facade().SendNotification(ROOM_REQ, Value(pb::SQGetRoomData()));
  facade().SendNotification(TREND_REQ, Value(pb::SQGetNiuNiuCompleteTrend()));
  facade().SendNotification(POOL_REQ, Value(pb::SQGetPoolInfo()));
}

// One accepted reply is the own bet's success and another player's bet; a refusal is the table's to tell and
// undo, the banker's short cover included, so that no chip stays behind.
void NiuniuProxy::BettingChipsRes(Received<pb::SANiuNiuBetting> reply) {
  if (!reply) return Log::Error("wrong data from server !");
  if (reply->iret() == kResultSuccess) {
    facade().SendNotification(CHIPIN_SUCCED, Value(reply));
    return facade().SendNotification(PLAYERSCHIPIN, Value(reply));
  }
  facade().SendNotification(CHIPIN_FAILED, Value(reply));
}

void NiuniuProxy::SitDownRes(Received<pb::SANiuNiuSitDown> reply) {
  if (reply && (reply->iret() == kResultSuccess || reply->iret() == kNewBanker))
    return facade().SendNotification(UPDATE_PLAYERS, Value(reply));
  UIManager::Ins().ShowAlert(LanUtil::getValue(kCannotSit));
  UIManager::Ins().Show("Recharge");
}

void NiuniuProxy::ExitRoomRes(Received<pb::SANiuNiuExitRoom> reply) {
  if (!reply) return;
  if (!Accepted(reply->iret(), "ExitRoomRes")) return;
  pb::SANiuNiuSitDown left;
  left.set_iplayerid(reply->iplayerid());
  left.set_iseatid(-1);
  facade().SendNotification(UPDATE_PLAYERS, Value(left));
}

}  // namespace hall
