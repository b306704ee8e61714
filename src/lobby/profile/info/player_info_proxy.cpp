/*
 * Sends the requests of the player-information window to the servers and turns the replies into
 * notifications. A request arrives at PlayerInfoCommand::Execute as a notification; its body is
 * unpacked and handed to the matching send method of the registered proxy. The reply reaches a
 * handler bound in OnRegister, which checks the result and posts the message on for the window's
 * mediator. Data changes, avatar purchases and bank passwords are also counted when sent, and
 * their handlers drop a reply that nobody here is waiting for. The bank password has no request
 * notification, so its sender calls the proxy itself.
 */
#include "lobby/profile/info/player_info_proxy.h"

#include <string>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "lobby/data/account_util.h"
#include "lobby/mainpage/main_page_proxy.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/bank.pb.h"
#include "protocol/lobby/profile.pb.h"
#include "protocol/lobby/rank.pb.h"
#include "protocol/lobby/task.pb.h"
#include "protocol/lobby/trade.pb.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace PlayerInfoNoti;

constexpr int kModifiedText = 2225;
constexpr int kModifyFailedText = 21055;
constexpr int kBankPasswordSetText = 2332;
constexpr int kBankPasswordFailedText = 2333;
// A title that the player may not wear: the tab shows why by itself.
constexpr int kTitleRefusedQuietly = 10001;
constexpr int kErrorNumberText = 915212;

void ShowErrorCode(int code) { ShowToast(LanUtil::getValue(kErrorNumberText, code)); }

// True on success; otherwise the code is shown and `notification` is posted without a body, when there is
// one.
bool Passes(int code, std::string_view notification = {}) {
  // Handlers return at once when this is false, so a reply with an error code never goes on as a
  // success.
  if (code == kResultSuccess) return true;
  ShowErrorCode(code);
  // The missing body is how a listener recognises a failure: the window's RecieveBuyHeadReturn
  // finds no reply in it and keeps its panel open.
  if (!notification.empty()) facade().SendNotification(notification);
  return false;
}

// Request is deduced from the send method, so the body is asked for exactly the class which that
// method takes. Any other body is logged and dropped.
template <class Request>
void SendTyped(PlayerInfoProxy& proxy, const Value& body, void (PlayerInfoProxy::*send)(const Request&)) {
  if (const Request* request = body.Get<Request>()) return (proxy.*send)(*request);
  Log::Warn("a request of the player information without its message");
}

}  // namespace

PlayerInfoProxy* PlayerInfoProxy::instances() { return facade().RetrieveProxy<PlayerInfoProxy>(); }

void PlayerInfoProxy::Describe(Type<PlayerInfoProxy>& type) {
  using P = PlayerInfoProxy;
  type.OFFER(P, instances).METHOD(P, sendModifyData).METHOD(P, sendGetFightData).METHOD(P, sendBuyHeadReq);
  type.METHOD(P, reqAiData).METHOD(P, reqAchievementData).METHOD(P, changeAchievementReq);
  type.METHOD(P, ReqTradeBaseInfo).METHOD(P, ReqTradeChipsInfo).METHOD(P, ReqChangenamePrice);
  type.METHOD(P, ReqModifyBPW);
  type.Method("sendChatMsg", [](P&, const std::string&) {});
  type.Method("returnSendMsg", [](P&, const std::string&) { return false; });
}

// Binds each reply to its handler. Most answers come from the gate server; the room check comes
// from the game server alone.
void PlayerInfoProxy::OnRegister() {
  using P = PlayerInfoProxy;
  Handle(gate(), MsgID::MSGID_FIGHTINFO_RES, &P::returnFightData);
  Handle(gate(), MsgID::MSGID_BUYHEADWITHCHIPS_RES, &P::returnBuyHead);
  Handle(gate(), MsgID::MSGID_MODIFYUSERDATA_RES, &P::returnModifyData);
  Handle(gate(), MsgID::MSGID_ACHIEVEMENTDATA_RES, &P::returnAchievementData);
  Handle(gate(), MsgID::MSGID_CHANGEACHIEVEMENT_RES, &P::changeAchievementRes);
  Handle(gate(), MsgID::MSGID_CHIPS_TRADEBASEINFO_RES, &P::RecieveTradeBseInfo);
  Handle(gate(), MsgID::MSGID_CHIPS_TRADE_RES, &P::RecieveTradeResult);
  Handle(gate(), MsgID::MSGID_CHANGENAME_PRICE, &P::RecieveChangenamePrice);
  Handle(gate(), MsgID::MSGID_SET_BANEK_PASSWORD, &P::ResModifyBankPW);
  // The same handler as for the gate, because changeAchievementReq also asks the game server while
  // a game is on. Each server's answer then runs through it separately.
  Handle(game(), MsgID::MSGID_CHANGEACHIEVEMENT_RES, &P::changeAchievementRes);
  Handle(game(), MsgID::MSGID_BJL_ROOM_CHECK_RES, &P::AIDataRes);
}

