/*
 * Carries the gem game's messages between the server and the window. A request goes out through
 * the base proxy's asking calls; its reply is tested for being present, then for naming only what
 * the rules allow, then for answering a request, and only then passed on as a notification.
 * Refused starts and bonus drops have notifications of their own, so the window can tell them from
 * real rounds. The room data also fills the two bet lists kept here.
 */
#include "games/arcade/lhdb/lhdb_proxy.h"

#include "games/arcade/lhdb/lhdb_rules.h"

namespace hall {

void LhdbProxy::Listen() {
  using Self = LhdbProxy;
  Handle(game(), MsgID::MSGID_LHDB_JOIN_ROOM, &Self::JionRoomHadler);
  Handle(game(), MsgID::MSGID_LHDB_EXIT_ROOM, &Self::ExitRoomHandler);
  Handle(game(), MsgID::MSGID_LHDBR_GET_ROOM_DATA, &Self::GetRoomDataHadler);
  Handle(game(), MsgID::MSGID_LHDBR_GAME_START, &Self::GameStartHadler);
  Handle(game(), MsgID::MSGID_LHDB_LOOTING_RESULTTAB, &Self::LongZhuTanBaoResultHandler);
  Handle(game(), MsgID::MSGID_LHDB_LOOTING_START, &Self::LongZhuTanBaoHandler);
  Handle(game(), MsgID::MSGID_LHDB_JACKPOT, &Self::LhdbJackpotHandler);
}

void LhdbProxy::JionRoomReq(const pb::LhdbJoinRoomC2S& request) {
  AskInstead(MsgID::MSGID_LHDB_JOIN_ROOM, request);
}

void LhdbProxy::GameStartReq(const pb::LhdbGameStartC2S& request) {
  Ask(MsgID::MSGID_LHDBR_GAME_START, request);
}

void LhdbProxy::LongZhuTanBaoReq(const pb::LhdbLootingC2S& request) {
  Ask(MsgID::MSGID_LHDB_LOOTING_START, request);
}

void LhdbProxy::QuitRoomReq(const pb::LhdbExitRoomC2S& request) {
  game().SendMsg(MsgID::MSGID_LHDB_EXIT_ROOM, request);
  Log::Error("点击离开");
}

void LhdbProxy::JionRoomHadler(Received<pb::LhdbJoinRoomS2C> reply) {
  if (!reply) return Log::Error("加入房间失败");
  if (!Answers(MsgID::MSGID_LHDB_JOIN_ROOM)) return;
  // Sent before the result is looked at, so the window hears of a refused join too. The room data
  // is asked for only after a successful one.
  facade().SendNotification(LhdbNoti::Joined, Value(reply));
  if (reply->irect() != kResultSuccess) return Log::Error("加入房间失败 {}", reply->irect());
  AskRoomData();
}

void LhdbProxy::AskRoomData() {
  AskUntilAnswered(MsgID::MSGID_LHDBR_GET_ROOM_DATA, pb::LhdbGetRoomDataC2S());
}

void LhdbProxy::GetRoomDataHadler(Received<pb::LhdbGetRoomDataS2C> reply) {
  if (!reply) return Log::Error("获取房间数据失败");
  // Data that cannot be stops here, before it counts as an answer, and the bet lists keep their
  // former values.
  if (!Possible(MsgID::MSGID_LHDBR_GET_ROOM_DATA, lhdb::Impossible(*reply))) return;
  if (!Answers(MsgID::MSGID_LHDBR_GET_ROOM_DATA)) return;
  TakeRoomData(reply);
}

void LhdbProxy::TakeRoomData(Received<pb::LhdbGetRoomDataS2C> reply) {
  ForgetAsked();
  // Both lists are replaced, not added to, and before the notification goes out, so a listener
  // that reads them finds this room's bets.
  zhuShuList.assign(reply->zhushus().begin(), reply->zhushus().end());
  danDianList.assign(reply->danzhudianshus().begin(), reply->danzhudianshus().end());
  facade().SendNotification(LhdbNoti::GetRoomData, Value(reply));
}

void LhdbProxy::GameStartHadler(Received<pb::LhdbGameStartS2C> reply) {
  if (!reply) return Log::Error("游戏开始失败");
  // A refusal carries no round; a round names only what the machine holds, and a refusal that names what
  // cannot be is no refusal: the server may have played the start.
  const auto fault =
      reply->iret() == kResultSuccess ? lhdb::Impossible(*reply) : lhdb::ImpossibleRefusal(*reply);
  // The test must suit the code: a refusal with level 0 and no gems is sound, yet the round's test
  // would reject it.
  if (!PossibleAnswer(MsgID::MSGID_LHDBR_GAME_START, fault)) return;
  if (!Answers(MsgID::MSGID_LHDBR_GAME_START)) return;
  // A refused start is no round: its lists are empty and its figures are not the round's.
  if (!Accepted(reply->iret(), LhdbNoti::GameStart)) {
    facade().SendNotification(LhdbNoti::GameStartRefused, Value(reply));
    return;
  }
  facade().SendNotification(LhdbNoti::GameStart, Value(reply));
}

void LhdbProxy::ExitRoomHandler(Received<pb::LhdbExitRoomS2C> reply) {
  if (!reply || reply->result() != kResultSuccess) return Log::Error("退出房间失败");
  facade().SendNotification(LhdbNoti::Exitroom);
}

void LhdbProxy::LongZhuTanBaoHandler(Received<pb::LhdbLootingS2C> reply) {
  if (!reply) return Log::Error("龙珠探宝失败");
  // Only a granted drop must name a jar that exists. A refusal skips this test, since its jar
  // means nothing, but it must still answer a request below.
  if (reply->iret() == kResultSuccess &&
      !PossibleAnswer(MsgID::MSGID_LHDB_LOOTING_START, lhdb::Impossible(*reply)))
    return;
  if (!Answers(MsgID::MSGID_LHDB_LOOTING_START)) return;
  if (reply->iret() != kResultSuccess) {
    // The drop waits for another press.
    Log::Error("龙珠探宝失败");
    facade().SendNotification(LhdbNoti::LongZhuTanBaoRefused, Value(reply));
    return;
  }
  facade().SendNotification(LhdbNoti::LongZhuTanBao, Value(reply));
}

void LhdbProxy::LongZhuTanBaoResultHandler(Received<pb::LhdbLootingResultS2C> reply) {
  if (!reply) return Log::Error("龙珠探宝结果列表获取失败");
  // Nothing in this class requests the jar prizes, so they are checked for sense but not matched
  // to a question. The jackpot is taken the same way.
  if (!Possible(MsgID::MSGID_LHDB_LOOTING_RESULTTAB, lhdb::Impossible(*reply))) return;
  facade().SendNotification(LhdbNoti::LongZhuTanBaoResult, Value(reply));
}

void LhdbProxy::LhdbJackpotHandler(Received<pb::LhdbJackpotS2C> reply) {
  if (!reply) return Log::Error("奖池获取失败");
  facade().SendNotification(LhdbNoti::LhdbJackpot, Value(reply));
}

}  // namespace hall
