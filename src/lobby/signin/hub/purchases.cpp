// Buying chips: orders, receipts and their verification, the pay information, and the pigs. The server alone
// decides prices and credits chips.
#include <cmath>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/noti_const.h"
#include "core/base/time_util.h"
#include "core/services/pending_recharge.h"
#include "core/services/sdk_common.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/publish.h"
#include "lobby/mainpage/hall_pop_up_guid.h"
#include "lobby/signin/hub/requests.h"
#include "lobby/signin/prompts.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/piggy_bank.pb.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/recharge.pb.h"
#include "protocol/result_code.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/window_templates.h"

namespace hall {
namespace {

using namespace hub;
using Item = PendingRecharge::Item;

// Takes a purchase from its order to the server's verdict, and keeps the pay information up to
// date. The order number from rechargeRes and the receipt wait in PendingRecharge; rechargeVerReq
// sends both, and rechargeVerRes clears them once a readable verdict is in. A kept receipt goes
// before any new order. A refused purchase ends in a notice that offers a mail to the service. The
// pay information in HallData is shared with other handlers, which patch it between two replies.
constexpr int kChipItems = 2;
// Keeps the percentage within what an int can hold (up to 2147483647 in 32 bits), because casting
// a float beyond that range is undefined.
constexpr float kLargestPercent = 1e9f;

constexpr int kWeChatOrderFailed = 2169;
constexpr int kAlipayOrderFailed = 2170;
constexpr int kContactService = 2903;
constexpr int kMailBody = 2911;
constexpr int kVerificationFailed = 2913;
constexpr int kVerifying = 2914;
constexpr int kMailSubject = 21025;

// Made anew for each use, so that the entries are those of the player signed in at that moment.
PendingRecharge Pending() { return PendingRecharge(AccountUtil::UserID()); }

void ClosePayTypes() { UIManager::Ins().Hide(NotiConst::M_RechargePayType, true); }

}  // namespace

// The notice is the player's one hold on an order that he paid for: it stays his until he presses its button.
void PublicProxy::OfferServiceMail(const std::string& order) {
  // When OfferServiceMailAgain calls, the parameter is this member's own string, so it must not be
  // reset before it has been read.
  refusedOrder_ = order;
  // The order and the player's id are copied, because the button may be pressed long after this
  // call has returned and its reference is gone.
  const auto compose = [this, order, player = AccountUtil::UserID()] {
    // Once the button is pressed, OfferServiceMailAgain has nothing left to bring back. The mail
    // uses the closure's own copy of the order.
    refusedOrder_.reset();
    SdkCommon::SendEmail(LanUtil::getValue(kMailSubject), LanUtil::getValue(kMailBody, player, order),
                         globals().serviceEmail);
  };
  UIManager::Ins().ShowPopUp(LanUtil::getValue(CommonText::kTitle),
                             LanUtil::getValue(kVerificationFailed, order),
                             LanUtil::getValue(kContactService), "", {*this, compose}, nullptr);
}

// A gate made again closes the lobby's dialogs; the notice of a refused order comes back with the gate.
void PublicProxy::OfferServiceMailAgain() {
  // With a dialog already open nothing is shown, so the notice does not appear twice; the order
  // stays remembered.
  if (refusedOrder_ && !UIManager::Ins().GetUI(WindowKey::kDialog)) OfferServiceMail(*refusedOrder_);
}

void PublicProxy::RequestItemList() {
  pb::RechargeDataReq request;
  request.set_ipaytype(kChipItems);
  Send(MsgID::MSGID_STOREDATA_REQ, request);
}

void PublicProxy::rechargeReq(const pb::RechargeReq& request) {
  // A kept receipt is a payment without a verdict. The answer to a new order would overwrite its
  // order number, so the old receipt is sent instead and the new request is not.
  if (!Pending().Has(Item::Receipt)) return Send(MsgID::MSGID_RECHARGE_REQ, request);
  // This must come before rechargeVerReq, which puts up a wait of its own that would otherwise be
  // closed again.
  prompts::StopWaiting();
  rechargeVerReq();
}

void PublicProxy::rechargeRes(const pb::RechargeRes& reply) {
  // A refusal, or a success without an order number, leaves the kept entries as they were.
  if (reply.iresultid() != kResultSuccess || reply.szpayorder().empty()) return;
  Pending().Set(Item::ItemId, reply.szitemid());
  Pending().Set(Item::PayOrder, reply.szpayorder());
}

void PublicProxy::rechargeVerReq() {
  ClosePayTypes();
  pb::RechargeVerReq request;
  request.set_szpayorder(Pending().Get(Item::PayOrder));
  request.set_szpayreceipt(Pending().Get(Item::Receipt));
  // Checked before the waiting screen goes up, since that screen's time-out calls this method
  // again.
  if (request.szpayreceipt().empty()) return;
  UIManager::Ins().ShowWaitting(LanUtil::getValue(kVerifying), {*this, &PublicProxy::rechargeVerReq});
  // Lets StopWaitingButVerification tell this wait from another request's and leave it on the
  // screen.
  verificationWait_ = UIManager::Ins().CurrentWait();
  // Noted before the request leaves, because rechargeVerRes ignores an answer that verification_
  // does not await.
  verification_.SentInstead();
  Send(MsgID::MSGID_RECHARGEVER_REQ, request);
}

void PublicProxy::VerifyKeptReceipt() {
  // Asked here as well, because rechargeVerReq closes the pay type window even when it has no
  // receipt to send.
  if (Pending().Has(Item::Receipt)) rechargeVerReq();
}

void PublicProxy::rechargeVerRes(const pb::RechargeVerRes* reply) {
  prompts::StopWaiting();
  // A verdict told again, or one that no sending of the receipt awaits, is not a second purchase.
  if (!verification_.Answered()) return Log::Warn("a purchase's verification that no receipt awaits");
  // The player has paid, so the receipt stays, for the next lobby entry, until the server has given a verdict
  // that can be read; the verification waits no more meanwhile.
  if (!reply || !reply->has_iresultid()) return Log::Error("the purchase's verification is unreadable");
  // Read before Clear, as the notice of a refusal needs the order number.
  const std::string order = Pending().Get(Item::PayOrder);
  // A refusal ends the purchase as well; a receipt left here would turn the next rechargeReq into
  // another verification.
  Pending().Clear();
  if (reply->iresultid() != kResultSuccess) return OfferServiceMail(order);

  facade().SendNotification(HubNoti::RECHARGE_VERFY_SUCCESS, reply);
  HallData& data = HallData::Ins();
  if (reply->iisfirstrecharge() == 1 && data.UserPayInfo) data.UserPayInfo->set_ifirstrecharge(1);
  sendShortDataReq();
  if (data.UserBaseData) {
    data.UserBaseData->set_iuserviplevel(reply->iuserviplevel());
    data.UserBaseData->set_inextviplvneedmoney(reply->inextviplvneedmoney());
  }
}

void PublicProxy::wechatOrderRes(const pb::WeixinRechargeRes& reply) {
  ClosePayTypes();
  if (reply.iresultid() != kResultSuccess) return prompts::Toast(kWeChatOrderFailed);
  SdkCommon::WechatPay(reply.szappid(), reply.szpartnerid(), reply.szprepayid(), reply.sznoncestr(),
                       reply.szsign(), reply.sztimestamp());
}

void PublicProxy::zfbOrderRes(const pb::ZhifubaoRechargeRes& reply) {
  ClosePayTypes();
  if (reply.iresultid() != kResultSuccess) return prompts::Toast(kAlipayOrderFailed);
  SdkCommon::OpenUrl(reply.sznotifyurl());
}

void PublicProxy::rechargePingReq(const pb::SQPayPing& request) { Send(MsgID::MSGID_PAY_PING, request); }

void PublicProxy::rechargePingRes(const pb::SAPayPing& reply) {
  // Both are needed: a success without pay data leaves the window open.
  if (reply.iret() == kResultSuccess && !reply.paydata().empty())
    facade().SendNotification("RECHARGE_CLOSEWINDOW");
}

void PublicProxy::sendPayInfoReq(const pb::UserPayInfoReq& request) {
  Send(MsgID::MSGID_USERPAYINFO_REQ, request);
}

void PublicProxy::returnUserPayInfo(const pb::UserPayInfoRes& reply) {
  // A failed reply leaves the pay information already known in place.
  if (reply.iresultid() != kResultSuccess) return;
  HallData::Ins().UserPayInfo = std::make_shared<pb::UserPayInfoRes>(reply);
  TimeUtil::initRecommendTimestamp(reply.irecommendtimeleft());
  HallPopUpGuid::Ins().Init();
  Publish(HubNoti::USERPAYINFO_RES);
}

void PublicProxy::PigBankState(const pb::PigglyBankStateRes& push) {
  // The fill comes as a fraction: 0.256 becomes 25.6 and is kept as 26.
  const float percent = std::nearbyint(push.fstate() * 100);
  // The comparison is negated so that NaN is refused too: NaN compares false with any limit, and
  // the negation makes that an error.
  if (!(std::abs(percent) < kLargestPercent)) return Log::Error("the piggy bank's fill is no usable number");
  // Before the pay information has arrived there is nowhere to keep the figures, but the change is
  // published all the same.
  if (const auto& info = HallData::Ins().UserPayInfo) {
    info->set_iusersavingpotratio(static_cast<int>(percent));
    info->set_iusersavingpotchips(push.ichipscount());
  }
  Publish("PIGBANK_STATECHANGE_RES");
}

void PublicProxy::ResetPigData(const pb::PigBankDataReq& request) {
  Send(MsgID::MSGID_PIGBANKDATA_REQ, request);
}

void PublicProxy::RequestDataRes(const pb::PigBankDataRes* reply) {
  // Neither the result nor a null reply is checked here, so the listener has to judge both;
  // GetChipRes does the same.
  facade().SendNotification("GoldPig_GetData", reply);
}

void PublicProxy::SQGetChipPigReq(const pb::SQGetChipPig& request) {
  Send(MsgID::MSGIDNEW_GETCHIP_PIG, request);
}

void PublicProxy::GetChipRes(const pb::SAGetChipPig* reply) {
  facade().SendNotification("GoldPig_GetChip", reply);
}

void PublicProxy::RechargeRebateReq() { Send(MsgID::MSGID_RECHARGE_REBATE_REQ, pb::RechargeRebateReq()); }

void PublicProxy::RechargeRebateReceiveReq() {
  Send(MsgID::MSGID_RECHARGE_REBATE_RECEIVE_REQ, pb::RechargeRebateReceiveReq());
}

void PublicProxy::RechargeRebateReceiveHandler(const pb::RechargeRebateReceive& reply) {
  if (reply.iret() == kResultSuccess) LuaMgr::SendNotification("RechargeRebateReceive", reply);
}

// The braces make an empty request. The answer is relayed to Lua as UPDATE_CUSTOMER_LIST.
void PublicProxy::SendRechargeCustomerServiceData() { GetRechargeCustomerServiceC2S({}); }

void PublicProxy::GetRechargeCustomerServiceC2S(const pb::RechargeCustomerServiceC2S& request) {
  Send(MsgID::MSGID_RECHARGE_CUSTOMER_SERVICE, request);
}

}  // namespace hall