void PlayerInfoProxy::sendModifyData(const pb::ModifyUserDataReq& request) {
  // Both counts are raised before the message leaves, so the answer cannot come ahead of them.
  // returnModifyData ignores an answer for which no count is open.
  AwaitModify();
  // The main page's proxy may not be registered; then only this one counts the request.
  if (MainPageProxy* page = MainPageProxy::instances()) page->AwaitModify();
  gate().SendMsg(MsgID::MSGID_MODIFYUSERDATA_REQ, request);
}

void PlayerInfoProxy::sendGetFightData(const pb::FightInfoReq& request) {
  gate().SendMsg(MsgID::MSGID_FIGHTINFO_REQ, request);
}

void PlayerInfoProxy::sendBuyHeadReq(const pb::BuyHeadWithChipsReq& request) {
  // Opens the count that returnBuyHead closes; without it the answer to this purchase would be
  // dropped.
  buys_.Sent();
  gate().SendMsg(MsgID::MSGID_BUYHEADWITHCHIPS_REQ, request);
}

void PlayerInfoProxy::reqAiData(const pb::BJL_RoomCheckReq& request) {
  game().SendMsg(MsgID::MSGID_BJL_ROOM_CHECK_REQ, request);
}

void PlayerInfoProxy::reqAchievementData(const pb::AchievementDataReq& request) {
  gate().SendMsg(MsgID::MSGID_ACHIEVEMENTDATA_REQ, request);
}

void PlayerInfoProxy::changeAchievementReq(const pb::ChangeAchievementReq& request) {
  gate().SendMsg(MsgID::MSGID_CHANGEACHIEVEMENT_REQ, request);
  if (globals().IsGameMode()) game().SendMsg(MsgID::MSGID_CHANGEACHIEVEMENT_REQ, request);
}

void PlayerInfoProxy::ReqTradeBaseInfo(const pb::TradeBaseInfoReq& request) {
  gate().SendMsg(MsgID::MSGID_CHIPS_TRADEBASEINFO_REQ, request);
}

void PlayerInfoProxy::ReqTradeChipsInfo(const pb::ChipsTradeReq& request) {
  gate().SendMsg(MsgID::MSGID_CHIPS_TRADE_REQ, request);
}

void PlayerInfoProxy::ReqChangenamePrice(const pb::SQChangeNamePrice& request) {
  gate().SendMsg(MsgID::MSGID_CHANGENAME_PRICE, request);
}

void PlayerInfoProxy::ReqModifyBPW(const pb::SQSetbankPassword& request) {
  // Counted like the purchases, so that ResModifyBankPW takes the answer.
  passwords_.Sent();
  gate().SendMsg(MsgID::MSGID_SET_BANEK_PASSWORD, request);
}

bool PlayerInfoProxy::returnFightData(const pb::FightInfoRes& reply) {
  if (!Passes(reply.iresultid(), userFightData_res)) return false;
  facade().SendNotification(userFightData_res, reply);
  return true;
}

bool PlayerInfoProxy::returnBuyHead(const pb::BuyHeadWithChipsRes& reply) {
  // Checked before the result code, so an answer that was not asked for shows no error and posts
  // nothing.
  if (!buys_.Answered()) return false;
  if (!Passes(reply.iresultid(), FRIEND_RECIEVE_BUYHEAD)) return false;
  facade().SendNotification(FRIEND_RECIEVE_BUYHEAD, reply);
  return true;
}

// Unlike the handlers that use Passes, a failure here shows a fixed text instead of the code, and
// no notification is posted either way.
bool PlayerInfoProxy::returnModifyData(const pb::ModifyUserDataRes& reply) {
  if (!modifies_.Answered()) return false;
  if (reply.iresultid() != kResultSuccess) {
    ShowToast(kModifyFailedText);
    return false;
  }
  ShowToast(kModifiedText);
  // The reply itself is not handed on; fresh short data is asked for instead, so that the screens
  // take the new name, avatar or signature from the server's record.
  PublicProxy::Ins().sendShortDataReq();
  return true;
}

bool PlayerInfoProxy::returnAchievementData(const pb::AchievementDataRes& reply) {
  if (!Passes(reply.iresultid(), userAchievementData_res)) return false;
  facade().SendNotification(userAchievementData_res, reply);
  return true;
}

// Does by hand what Passes does, because one of the codes must stay without a toast. The bodiless
// notification is still posted for that code, so listeners learn of every refusal.
bool PlayerInfoProxy::changeAchievementRes(const pb::ChangeAchievementRes& reply) {
  if (reply.iresultid() != kResultSuccess) {
    if (reply.iresultid() != kTitleRefusedQuietly) ShowErrorCode(reply.iresultid());
    facade().SendNotification(MSGID_CHANGEACHIEVEMENT_RES);
    return false;
  }
  facade().SendNotification(MSGID_CHANGEACHIEVEMENT_RES, reply);
  // Only the player's own title changes the player's own data, so the refresh is skipped while
  // another profile is the current one.
  if (globals().current_playersID == AccountUtil::UserID()) PublicProxy::Ins().sendShortDataReq();
  return true;
}

