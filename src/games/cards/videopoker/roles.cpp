#include "games/cards/videopoker/roles.h"

#include "core/base/noti_const.h"
#include "games/cards/common/card_roles.h"
#include "games/cards/videopoker/double.h"
#include "games/cards/videopoker/window.h"
#include "lobby/data/publish.h"
#include "protocol/games/video_poker.pb.h"
#include "protocol/lobby/player.pb.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

using namespace VideoPokerNoti;

constexpr CardRequest<VideoPokerProxy> kMachineRequests[] = {
    {JOINGAME_REQ, &VideoPokerProxy::JoinGameReq},
    {QUITGAME_REQ, &VideoPokerProxy::QuitGameReq},
    {SENDCHANGECARD_REQ, &VideoPokerProxy::SendExChangeCardReq},
    {BETIN_REQ, &VideoPokerProxy::SendBetReq},
};

constexpr CardRequest<DoubOrNoProxy> kDoubleRequests[] = {
    {COMPARE_REQ, &DoubOrNoProxy::SendCompareReq},
    {COLLECT_REQ, &DoubOrNoProxy::SendCollectReq},
};

}  // namespace

VideoPokerProxy* VideoPokerProxy::instance() { return The<Ref<VideoPokerProxy>>().get(); }

void VideoPokerProxy::OnRegister() {
  The<Ref<VideoPokerProxy>>() = this;
  Handle(game(), MsgID::MSGID_VP_JOIN_RES, &VideoPokerProxy::RefreshRoomData);
  Handle(game(), MsgID::MSGID_VP_EXCHANGECARD_RES, &VideoPokerProxy::RecievePokerData);
  Handle(game(), MsgID::MSGID_VP_BET_RES, &VideoPokerProxy::RecieveBetData);
}

void VideoPokerProxy::RefreshRoomData(std::shared_ptr<const pb::VP_JoinRes> reply) {
  if (!reply) return Log::Warn("data from servel is null!");
  if (!CheckResult(reply->iresultid())) return Log::Warn("joing game faild!");
  Log::Info("joined video poker in state {}", reply->igamestate());
  facade().SendNotification(ENTERGAME_SUCCESS, Value(reply));
}

void VideoPokerProxy::RecievePokerData(std::shared_ptr<const pb::VP_ExchangeCardRes> reply) {
  if (!reply) return Log::Warn("data from servel is null!");
  facade().SendNotification(RECIEVECHANGECARD_RES, Value(reply));
}

void VideoPokerProxy::RecieveBetData(std::shared_ptr<const pb::VP_ChipsRes> reply) {
  if (!reply) return Log::Warn("data from servel is null!");
  if (!CheckResult(reply->iresultid())) return;
  facade().SendNotification(RECIEVEBETS_RES, Value(reply));
}

void VideoPokerProxy::JoinGameReq(const pb::Message& request) {
  game().SendMsg(MsgID::MSGID_VP_JOIN_REQ, request);
}
void VideoPokerProxy::QuitGameReq(const pb::Message& request) {
  game().SendMsg(MsgID::MSGID_VP_QUIT_REQ, request);
}
void VideoPokerProxy::SendExChangeCardReq(const pb::Message& request) {
  game().SendMsg(MsgID::MSGID_VP_EXCHANGECARD_REQ, request);
}
void VideoPokerProxy::SendBetReq(const pb::Message& request) {
  game().SendMsg(MsgID::MSGID_VP_BET_REQ, request);
}

VideoPokerMediator::VideoPokerMediator(VideoPokerWindow& window) : Mediator(NAME) {
  using W = VideoPokerWindow;
  Listen(ENTERGAME_SUCCESS, window,
         [&window](const Value& body) { window.ShowVPbaseinfo(body.Get<pb::VP_JoinRes>()); });
  Listen(RECIEVEBETS_RES, window,
         [&window](const Value& body) { window.UpdateBetInfo(body.Get<pb::VP_ChipsRes>()); });
  Listen(RECIEVECHANGECARD_RES, window, [&window](const Value& body) {
    window.RecivevChangeCardResult(body.Get<pb::VP_ExchangeCardRes>());
  });
  Listen(CLOSE_DOUBLEORNOTHING, window, &W::OnClosePopWindow);
  Listen(NotiConst::game_connect_success, window, &W::RequestJoinGame);
  Listen(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_END_EVENT, window, &W::RequestJoinGame);
  Listen(NotiConst::MSGID_COMMON_APPLICATION_PAUSE_START_EVENT, window, &W::QuitRoomReq);
  Listen(HubNoti::USER_NEWSHORTDATA_RES, window,
         [&window](const Value& body) { window.UpdateUserData(body.Get<pb::CGameShortDataRes>()); });
  Listen(HubNoti::taskStateChange, window, &W::setTaskPoint);
  Listen(HubNoti::KICKOUTPLAYER_TO_LOBBY, window, &W::ServerTickPlayer);
  Listen("TAB_LANGUAGE", window, &W::RefreshLanguage);
}

void VideoPokerComand::Register() { RegisterCardCommands<VideoPokerComand>(kMachineRequests); }

void VideoPokerComand::Execute(const Notification& notification) {
  ForwardCardRequest(VideoPokerProxy::NAME, kMachineRequests, notification);
}

void DoubOrNoProxy::OnRegister() {
  Handle(game(), MsgID::MSGID_VP_COMPARE_RES, &DoubOrNoProxy::RecieveCompareResult);
  Handle(game(), MsgID::MSGID_VP_COLLECT_RES, &DoubOrNoProxy::RecieveCollectResult);
}

void DoubOrNoProxy::RecieveCompareResult(std::shared_ptr<const pb::VP_CompareRes> reply) {
  if (!reply) return Log::Warn("data from servel is null!");
  Log::Info("Recieve compare result from server, result = {}", reply->iwinorlose());
  facade().SendNotification(RECIEVECOMPARE_RES, Value(reply));
}

void DoubOrNoProxy::RecieveCollectResult(std::shared_ptr<const pb::VP_CollectRes> reply) {
  if (!reply) return Log::Warn("data from servel is null!");
  Log::Info("Recieve collect result from server, result = {}", reply->stwinchips().ilongvalue());
  facade().SendNotification(RECIEVECOLLECT_RES, Value(reply));
}

void DoubOrNoProxy::SendCompareReq(const pb::Message& request) {
  game().SendMsg(MsgID::MSGID_VP_COMPARE_REQ, request);
}
void DoubOrNoProxy::SendCollectReq(const pb::Message& request) {
  game().SendMsg(MsgID::MSGID_VP_COLLECT_REQ, request);
}

DoubOrNoMediator::DoubOrNoMediator(DoubOrNoWindow& window) : Mediator(NAME) {
  using W = DoubOrNoWindow;
  Listen(RECIEVECOMPARE_RES, window,
         [&window](const Value& body) { window.RecieveCompareResult(body.Get<pb::VP_CompareRes>()); });
  Listen(RECIEVECOLLECT_RES, window,
         [&window](const Value& body) { window.RecieveCollectResult(body.Get<pb::VP_CollectRes>()); });
  Listen(COMPARE_CARDSENT, window, &W::EnableButtons);
  Listen("TAB_LANGUAGE", window, &W::RefreshLanguage);
}

void DoubOrNoCommand::Register() { RegisterCardCommands<DoubOrNoCommand>(kDoubleRequests); }

void DoubOrNoCommand::Execute(const Notification& notification) {
  ForwardCardRequest(DoubOrNoProxy::NAME, kDoubleRequests, notification);
}

}  // namespace hall
