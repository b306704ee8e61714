/*
 * Carries the cowboy table's traffic in both directions. The request list ties notification names
 * to message ids, and Listen binds the server's messages to handlers or directly to a relay under
 * another notification name. An accepted join sets off the requests for the room and the trend,
 * whose replies fill areaLimit and CompleteTrend. Handlers report to the table through the facade
 * alone.
 */
#include "games/cards/cowboy/cowboy_proxy.h"

#include "engine/base/log.h"
#include "games/cards/cowboy/cowboy_rules.h"
#include "games/common/table_requests.h"
#include "protocol/games/banker_table.pb.h"
#include "protocol/result_code.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace CowBoyNoti;

// The key of the text shown when taking a seat fails.
constexpr int kCannotSit = 70006;

// Each reply comes back under the id of its request, so an entry added here also needs a handler
// in Listen.
constexpr TableRequest kRequests[] = {
    {JOIN_REQ, MsgID::MSGID_COWBOY_JOIN_ROOM},
    {EXIT_REQ, MsgID::MSGID_COWBOY_EXIT_ROOM},
    {SIT_REQ, MsgID::MSGID_COWBOY_SIT_DOWN},
    {BET_REQ, MsgID::MSGID_COWBOY_BETTING},
    {ROOM_REQ, MsgID::MSGID_COWBOY_GET_ROOM_DATA},
    {TREND_REQ, MsgID::MSGID_COWBOY_GET_TREND},
    {NOSIT_REQ, MsgID::MSGID_COWBOY_GET_NO_SIT_PLAYER},
};

}  // namespace

void CowBoyProxy::RegisterRequests() { RegisterTableRequests(NAME, kRequests); }

// The record is a function's static, so it outlives any single proxy and is shared by all callers.
// The reference is writable, which lets others add rounds to it.
pb::SAGetCowBoyCompleteTrend& CowBoyProxy::CompleteTrend() {
  static pb::SAGetCowBoyCompleteTrend kept;
  return kept;
}

// Start, game over and stand up have no entry in kRequests: the server sends them unasked. They
// are relayed as they come, as is the list of players without a seat.
void CowBoyProxy::Listen() {
  using enum MsgID;
  using Self = CowBoyProxy;
  Handle(game(), MSGID_COWBOY_JOIN_ROOM, &Self::EnterGameModeRes);
  Handle(game(), MSGID_COWBOY_GET_ROOM_DATA, &Self::RoomDataRes);
  Handle(game(), MSGID_COWBOY_START_GAME, &Self::Relay<pb::SQStartCowBoyGame, COWBOY_START_GAME>);
  Handle(game(), MSGID_COWBOY_OVER_GAME, &Self::Relay<pb::SQCowBoyOverGame, COWBOY_GAMERESULT_RES>);
  Handle(game(), MSGID_COWBOY_BETTING, &Self::BettingChipsRes);
  Handle(game(), MSGID_COWBOY_SIT_DOWN, &Self::SitDownRes);
  Handle(game(), MSGID_COWBOY_EXIT_ROOM, &Self::ExitRoomRes);
  Handle(game(), MSGID_COWBOY_GET_TREND, &Self::CompleteTrendRes);
  Handle(game(), MSGID_COWBOY_GET_NO_SIT_PLAYER,
         &Self::Relay<pb::SAGetNoSitPlayer, COWBOY_GET_NOSITPLAYER_RES>);
  Handle(game(), MSGID_COWBOY_STAND_UP, &Self::Relay<pb::SQCowBoyStandUp, COWBOY_PLAYER_STANDUP_RES>);
}

// A join that the server accepts asks at once for the room and its record; a refused one shows its text and
// is told to the table, which stops asking and goes back to the lobby.
void CowBoyProxy::EnterGameModeRes(Received<pb::SACowBoyJoinRoom> reply) {
  if (!reply) return Log::Error("wrong data from server !");
  if (!Accepted(reply->iret(), "EnterCowBoyGameModeRes"))
    return facade().SendNotification(COWBOY_JOIN_REFUSED, Value(reply));
  facade().SendNotification(ROOM_REQ, Value(pb::SQCowBoyGetRoomData()));
  facade().SendNotification(TREND_REQ, Value(pb::SQGetCowBoyCompleteTrend()));
}

// The table sees the snapshot first, then the limits are the new room's; an area named twice keeps its first.
void CowBoyProxy::RoomDataRes(Received<pb::SACowBoyGetRoomData> reply) {
  if (!reply) return Log::Error("wrong data from server !");
  facade().SendNotification(GET_COWBOYDATA_SUCCESS, Value(reply));
  // The map is replaced as a whole, so an area that the new room does not limit loses its old
  // limit.
  areaLimit = cowboy::LimitsOf(*reply);
}

void CowBoyProxy::BettingChipsRes(Received<pb::SACowBoyBetting> reply) {
  if (!reply) return Log::Error("wrong data from server !");
  if (reply->iret() != kResultSuccess) return facade().SendNotification(COWBOY_CHIPIN_FAILED, Value(reply));
  // An accepted bet goes out twice, first as the bet's success and then as a bet on the table.
  // Whose bet it is is not checked here, so listeners have to tell from the reply.
  facade().SendNotification(COWBOY_CHIPIN_SUCCED, Value(reply));
  facade().SendNotification(COWBOY_RECIEVE_PLAYERSCHIPIN, Value(reply));
}

// A missing reply and a refused one end the same way, with a log entry and the alert. Success uses
// the notification that ExitRoomRes also sends.
void CowBoyProxy::SitDownRes(Received<pb::SACowBoySitDown> reply) {
  if (reply && reply->iret() == kResultSuccess)
    return facade().SendNotification(COWBOY_UPDATE_PLAYERS, Value(reply));
  Log::Error("wrong data from server !");
  UIManager::Ins().ShowAlert(LanUtil::getValue(kCannotSit));
}

// Another player, or the player himself, left the room.
void CowBoyProxy::ExitRoomRes(Received<pb::SACowBoyExitRoom> reply) {
  if (!reply || !Accepted(reply->iret(), "ExitRoomRes")) return;
  // A departure is recast as a seat change to seat -1, so the table handles both through one
  // notification. Only the player's id and the seat are filled in; the other fields keep their
  // defaults.
  pb::SACowBoySitDown left;
  left.set_iplayerid(reply->iplayerid());
  left.set_iseatid(-1);
  facade().SendNotification(COWBOY_UPDATE_PLAYERS, Value(left));
}

void CowBoyProxy::CompleteTrendRes(Received<pb::SAGetCowBoyCompleteTrend> reply) {
  if (!reply) return Log::Error("wrong data from server !");
  // Stored before the notification, which carries no data: listeners read the record through
  // CompleteTrend.
  CompleteTrend() = *reply;
  facade().SendNotification(COWBOY_GET_COMPLETETREND_RES, Value());
}

}  // namespace hall
