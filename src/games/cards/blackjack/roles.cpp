#include "games/cards/blackjack/roles.h"

#include "core/base/noti_const.h"
#include "games/cards/blackjack/window.h"
#include "games/cards/common/card_roles.h"
#include "lobby/data/publish.h"
#include "protocol/games/blackjack.pb.h"
#include "protocol/lobby/chat.pb.h"
#include "protocol/lobby/player.pb.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

using namespace BlackJackNoti;

constexpr CardRequest<BlackJackProxy> kRequests[] = {
    {JOINGAME_REQ, &BlackJackProxy::RequestJoingame},
    {BETIN_REQ, &BlackJackProxy::RequestBetin},
    {BUYINSURANCE_REQ, &BlackJackProxy::RequestBuyInSurance},
    {OPERATE_REQ, &BlackJackProxy::RequestOperation},
};

Ref<BlackJackProxy>& LastProxy() { return The<Ref<BlackJackProxy>>(); }

}  // namespace

BlackJackProxy* BlackJackProxy::instances() { return LastProxy().get(); }

template <class Message, const char* kNotification>
void BlackJackProxy::Checked(Received<Message> message) {
  if (!message) return Log::Warn("{}: no message", kNotification);
  if (!CheckResult(message->iresultid()))
    return Log::Warn("{} failed: {}", kNotification, message->iresultid());
  facade().SendNotification(kNotification, Value(message));
}

template <class Message, const char* kNotification>
void BlackJackProxy::Relay(Received<Message> message) {
  if (!message) return Log::Warn("{}: no message", kNotification);
  facade().SendNotification(kNotification, Value(message));
}

void BlackJackProxy::OnRegister() {
  LastProxy() = this;
  using enum MsgID;
  using Self = BlackJackProxy;
  Handle(game(), MSGID_BLACKJACK_JOIN_RES, &Self::Checked<pb::Black_JoinRoomRes, JOINGAME_RES>);
  Handle(game(), MSGID_BLACK_UPDATEPLAYER_RES, &Self::Checked<pb::Black_UpdatePlayer, UPDATEPLAYERS_RES>);
  Handle(game(), MSGID_BLACKJAC_READY_RES, &Self::Checked<pb::BlackJackReadyRes, GAMEREADY_RES>);
  Handle(game(), MSGID_BLACKJAC_STARTCHIPS_RES, &Self::Relay<pb::BlackJackStartChipsRes, STARTBETIN_RES>);
  Handle(game(), MSGID_BLACKJAC_BET_RES, &Self::BetInRes);
  Handle(game(), MSGID_BLACKJAC_ASSIGNPOKERFIRST_RES, &Self::SendTwoCarsRes);
  Handle(game(), MSGID_BLACKJAC_BLACKJACKPLAYERLIST_RES, &Self::GetBlackJackListRes);
  Handle(game(), MSGID_BLACKJAC_INSURANCE_RES,
         &Self::Relay<pb::BlackJackInsuranceWaitingRes, NOTICEINSURANCE_RES>);
  Handle(game(), MSGID_BLACKJAC_BUYINSURANCE_RES,
         &Self::Checked<pb::Blackjack_InsuranceRes, BUYINSURANCE_RES>);
  Handle(game(), MSGID_BLACKJAC_INSURANCERESLUT_RES,
         &Self::Relay<pb::Blackjack_InsuranceResultRes, INSURANCERESULT_RES>);
  Handle(game(), MSGID_BLACKJAC_PLAYEROPERTIMER_RES,
         &Self::Relay<pb::BlackJackPlayerOperTimerRes, PLAYEROPERATIMER_RES>);
  Handle(game(), MSGID_BLACKJAC_PLAYGETCARD_RES, &Self::Checked<pb::Black_Player_GetCard_Res, GETCARD_RES>);
  Handle(game(), MSGID_BLACKJAC_PLAYEBREAKUP_RES, &Self::Checked<pb::Black_Player_BreakUp_Res, BREAKUP_RES>);
  Handle(game(), MSGID_BLACKJAC_STOPCARD_RES, &Self::Checked<pb::Black_Player_StopCard_Res, STOPCARD_RES>);
  Handle(game(), MSGID_BLACKJAC_PLAYEDOUBLECHIP_RES,
         &Self::Checked<pb::Black_Player_DoubleChip_Res, DOUBLECHIP_RES>);
  Handle(game(), MSGID_BLACKJAC_BANKERGETCARD_RES,
         &Self::Relay<pb::Black_Banker_GetCard_Res, BANKERGETCARD_RES>);
  Handle(game(), MSGID_BLACKJAC_FINALRESULT_RES, &Self::Checked<pb::Black_FinalResult_Res, FINALRESULT_RES>);
}

