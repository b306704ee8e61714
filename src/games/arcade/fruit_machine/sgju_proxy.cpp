/*
 * Sends the fruit machine's requests and turns the replies into stored room data and
 * notifications. A successful join asks for the room data, which fills the chips, limits and
 * history; an accepted start then replaces fruitResult and extends the history. Handlers check a
 * reply before they store anything, and store before they notify, so listeners can read the
 * proxy's fields at once. A reply that is dropped by a check leaves the stored data as it was.
 */
#include "games/arcade/fruit_machine/sgju_proxy.h"

#include "games/arcade/fruit_machine/sgju_rules.h"

namespace hall {

void SgjUProxy::Listen() {
  using Self = SgjUProxy;
  Handle(game(), MsgID::MSGID_FRUIT_JOIN_ROOM, &Self::EnterGameModeHandler);
  Handle(game(), MsgID::MSGID_FRUIT_EXIT_ROOM, &Self::ExitRoomHandler);
  Handle(game(), MsgID::MSGID_FRUIT_GET_ROOM_DATA, &Self::GetRoomDataHandler);
  Handle(game(), MsgID::MSGID_FRUIT_GAME_START, &Self::GameStartHandler);
  Handle(game(), MsgID::MSGID_FRUIT_GUESS, &Self::CompareHandler);
}

void SgjUProxy::OnJoinRoomReq(const pb::FruitJoinRoomC2S& request) {
  AskInstead(MsgID::MSGID_FRUIT_JOIN_ROOM, request);
}

// The exit goes straight out through SendMsg, and its handler makes no Answers check.
void SgjUProxy::OnExitRoomReq() { game().SendMsg(MsgID::MSGID_FRUIT_EXIT_ROOM, pb::FruitExitRoomC2S()); }

void SgjUProxy::GetRoomDataReq() {
  Log::Info("GetRoomDataReq");
  AskUntilAnswered(MsgID::MSGID_FRUIT_GET_ROOM_DATA, pb::FruitGetRoomDataC2S());
}

void SgjUProxy::GameStartReq(const pb::FruitGameStartC2S& request) {
  Ask(MsgID::MSGID_FRUIT_GAME_START, request);
}

void SgjUProxy::CompareReq(const pb::FruitGuessC2S& request) { Ask(MsgID::MSGID_FRUIT_GUESS, request); }

// Turns the sparse map into a list indexed by area. {0: 500, 9: 100} gives 500 for area 0 and 0
// for the other seven; area 9 is left out. With a limit of 0, BetBook::Place refuses any chip.
std::vector<int64_t> SgjUProxy::Limits() const {
  std::vector<int64_t> limits(sgju::kAreas, 0);
  for (const auto& [area, limit] : limitDic) {
    if (area >= 0 && area < sgju::kAreas) limits[static_cast<size_t>(area)] = limit;
  }
  return limits;
}

void SgjUProxy::EnterGameModeHandler(Received<pb::FruitJoinRoomS2C> reply) {
  if (!reply) return Log::Error("加入房间失败");
  if (!Answers(MsgID::MSGID_FRUIT_JOIN_ROOM)) return;
  // Sent before the result code is looked at, so listeners hear of a refused join as well. Only a
  // successful one goes on to the room data.
  facade().SendNotification(SgjuNoti::Joined, Value(reply));
  if (reply->iret() != kResultSuccess) return Log::Error("加入房间失败 {}", reply->iret());
  GetRoomDataReq();
}

void SgjUProxy::GetRoomDataHandler(Received<pb::FruitGetRoomDataS2C> reply) {
  if (!reply) return Log::Error("获取房间数据失败");
  // Tested before anything is assigned, so a room with impossible data keeps the old chips, limits
  // and history.
  if (!Possible(MsgID::MSGID_FRUIT_GET_ROOM_DATA, sgju::Impossible(*reply))) return;
  if (!Answers(MsgID::MSGID_FRUIT_GET_ROOM_DATA)) return;
  // A start or a guess that went out before a cut is answered by the balance; a guess whose answer came
  // plays out its reveal.
  ForgetAsked(MsgID::MSGID_FRUIT_GAME_START);
  ForgetAsked(MsgID::MSGID_FRUIT_GUESS);
  betChips.assign(reply->betchips().begin(), reply->betchips().end());
  historyRecord.assign(reply->historyrecord().begin(), reply->historyrecord().end());
  // Without the clear, emplace would keep the limits of the earlier reply, since it does not
  // replace an existing key.
  limitDic.clear();
  // The first limit named for an area holds.
  for (const pb::FruitAreaData& limit : reply->limit()) limitDic.emplace(limit.areaid(), limit.data());
  facade().SendNotification(SgjuNoti::GetRoomData, Value(reply));
}

void SgjUProxy::GameStartHandler(Received<pb::FruitGameStartS2C> reply) {
  if (!reply) return Log::Error("游戏开始失败");
  // A refusal that names what cannot be is no refusal: the server may have played the start.
  const auto fault =
      reply->iret() == kResultSuccess ? sgju::Impossible(*reply) : sgju::ImpossibleRefusal(*reply);
  if (!PossibleAnswer(MsgID::MSGID_FRUIT_GAME_START, fault)) return;
  if (!Answers(MsgID::MSGID_FRUIT_GAME_START)) return;
  // A refused start is no round: the result and the history stay as they were.
  if (!Accepted(reply->iret(), SgjuNoti::GameStart)) {
    facade().SendNotification(SgjuNoti::GameStartRefused, Value(reply));
    return;
  }
  // Stored before the notification, because SgjUMainView::StopAnim takes its lamps and prize type
  // from here.
  fruitResult = *reply;
  sgju::AppendRound(historyRecord, *reply);
  facade().SendNotification(SgjuNoti::GameStart, Value(reply));
}

void SgjUProxy::ExitRoomHandler(Received<pb::FruitExitRoomS2C> reply) {
  // This reply carries its code in result(), where the other handlers read iret().
  if (!reply || reply->result() != kResultSuccess) return Log::Error("离开房间失败");
  facade().SendNotification(SgjuNoti::Exitroom, Value(reply));
}

void SgjUProxy::CompareHandler(Received<pb::FruitGuessS2C> reply) {
  if (!reply) return Log::Error("比分失败");
  // The drawn number is checked only on success; a refusal may come without a valid one.
  if (reply->iret() == kResultSuccess && !PossibleAnswer(MsgID::MSGID_FRUIT_GUESS, sgju::Impossible(*reply)))
    return;
  if (!Answers(MsgID::MSGID_FRUIT_GUESS)) return;
  if (!Accepted(reply->iret(), SgjuNoti::Compare)) {
    Log::Error("比分失败");
    facade().SendNotification(SgjuNoti::CompareRefused, Value(reply));
    return;
  }
  facade().SendNotification(SgjuNoti::Compare, Value(reply));
}

}  // namespace hall
