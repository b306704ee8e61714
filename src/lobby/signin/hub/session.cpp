// The connections, re-authentication, and the player's own figures.
#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/util.h"
#include "core/services/time_manager.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/publish.h"
#include "lobby/data/record_files.h"
#include "lobby/signin/hub/requests.h"
#include "lobby/signin/prompts.h"
#include "lobby/signin/public_proxy.h"
#include "net/heartbeat.h"
#include "protocol/lobby/envelope.pb.h"
#include "protocol/lobby/heartbeat.pb.h"
#include "protocol/lobby/jackpot.pb.h"
#include "protocol/lobby/rank.pb.h"
#include "protocol/result_code.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace hub;

constexpr int kShortDataFailed = 21055;
// A quiet refresh refused is asked for again after this long, this many times in a row at most.
constexpr float kQuietRetrySeconds = 3;
constexpr int kQuietRetries = 5;

// The two lesser jackpots are the client's own figures, whatever the server sends (docs/operating.md).
struct LesserJackpots {
  int64_t mini;
  int64_t mega;
};
constexpr LesserJackpots kAfterBaseData{33333, 666666};
constexpr LesserJackpots kAfterPush{44444, 888888};

void SetJackpots(int64_t total, LesserJackpots lesser) {
  HallData& data = HallData::Ins();
  data.SlotJackPot = total;
  data.SlotMiNiJackPot = lesser.mini;
  data.SlotMeGaJackPot = lesser.mega;
}

void KeepOwnRecord(std::shared_ptr<pb::CGameUserLobbyData> record) {
  AccountUtil::SetPlayerChips(record->stuserchips().ilongvalue());
  AccountUtil::SetPlayerDiamonds(record->stuserdiamond().ilongvalue());
  AccountUtil::SetPlayerLottery(record->iuserlottery());
  AccountUtil::Ins().merchantCode = record->merchant_code();
  globals().vipForAliPay = record->alipaycode();
  globals().vipForWechat = record->wxpaycode();
  SetJackpots(record->stfirstslotsjp().ilongvalue(), kAfterBaseData);
  HallData::Ins().UserBaseData = std::move(record);
  LoadRecords();
}

void Patch(pb::CGameUserLobbyData& record, const pb::CGameShortDataRes& news) {
  record.set_szusername(news.szusername());
  record.set_szuserhead(news.szuserhead());
  record.set_iuserviplevel(news.iuserviplevel());
  *record.mutable_stuserchips() = news.stuserchips();
  record.set_iuserlottery(news.iuserlottery());
  *record.mutable_stuserdiamond() = news.stuserdiamond();
  if (news.has_changenamenum()) record.set_ichangenamenum(news.changenamenum());
  if (news.has_bindphone()) record.set_bindphone(news.bindphone());
  record.set_ibankchips(news.ibankchips());
  record.set_iisconsume(news.iisconsume());
}

// The own player's figures that the reply leaves out are the ones known, so that nobody who reads it takes a
// missing field for a zero.
std::shared_ptr<const pb::CGameShortDataRes> WithKnownFigures(
    std::shared_ptr<const pb::CGameShortDataRes> reply) {
  const pb::CGameUserLobbyData* known = HallData::Ins().UserBaseData.get();
  const bool whole =
      reply->has_stuserchips() &&
      (!known || (reply->has_szusername() && reply->has_szuserhead() && reply->has_iuserviplevel() &&
                  reply->has_iuserlottery() && reply->has_stuserdiamond() && reply->has_ibankchips()));
  if (whole) return reply;
  auto completed = std::make_shared<pb::CGameShortDataRes>(*reply);
  if (!reply->has_stuserchips()) completed->mutable_stuserchips()->set_ilongvalue(AccountUtil::PlayerChips());
  if (!known) return completed;
  if (!reply->has_szusername()) completed->set_szusername(known->szusername());
  if (!reply->has_szuserhead()) completed->set_szuserhead(known->szuserhead());
  if (!reply->has_iuserviplevel()) completed->set_iuserviplevel(known->iuserviplevel());
  if (!reply->has_iuserlottery()) completed->set_iuserlottery(AccountUtil::PlayerLottery());
  if (!reply->has_stuserdiamond()) *completed->mutable_stuserdiamond() = known->stuserdiamond();
  if (!reply->has_ibankchips()) completed->set_ibankchips(known->ibankchips());
  return completed;
}

}  // namespace

void PublicProxy::ConnectLogic() { NetProxy::gate().Connect(globals().gateIP, globals().gatePort); }
void PublicProxy::DisconnectLogic() { NetProxy::gate().Disconnect(); }
void PublicProxy::ConnectGame() { NetProxy::game().Connect(globals().gameIP, globals().gamePort); }
void PublicProxy::DisconnectGame() { NetProxy::game().Disconnect(); }

void PublicProxy::ForgetAccount() {
  verification_.Forget();
  verificationWait_ = 0;
  refusedOrder_.reset();
  shortData_.Forget();
  quietRetries_ = 0;
}

void PublicProxy::ReConnectLoginReq() {
  pb::FLCSReconnectReq request;
  request.set_iactorid(AccountUtil::UserID());
  request.set_sztoken(AccountUtil::ServerToken());
  Send(MsgID::MSGID_RECONNECT_REQ, request);
}

