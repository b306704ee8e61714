/*
 * Stands between the server's baccarat messages and the notifications that the table listens to.
 * Outgoing requests are a fixed table of names and command ids; incoming messages are bound to
 * handlers in Listen. Some are relayed under a new name, while others are first checked for a
 * result code or a number in range. A message that fails its check is logged, dropped or posted
 * under a name for refusals. The bet limits of the last accepted join are the one thing kept here.
 */
#include "games/cards/baccarat/proxy.h"

#include "core/base/offer.h"
#include "engine/base/type.h"
#include "games/common/table_requests.h"
#include "protocol/games/baccarat.pb.h"
#include "protocol/games/baccarat_squeeze.pb.h"

namespace hall {
namespace {

using namespace BaccaratNoti;

// Pairs the notification a window posts with the command that carries it. A new request needs its
// row here, or its notification has no command to go out with.
constexpr TableRequest kRequests[] = {
    {ENTERMODE_REQ, MsgID::MSGID_JOIN_ROOM_REQ},
    {QUITMODE_REQ, MsgID::MSGID_BJL_QUIT_ROOM_REQ},
    {CHIPIN_REQ, MsgID::MSGID_BJL_ROOM_CHIPS_REQ},
    {KAIPAI_REQ, MsgID::MSGID_BJL_ROOM_KAIPAI_REQ},
    {SETTOUCHPOING_REQ, MsgID::MSGID_BJL_SETTOUCH_POINT_REQ},
    {ROTATEPOKER_REQ, MsgID::MSGID_BJL_ROTATE_POKER_REQ},
    {DRAGPOKER_REQ, MsgID::MSGID_BJL_DRAG_POKER_REQ},
    {MIPAI_REQ, MsgID::MSGID_BJL_ROOM_MIPAI_REQ},
    {CARDROAD_REQ, MsgID::MSGID_BJL_CARD_ROAD_REQ},
    {CHANGESEAT_REQ, MsgID::MSGID_BJL_ROOM_CHANGESEAT_REQ},
};

// The handlers compare against these ends, both included, so a new state or result placed outside
// them is refused until the bounds move.
constexpr int kFirstState = pb::READY, kLastState = pb::STARTVS;
constexpr int kFirstResult = pb::BANKER, kLastResult = pb::PLAYPAIR;

}  // namespace

void BaccaratProxy::RegisterRequests() { RegisterTableRequests(NAME, kRequests); }

void BaccaratProxy::Listen() {
  using enum MsgID;
  using Self = BaccaratProxy;
  Handle(game(), MSGID_BJL_ROOM_UPDATEPLAYER_RES, &Self::Checked<pb::BJL_UpdatePlayer, UPDATEROOMPLAYER>);
  Handle(game(), MSGID_JOIN_ROOM_RES, &Self::RefreshRoomData);
  Handle(game(), MSGID_BJL_ROOM_CHIPS_RES, &Self::returnChips);
  // The first deal and the extra card further down share one message type and differ only in the
  // name they are posted under, so listeners tell them apart by name.
  Handle(game(), MSGID_BJL_ROOM_FAPAI_RES, &Self::Relay<pb::BJL_SendCardRes, FAPAI_RES>);
  Handle(game(), MSGID_BJL_ROOM_STATETRANSFORM_RES, &Self::StateChange);
  Handle(game(), MSGID_BJL_ROOM_PLAY_CHIPLIST, &Self::ChipListRes);
  Handle(game(), MSGID_BJL_ROOM_RESULT_RES, &Self::ShowGameResult);
  Handle(game(), MSGID_BJL_ROOM_WINCHIPS_RES, &Self::WinSendChips);
  Handle(game(), MSGID_BJL_ROOM_KAIPAI_RES, &Self::Relay<pb::BJL_Kaipai, KAIPAI_RES>);
  Handle(game(), MSGID_BJL_ROOM_MIPAI_RES, &Self::Relay<pb::BJL_Mipai, MIPAI_SUCCESS>);
  Handle(game(), MSGID_BJL_ROOM_BUPAI_RES, &Self::Relay<pb::BJL_SendCardRes, BUPAI_RES>);
  Handle(game(), MSGID_BJL_TIMER_RES, &Self::Relay<pb::BJL_TimerRes, COUNTDOWN>);
  Handle(game(), MSGID_BJL_CARD_ROAD_RES, &Self::Relay<pb::BJL_CardRoadRes, CARDROAD_RES>);
  Handle(game(), MSGID_BJL_SHUFFLE_RES, &Self::Relay<pb::BJL_Shuffle, SHUFFLE_RES>);
  Handle(game(), MSGID_BJL_ROOM_CHANGESEAT_RES, &Self::ChangeSeatRes);
  // Carries the same message type as the reply to the player's own bet, but has its own handler
  // because a refusal is treated differently.
  Handle(game(), MSGID_BJL_PLAYERSCHIP_INFO, &Self::PlayerChipRes);
  Handle(game(), MSGID_BJL_SETTOUCH_POINT_RES, &Self::Relay<pb::BJL_SetTouchPointRes, SETTOUCHPOING_RES>);
  Handle(game(), MSGID_BJL_ROTATE_POKER_RES, &Self::Relay<pb::BJL_RotatePokerRes, ROTATEPOKER_RES>);
  Handle(game(), MSGID_BJL_DRAG_POKER_RES, &Self::Relay<pb::BJL_DragPokerRes, DRAGPOKER_RES>);
  // The request in GetNoSitPlayer goes out under this same id; only the payload types differ.
  Handle(game(), MSGID_BJL_GET_NO_SIT_PLAYER, &Self::Relay<pb::BJL_SitPlayerS2C, NOSITPLAYER_RES>);
}

void BaccaratProxy::GetNoSitPlayer() {
  game().SendMsg(MsgID::MSGID_BJL_GET_NO_SIT_PLAYER, pb::BJL_SitPlayerC2S());
}

// A refused join shows its text once and ends the table's asking: the table goes back to the lobby.
void BaccaratProxy::RefreshRoomData(Received<pb::BJL_JoinRoomRes> message) {
  if (!message) return Log::Warn("RefreshRoomData: no message");
  // On a refusal the handler leaves before touching areaLimit, so the limits of an earlier join
  // stay.
  if (!Accepted(message->iresultid(), ENTER_SUCCESS)) {
    Log::Error("wrong data from server !");
    return facade().SendNotification(ENTER_REFUSED, Value(message));
  }
  facade().SendNotification(ENTER_SUCCESS, Value(message));
  // Emptied first so that areas missing from the new reply don't keep a limit from the last table.
  areaLimit.clear();
  // The first entry for an area wins: limits of 100 and then 200 for area 1 leave 100.
  for (const pb::LimitData& limit : message->limitlist())
    areaLimit.try_emplace(limit.areaid(), limit.limit());
}

void BaccaratProxy::StateChange(Received<pb::BJL_StateTransformRes> message) {
  if (!message) return Log::Warn("StateChange: no message");
  const int state = message->iroomsm();
  if (state < kFirstState || state > kLastState) return Log::Error("StateChange: a wrong state {}", state);
  // Listeners get the bare number, not the message, and it is already within the known range.
  facade().SendNotification(ROOMSTATE_CHANGE, Value(state));
}

// A refused bet is posted too, under its own name, so that the table takes its chips back and says why, once
// for the bet that it answers.
void BaccaratProxy::returnChips(Received<pb::BJL_ChipsRes> message) {
  if (!message) return Log::Warn("returnChips: no message");
  // Both outcomes carry the whole message, so a listener can read the refused bet from it as well
  // as an accepted one.
  if (message->iresultid() == kResultSuccess) return facade().SendNotification(CHIPIN_SUCCED, Value(message));
  facade().SendNotification(CHIPIN_FAILED, Value(message));
}

void BaccaratProxy::ShowGameResult(Received<pb::BJL_ResultRes> message) {
  if (!message) return Log::Warn("ShowGameResult: no message");
  const int result = message->iresult();
  // A number outside the range is logged and not posted, so listeners see only results between
  // BANKER and PLAYPAIR.
  if (result < kFirstResult || result > kLastResult)
    return Log::Error("ShowGameResult: a wrong result {}", result);
  facade().SendNotification(GAMERESULT_RES, Value(result));
}

// A round that nobody won anything in still settles: its losing chips go to the dealer.
void BaccaratProxy::WinSendChips(Received<pb::BJL_WinChipsRes> message) {
  if (!message) return Log::Warn("WinSendChips: no message");
  facade().SendNotification(ENDSENDCHIPS_RES, Value(message));
}

void BaccaratProxy::ChipListRes(Received<pb::BJL_ChipList> message) {
  if (!message) return Log::Warn("ChipListRes: no message");
  facade().SendNotification(CHIPLIST_RECIEVED, Value(message));
}

// Another player's refused bet is nothing the player needs to hear of.
void BaccaratProxy::PlayerChipRes(Received<pb::BJL_ChipsRes> message) {
  if (!message) return Log::Warn("PlayerChipRes: no message");
  // Only accepted bets of others are posted, so a listener can place the chips without looking at
  // the result code.
  if (message->iresultid() != kResultSuccess)
    return Log::Info("PlayerChipRes: refused {}", message->iresultid());
  facade().SendNotification(RECIEVE_PLAYERSCHIPIN, Value(message));
}

void BaccaratProxy::ChangeSeatRes(Received<pb::BJL_ChangeSeatRes> message) {
  if (!message) return Log::Warn("ChangeSeatRes: no message");
  // Nothing is posted under CHANGESET_RES here unless the result was accepted.
  if (!Accepted(message->iresultid(), CHANGESET_RES)) return;
  facade().SendNotification(CHANGESET_RES, Value(message));
}

void BaccaratProxy::Describe(Type<BaccaratProxy>& type) {
  type.Static("instances", &BaccaratProxy::instances)
      .Method("GetNoSitPlayer", &BaccaratProxy::GetNoSitPlayer);
  // Read through a function that returns a copy, so a reader of the property can't change the
  // proxy's limits.
  type.Computed("areaLimit", [](const BaccaratProxy& self) { return self.areaLimit; });
}

}  // namespace hall
