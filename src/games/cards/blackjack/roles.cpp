#include "games/cards/blackjack/roles.h"

#include "games/common/table_requests.h"
#include "protocol/games/blackjack.pb.h"

namespace hall {
namespace {

using namespace BlackJackNoti;

constexpr TableRequest kRequests[] = {
    {JOINGAME_REQ, MsgID::MSGID_BLACKJACK_JOIN_REQ},
    {BETIN_REQ, MsgID::MSGID_BLACKJAC_BET_REQ},
    {BUYINSURANCE_REQ, MsgID::MSGID_BLACKJAC_BUYINSURANCE_REQ},
    {OPERATE_REQ, MsgID::MSGID_BLACKJAC_PLAYEROPER_REQ},
};

}  // namespace

void BlackJackProxy::RegisterRequests() { RegisterTableRequests(NAME, kRequests); }

void BlackJackProxy::Listen() {
  using enum MsgID;
  using Self = BlackJackProxy;
  // A refused join comes to the table, which tells it once, for the join that it answers.
  Handle(game(), MSGID_BLACKJACK_JOIN_RES, &Self::Relay<pb::Black_JoinRoomRes, JOINGAME_RES>);
  Handle(game(), MSGID_BLACK_UPDATEPLAYER_RES, &Self::Checked<pb::Black_UpdatePlayer, UPDATEPLAYERS_RES>);
  Handle(game(), MSGID_BLACKJAC_READY_RES, &Self::Checked<pb::BlackJackReadyRes, GAMEREADY_RES>);
  Handle(game(), MSGID_BLACKJAC_STARTCHIPS_RES, &Self::Relay<pb::BlackJackStartChipsRes, STARTBETIN_RES>);
  Handle(game(), MSGID_BLACKJAC_BET_RES, &Self::BetInRes);
  Handle(game(), MSGID_BLACKJAC_ASSIGNPOKERFIRST_RES, &Self::Relay<pb::AssignPokerFirstRes, SENDTWOCARD_RES>);
  Handle(game(), MSGID_BLACKJAC_BLACKJACKPLAYERLIST_RES,
         &Self::Relay<pb::BlackJackPlayerListRes, PLAYERBLACKJACKLIST_RES>);
  Handle(game(), MSGID_BLACKJAC_INSURANCE_RES,
         &Self::Relay<pb::BlackJackInsuranceWaitingRes, NOTICEINSURANCE_RES>);
  // The answers to the own requests come refused too: the table tells a refusal once, for the request
  // that it answers.
  Handle(game(), MSGID_BLACKJAC_BUYINSURANCE_RES, &Self::Relay<pb::Blackjack_InsuranceRes, BUYINSURANCE_RES>);
  Handle(game(), MSGID_BLACKJAC_INSURANCERESLUT_RES,
         &Self::Relay<pb::Blackjack_InsuranceResultRes, INSURANCERESULT_RES>);
  Handle(game(), MSGID_BLACKJAC_PLAYEROPERTIMER_RES,
         &Self::Relay<pb::BlackJackPlayerOperTimerRes, PLAYEROPERATIMER_RES>);
  Handle(game(), MSGID_BLACKJAC_PLAYGETCARD_RES, &Self::Relay<pb::Black_Player_GetCard_Res, GETCARD_RES>);
  Handle(game(), MSGID_BLACKJAC_PLAYEBREAKUP_RES, &Self::Relay<pb::Black_Player_BreakUp_Res, BREAKUP_RES>);
  Handle(game(), MSGID_BLACKJAC_STOPCARD_RES, &Self::Relay<pb::Black_Player_StopCard_Res, STOPCARD_RES>);
  Handle(game(), MSGID_BLACKJAC_PLAYEDOUBLECHIP_RES,
         &Self::Relay<pb::Black_Player_DoubleChip_Res, DOUBLECHIP_RES>);
  Handle(game(), MSGID_BLACKJAC_BANKERGETCARD_RES,
         &Self::Relay<pb::Black_Banker_GetCard_Res, BANKERGETCARD_RES>);
  Handle(game(), MSGID_BLACKJAC_FINALRESULT_RES, &Self::Checked<pb::Black_FinalResult_Res, FINALRESULT_RES>);
}

// A refused bet is posted under its own name, so that the table takes the chips back and says why, once for
// the bet that it answers.
void BlackJackProxy::BetInRes(Received<pb::Blackjack_BetRes> message) {
  if (!message) return Log::Warn("BetInRes is null");
  const bool granted = message->iresultid() == kResultSuccess;
  facade().SendNotification(granted ? BETIN_RES : BETINFAILED_RES, Value(message));
}

}  // namespace hall