// A purchase's verification keeps its waiting screen, whose time-out sends it again, until its own answer:
// the replies of a reconnection and the figures asked for meanwhile answer only themselves. Any other wait on
// the screen is the one of the request that these replies answer, and closes.
void PublicProxy::StopWaitingButVerification() const {
  const bool verifying =
      verification_.Waits() && verificationWait_ != 0 && UIManager::Ins().CurrentWait() == verificationWait_;
  if (!verifying) prompts::StopWaiting();
}

void PublicProxy::ReconnectRes(const pb::CSMsgBody* reply) {
  StopWaitingButVerification();
  if (reply && reply->stflcsreconnectres().iresultid() == kResultSuccess) {
    AccountUtil::SetServerToken(reply->stflcsreconnectres().sztoken());
  } else {
    facade().SendNotification(NotiConst::gate_login_fail);
  }
}

// Only after a reconnection: the hub is registered too late for the one that ends a sign-in. A move that the
// server carried out while its reply was lost with the connection shows only in fresh figures, so they are
// asked for at once, as the sign-in does.
void PublicProxy::returnDataLoad(const pb::CSMsgBody* reply) {
  StopWaitingButVerification();
  const bool loaded = reply && reply->stdataloadres().iresult() == kResultSuccess;
  if (loaded) RefreshQuietly();
  if (loaded) OfferServiceMailAgain();
  facade().SendNotification(loaded ? NotiConst::gate_login_success : NotiConst::gate_login_fail);
}

void PublicProxy::GatePingReq(const pb::FLCSPing& ping) {
  pb::FLCSPing addressed = ping;
  addressed.set_ip(Util::GetIp());
  Send(MsgID::MSGID_PING, addressed);
}

void PublicProxy::GatePingRes(const pb::FLCSPing& answer) { NetWorkPing::Ins().GatePingRes(answer); }

void PublicProxy::sendGetBaseData(const pb::CGameUserBaseDataReq& request) {
  Send(MsgID::MSGID_USERBASEDATA_REQ, request);
}

void PublicProxy::sendGetBaseData(int userId) {
  pb::CGameUserBaseDataReq request;
  request.set_iuserid(userId);
  sendGetBaseData(request);
}

void PublicProxy::returnUserData(const pb::CSMsgBody* reply) {
  const pb::CGameUserBaseDataRes* result = reply ? &reply->stcgameuserbasedatares() : nullptr;
  if (!result || result->iresultid() != kResultSuccess || !result->has_stbasedata()) {
    return Publish(HubNoti::userbasedate_res);
  }
  const auto record = std::make_shared<pb::CGameUserLobbyData>(result->stbasedata());
  if (record->iuserid() == AccountUtil::UserID()) KeepOwnRecord(record);
  Publish(HubNoti::userbasedate_res, record);
}

void PublicProxy::sendShortDataReq() {
  shortData_.Sent({}, false);
  Send(MsgID::MSGID_NEWSHORTDATA_REQ, FromPlayer<pb::CGameShortDataReq>());
}

void PublicProxy::RefreshQuietly() {
  shortData_.Sent({}, true);
  Send(MsgID::MSGID_NEWSHORTDATA_REQ, FromPlayer<pb::CGameShortDataReq>());
}

void PublicProxy::RefreshQuietlyAgain(int player) {
  if (AccountUtil::UserID() == player) RefreshQuietly();
}

// The gate answers a connection's requests in their order; what it sends unasked answers none of them. A
// refusal is told only where the player asked.
void PublicProxy::ShortDataRes(Shared<pb::CGameShortDataRes> reply) {
  StopWaitingButVerification();
  if (!reply) return;
  const std::optional<bool> quiet = shortData_.Take();
  if (reply->iresultid() != kResultSuccess) {
    if (!quiet.value_or(true)) return prompts::Toast(kShortDataFailed);
    Log::Info("the figures asked for by the lobby itself were refused ({})", reply->iresultid());
    if (!quiet || quietRetries_ >= kQuietRetries) return;
    ++quietRetries_;
    const auto timer = TimeManager::clockTimer();
    timer->add(kQuietRetrySeconds, 1,
               {*this, [this, player = AccountUtil::UserID()] { RefreshQuietlyAgain(player); }});
    return;
  }
  quietRetries_ = 0;
  if (reply->iuserid() == AccountUtil::UserID()) {
    reply = WithKnownFigures(std::move(reply));
    if (const auto& record = HallData::Ins().UserBaseData) Patch(*record, *reply);
    AccountUtil::SetPlayerChips(reply->stuserchips().ilongvalue());
    AccountUtil::SetPlayerLottery(reply->iuserlottery());
  }
  Publish(HubNoti::USER_NEWSHORTDATA_RES, reply);
}

void PublicProxy::sendMiniRankReq(const pb::MinRankInfoReq& request) {
  Send(MsgID::MSGID_MINRANKLIST_REQ, request);
}

void PublicProxy::returnMiniRankInfo(Shared<pb::MinRankInfoRes> reply) {
  const bool success = reply && reply->iresultid() == kResultSuccess;
  if (success) HallData::Ins().MinRankList = reply;
  Publish("MINIRANKINFO_RES", success ? Value(reply) : Value());
}

void PublicProxy::SlotsJackPot(const pb::SlotsJackPotRes& push) {
  SetJackpots(push.sttotaljackpot().ilongvalue(), kAfterPush);
  facade().SendNotification(HubNoti::slotsJackPotChange);
}

}  // namespace hall
