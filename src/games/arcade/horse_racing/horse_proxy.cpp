/*
 * Turns the race server's messages into the shared round in `HorseUtil` and then tells the window
 * by notification. A successful join is followed by a request for the room's data, which fills the
 * round; after that the server's pushes open a round, report totals and end it. Handlers that
 * change the round do so before they notify, because the window reads `HorseUtil` when it reacts.
 * `JudgeBet` decides from the same record whether a click may become a bet.
 */
#include "games/arcade/horse_racing/horse_proxy.h"

#include "games/arcade/common/arcade_texts.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "protocol/lobby/player.pb.h"
#include "ui/windows/prompts.h"

namespace hall {

namespace {

// The player's chips, here and in the lobby's figure.
void SetChips(int64_t chips) {
  AccountUtil::SetPlayerChips(chips);
  // The lobby's record may not be there yet, so only the account's figure is certain to be set.
  if (const auto& player = HallData::Ins().UserBaseData) player->mutable_stuserchips()->set_ilongvalue(chips);
}

// An area's figures into the round's maps, unless the area is none of the fifteen.
void KeepArea(HorseUtil& round, const pb::HorseAreaData& area, const char* what) {
  // An unknown area is logged and skipped, so the rest of the message still counts.
  if (!horse::IsArea(area.areaid())) return Log::Warn("{}: no area {}", what, area.areaid());
  round.CurPerAreaMultiple[area.areaid()] = area.multiple();
  round.AreaLimit[area.areaid()] = area.limit();
}

}  // namespace

// The order decides which refusal the player hears: a closed round comes before an empty purse.
// With a limit of 10000 and 8000 staked, a chip of 2000 is sent, as the stake may reach the limit,
// while a chip of 5000 is over it.
HorseBet JudgeBet(const HorseUtil& round, int64_t playerChips, int areaId) {
  if (!round.iBetStage) return HorseBet::Closed;
  if (playerChips < round.curSingleBetNum) return HorseBet::TooPoor;
  auto limit = round.AreaLimit.find(areaId);
  // An area that the server gave no limit for is refused, not read as a limit of 0 or as
  // unlimited.
  if (limit == round.AreaLimit.end()) return HorseBet::NoLimit;
  const int64_t staked = round.Staked(areaId);
  // The new total is checked against 32 bits as well as the chip, since stakes add up here in 64
  // bits.
  if (horse::PassesLimit(limit->second, staked, round.curSingleBetNum) ||
      !horse::FitsWire(round.curSingleBetNum) || !horse::FitsWire(staked + round.curSingleBetNum)) {
    return HorseBet::OverLimit;
  }
  return HorseBet::Send;
}

void HorseRacingProxy::Listen() {
  using Self = HorseRacingProxy;
  Handle(game(), MsgID::MSGID_HORSE_JOIN_ROOM, &Self::JoinRoomHandler);
  Handle(game(), MsgID::MSGID_HORSE_GET_ROOM_DATA, &Self::GetRoomDataHandler);
  Handle(game(), MsgID::MSGID_HORSE_GAME_START, &Self::GameStartHandler);
  Handle(game(), MsgID::MSGID_HORSE_OWN_BET, &Self::HorseOwnBetHandler);
  Handle(game(), MsgID::MSGID_HORSE_ALL_BET, &Self::HorseAllBetHandler);
  Handle(game(), MsgID::MSGID_HORSE_GAME_OVER, &Self::GameOverHandler);
  Handle(game(), MsgID::MSGID_HORSE_EXIT_ROOM, &Self::ExitRoomHandler);
  Handle(game(), MsgID::MSGID_HORSE_HISTROY_DETAIL, &Self::HistroyDetailHandler);
}

void HorseRacingProxy::OnJoinRoomReq(const pb::HorseJoinRoomC2S& request) {
  AskInstead(MsgID::MSGID_HORSE_JOIN_ROOM, request);
}

// The area goes along as a key, so that `HorseOwnBetHandler` can match the answer to a bet on that
// same area.
void HorseRacingProxy::OwnBetReq(const pb::HorseOwnBetC2S& request) {
  Ask(MsgID::MSGID_HORSE_OWN_BET, request, request.areaid());
}

void HorseRacingProxy::ExitRoomReq(const pb::HorseExitRoomC2S& request) {
  game().SendMsg(MsgID::MSGID_HORSE_EXIT_ROOM, request);
}

void HorseRacingProxy::GetHistroyDetailReq(const pb::HorseHistroyDetailC2S& request) {
  game().SendMsg(MsgID::MSGID_HORSE_HISTROY_DETAIL, request);
}

// The first of two steps: the window hears nothing until the room's data is in.
void HorseRacingProxy::JoinRoomHandler(Received<pb::HorseJoinRoomS2C> reply) {
  if (!reply || !Answers(MsgID::MSGID_HORSE_JOIN_ROOM) || reply->iret() != kResultSuccess) return;
  AskInstead(MsgID::MSGID_HORSE_GET_ROOM_DATA, pb::HorseGetRoomDataC2S());
}

void HorseRacingProxy::GetRoomDataHandler(Received<pb::HorseGetRoomDataS2C> reply) {
  if (!reply) return Log::Warn("{}: no message", HorseNoti::GetRoomData);
  // Refused, it is asked for again while none is taken.
  if (!Possible(MsgID::MSGID_HORSE_GET_ROOM_DATA, horse::Impossible(*reply))) return;
  if (!Answers(MsgID::MSGID_HORSE_GET_ROOM_DATA)) return;
  ForgetAsked();
  HorseUtil& round = HorseUtil::Ins();
  if (reply->chips().empty()) {
    Log::Warn("{}: no chips, the last room's are kept", HorseNoti::GetRoomData);
  } else {
    // The chosen chip falls back to the room's first, since an earlier choice need not be on offer
    // here.
    round.AllowBetType.assign(reply->chips().begin(), reply->chips().end());
    round.curSingleBetNum = round.AllowBetType.front();
  }
  round.CurPerAreaMultiple.clear();
  round.AreaLimit.clear();
  round.HistroyDatas.clear();
  // The server holds the round's stakes: a join mid-round shows what it has, and no earlier visit's.
  round.PlayerCurRoundBetDic.clear();
  // Of the room's phases only flag 2 takes bets.
  round.iBetStage = reply->flag() == 2;
  for (const pb::HorseAreaData& area : reply->areadata()) {
    KeepArea(round, area, HorseNoti::GetRoomData);
    if (horse::IsArea(area.areaid()) && area.ownbet() > 0)
      round.PlayerCurRoundBetDic[area.areaid()] = area.ownbet();
  }
  for (const pb::HorseHistroyData& result : reply->historyresult())
    horse::AppendResult(round.HistroyDatas, result);
  facade().SendNotification(HorseNoti::GetRoomData, Value(reply));
}

void HorseRacingProxy::GameStartHandler(Received<pb::HorseGameStartS2C> push) {
  if (!push) return Log::Warn("{}: no message", HorseNoti::GameStart);
  // A bet's answer after the next round has opened is none of this round's; a join waits on.
  ForgetAsked(MsgID::MSGID_HORSE_OWN_BET);
  HorseUtil& round = HorseUtil::Ins();
  // `CurGameOverData` is left as it is: the window looks at it to decide whether the old board
  // slides out.
  round.CurPerAreaMultiple.clear();
  round.AreaLimit.clear();
  round.PlayerCurRoundBetDic.clear();
  round.iBetStage = true;
  for (const pb::HorseAreaData& area : push->areadata()) KeepArea(round, area, HorseNoti::GameStart);
  facade().SendNotification(HorseNoti::GameStart, Value(push->time()));
}

void HorseRacingProxy::HorseOwnBetHandler(Received<pb::HorseOwnBetS2C> reply) {
  // Only the answer to a bet on its area that waits counts, once.
  if (!reply || !Possible(MsgID::MSGID_HORSE_OWN_BET, horse::Impossible(*reply))) return;
  if (!Answers(MsgID::MSGID_HORSE_OWN_BET, reply->areaid())) return;
  if (reply->iret() != kResultSuccess) return;
  // The stake leaves the balance only now that the server has accepted it: 50000 with a bet of
  // 2000 becomes 48000, and the area's stake grows by 2000. A refused bet changes neither.
  SetChips(AccountUtil::PlayerChips() - reply->chips());
  HorseUtil::Ins().PlayerCurRoundBetDic[reply->areaid()] += reply->chips();
  facade().SendNotification(HorseNoti::OwnBet, Value(reply));
}

void HorseRacingProxy::HorseAllBetHandler(Received<pb::HorseAllBetS2C> push) {
  if (!push) return Log::Warn("{}: no message", HorseNoti::AllBet);
  // One unknown area drops the whole push, unlike the room's data, where such an area is skipped.
  if (!Possible(MsgID::MSGID_HORSE_ALL_BET, horse::Impossible(*push))) return;
  facade().SendNotification(HorseNoti::AllBet, Value(push));
}

void HorseRacingProxy::GameOverHandler(Received<pb::HorseGameOverS2C> push) {
  if (!push) return Log::Warn("{}: no message", HorseNoti::GameOver);
  if (!Possible(MsgID::MSGID_HORSE_GAME_OVER, horse::Impossible(*push))) return;
  HorseUtil& round = HorseUtil::Ins();
  // The race has to be stored before the notification, which carries no body: the window takes the
  // result and the win from here. The stakes stay until the next start, as the window still asks
  // for them during the race.
  round.CurGameOverData = *push;
  round.iBetStage = false;
  // This is the server's whole balance, set outright and not added to the old one.
  SetChips(push->ownallchips());
  horse::AppendResult(round.HistroyDatas, push->result());
  facade().SendNotification(HorseNoti::GameOver);
}

void HorseRacingProxy::ExitRoomHandler(Received<pb::HorseExitRoomS2C> reply) {
  // A reply that is missing counts as a refusal, and the window stays open.
  if (!reply || reply->iret() != kResultSuccess) return ShowToast(arcade_text::kStakedExit);
  facade().SendNotification(HorseNoti::ExitRoom);
}

void HorseRacingProxy::HistroyDetailHandler(Received<pb::HorseHistroyDetailS2C> reply) {
  if (!reply) return Log::Warn("{}: no message", HorseNoti::ShowDetailData);
  facade().SendNotification(HorseNoti::ShowDetailData, Value(reply));
}

}  // namespace hall