bool PlayerInfoProxy::RecieveTradeBseInfo(const pb::TradeBaseInfoRes& reply) {
  // No notification name is given, so a failure ends with the toast and listeners hear nothing.
  // The trade result below works alike.
  if (!Passes(reply.iresultid())) return false;
  facade().SendNotification(TRADE_BASEINFO_RES, reply);
  return true;
}

bool PlayerInfoProxy::RecieveTradeResult(const pb::ChipsTradeRes& reply) {
  if (!Passes(reply.iresultid())) return false;
  facade().SendNotification(TRADE_TRADECHIPS_RES, reply);
  return true;
}

bool PlayerInfoProxy::RecieveChangenamePrice(const pb::SAChangeNamePrice& reply) {
  // There is no result to check and no count to close; the window's mediator passes the reply to
  // the edit panel, which asks the player to confirm the price.
  facade().SendNotification(MSGID_CHANGENAMEPRICE_RES, reply);
  return true;
}

bool PlayerInfoProxy::ResModifyBankPW(const pb::SASetbankPassword& reply) {
  if (!passwords_.Answered()) return false;
  if (reply.ret() != pb::SUCCESS_GENERAL) {
    ShowToast(kBankPasswordFailedText);
    return false;
  }
  // Emptied before the success is announced, so a listener to the notification below already finds
  // it blank.
  globals().BankWord.clear();
  ShowToast(kBankPasswordSetText);
  // The reply does not tell which window sent the request, so the recovery window is closed after
  // a change from the profile too.
  UIManager::Ins().Hide("FindPassword", true);
  facade().SendNotification(MODITY_PLAYER_PW_SUCCESS);
  return true;
}

bool PlayerInfoProxy::AIDataRes(const pb::BJL_RoomCheckRes& reply) {
  // This reply is judged by its list and not by a result code: an empty one is only logged, and
  // the window is not told.
  if (reply.astplayers().empty()) {
    Log::Error("AIDataRes data list is null");
    return false;
  }
  facade().SendNotification(BJL_AIDATA_RES, reply);
  return true;
}

void PlayerInfoCommand::RegisterNames() {
  // A name must stand both here and in Execute: missing here, it never reaches the command;
  // missing there, it arrives and nothing is sent.
  facade().registerMultiCommand<PlayerInfoCommand>(
      {modifyUserData_req, userFightData_req, FRIEND_REQUSET_BUYHEAD, BJL_AIDATA_REQ, userAchievementData_req,
       MSGID_CHANGEACHIEVEMENT_REQ, TRADE_BASEINFO_REQ, TRADE_TRADECHIPS_REQ, MSGID_CHANGENAMEPRICE_REQ});
}

void PlayerInfoCommand::Execute(const Notification& notification) {
  PlayerInfoProxy* const proxy = PlayerInfoProxy::instances();
  // Without a registered proxy the request is dropped without a message, so a window has to add
  // the proxy before it posts one.
  if (!proxy) return;
  using P = PlayerInfoProxy;
  const auto& [name, body, type] = notification;
  // The nine names differ, so at most one of these lines sends. The member pointer given in each
  // also fixes which message class the body must hold.
  if (name == modifyUserData_req) SendTyped(*proxy, body, &P::sendModifyData);
  if (name == userFightData_req) SendTyped(*proxy, body, &P::sendGetFightData);
  if (name == FRIEND_REQUSET_BUYHEAD) SendTyped(*proxy, body, &P::sendBuyHeadReq);
  if (name == BJL_AIDATA_REQ) SendTyped(*proxy, body, &P::reqAiData);
  if (name == userAchievementData_req) SendTyped(*proxy, body, &P::reqAchievementData);
  if (name == MSGID_CHANGEACHIEVEMENT_REQ) SendTyped(*proxy, body, &P::changeAchievementReq);
  if (name == TRADE_BASEINFO_REQ) SendTyped(*proxy, body, &P::ReqTradeBaseInfo);
  if (name == TRADE_TRADECHIPS_REQ) SendTyped(*proxy, body, &P::ReqTradeChipsInfo);
  if (name == MSGID_CHANGENAMEPRICE_REQ) SendTyped(*proxy, body, &P::ReqChangenamePrice);
}

void PlayerFightData::Describe(Type<PlayerFightData>& type) {
  using D = PlayerFightData;
  // Scripts see the capitalised names given as strings, so a C++ member can be renamed without
  // touching them, but a string cannot.
  type.Field("MaxWeight", &D::maxWeight).Field("TotalEatPlayerCount", &D::totalEatPlayerCount);
  type.Field("TotalEatCount", &D::totalEatCount).Field("TotalChampion", &D::totalChampion);
  type.Field("TotalGameCount", &D::totalGameCount);
}

}  // namespace hall