void BlackJackProxy::BetInRes(Received<pb::Blackjack_BetRes> message) {
  if (!message) return Log::Warn("BetInRes is null");
  if (CheckResult(message->iresultid())) return facade().SendNotification(BETIN_RES, Value(message));
  Log::Warn("BetInRes failed");
  facade().SendNotification(BETINFAILED_RES, Value(message));
}

void BlackJackProxy::SendTwoCarsRes(Received<pb::AssignPokerFirstRes> message) {
  if (!message) return Log::Warn("SendTwoCarsRes,cards list is null!");
  facade().SendNotification(SENDTWOCARD_RES, Value(message));
}

void BlackJackProxy::GetBlackJackListRes(Received<pb::BlackJackPlayerListRes> message) {
  if (!message) return Log::Warn("GetBlackJackListRes,player list is null!");
  facade().SendNotification(PLAYERBLACKJACKLIST_RES, Value(message));
}

void BlackJackProxy::RequestJoingame(const pb::Message& request) {
  game().SendMsg(MsgID::MSGID_BLACKJACK_JOIN_REQ, request);
}
void BlackJackProxy::RequestBetin(const pb::Message& request) {
  game().SendMsg(MsgID::MSGID_BLACKJAC_BET_REQ, request);
}
void BlackJackProxy::RequestBuyInSurance(const pb::Message& request) {
  game().SendMsg(MsgID::MSGID_BLACKJAC_BUYINSURANCE_REQ, request);
}
void BlackJackProxy::RequestOperation(const pb::Message& request) {
  game().SendMsg(MsgID::MSGID_BLACKJAC_PLAYEROPER_REQ, request);
}

template <class Message>
void BlackJackMediator::Route(std::string_view notification,
                              void (BlackJackWindow::*reaction)(const Message*)) {
  Listen(notification, window_,
         [this, reaction](const Value& body) { (window_.*reaction)(body.Get<Message>()); });
}

BlackJackMediator::BlackJackMediator(BlackJackWindow& window) : Mediator(NAME), window_(window) {
  using W = BlackJackWindow;
  Listen(NotiConst::game_connect_success, window, &W::RequestJoinGame);
  Listen(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_START_EVENT, window, &W::QuitRoomReq);
  Listen(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_END_EVENT, window, &W::RequestJoinGame);
  Route(JOINGAME_RES, &W::JoinGameSuccess);
  Listen(UPDATEPLAYERS_RES, window, [&window](const Value& body) {
    const auto* update = body.Get<pb::Black_UpdatePlayer>();
    if (update && update->has_stplayer()) window.UpdateRoomPlayer(update->stplayer(), update->iaddplayer());
  });
  Route(GAMEREADY_RES, &W::RecieveGameReady);
  Route(STARTBETIN_RES, &W::StartBetIn);
  Route(BETIN_RES, &W::BetInSuccess);
  Route(BETINFAILED_RES, &W::BetInFailed);
  Route(SENDTWOCARD_RES, &W::RecieveTwoCardsInfo);
  Route(PLAYERBLACKJACKLIST_RES, &W::RecievePlayerBlackJackList);
  Route(NOTICEINSURANCE_RES, &W::CanBuyInSurance);
  Route(BUYINSURANCE_RES, &W::BuyInsuranceRes);
  Route(INSURANCERESULT_RES, &W::RecieveInsuranceResult);
  Route(PLAYEROPERATIMER_RES, &W::RecievePlayerOperTimeres);
  Route(GETCARD_RES, &W::RecieveGetCards);
  Route(DOUBLECHIP_RES, &W::RecieveDoubleChip);
  Route(BREAKUP_RES, &W::RecieveBreakup);
  Route(STOPCARD_RES, &W::RecieveStandRes);
  Route(BANKERGETCARD_RES, &W::RecieveBankerGetCardRes);
  Route(FINALRESULT_RES, &W::RecieveFinalResult);
  Route(HubNoti::USER_NEWSHORTDATA_RES, &W::UpdateUserData);
  Listen(HubNoti::taskStateChange, window, &W::setTaskPoint);
  Route(HubNoti::sendMessageRes, &W::reciveChatMsg);
  Listen(HubNoti::SERVERAUTOKICK, window, &W::returnHandler);
  Listen(HubNoti::KICKOUTPLAYER_TO_LOBBY, window, &W::ServerTickPlayer);
  Listen("TAB_LANGUAGE", window, &W::RefreshLanguage);
}

void BlackJackCommond::Register() { RegisterCardCommands<BlackJackCommond>(kRequests); }

void BlackJackCommond::Execute(const Notification& notification) {
  ForwardCardRequest(BlackJackProxy::NAME, kRequests, notification);
}

}  // namespace hall
