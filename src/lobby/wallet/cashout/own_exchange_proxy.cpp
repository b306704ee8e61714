#include "lobby/wallet/cashout/own_exchange_proxy.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "lobby/data/account_util.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/wallet/transfer/send_chip_proxy.h"
#include "protocol/lobby/cash_out.pb.h"
#include "protocol/lobby/result.pb.h"
#include "protocol/lobby/trade.pb.h"
#include "protocol/result_code.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kRequestedText = 2364, kRequestFailedText = 2365;
constexpr int kBoundText = 2359, kBindFailedText = 2360;
constexpr int kTermsFailedText = 2361;

}  // namespace

OwnExchangeProxy* OwnExchangeProxy::instances() { return facade().RetrieveProxy<OwnExchangeProxy>(); }

void OwnExchangeProxy::Describe(Type<OwnExchangeProxy>& type) {
  using P = OwnExchangeProxy;
  type.OFFER(P, instances).METHOD(P, reqExchangeBind).METHOD(P, reqExchangePay).METHOD(P, reqGetExchageList);
  type.METHOD(P, ReqExchangeBaseInfo);
}

void OwnExchangeProxy::OnRegister() {
  Handle(gate(), MsgID::MSGID_REQUEST_EXCHANGELIST_RES, &OwnExchangeProxy::resGetExchageList);
  Handle(gate(), MsgID::MSGID_REQUEST_EXCHANGE_RES, &OwnExchangeProxy::resExchangePay);
  Handle(gate(), MsgID::MSGID_REQUEST_BINDCARD_RES, &OwnExchangeProxy::resBind);
  Handle(gate(), MsgID::MSGID_CHIPS_TRADEBASEINFO_RES, &OwnExchangeProxy::RecieveExchangeBseInfo);
}

void OwnExchangeProxy::reqExchangeBind(const pb::SQBindPay& request) {
  UIManager::Ins().ShowWaitting();
  binds_.Sent();
  gate().SendMsg(MsgID::MSGID_REQUEST_BINDCARD_REQ, request);
}

void OwnExchangeProxy::reqExchangePay(const pb::SQRequestPay& request) {
  UIManager::Ins().ShowWaitting();
  pays_.Sent();
  gate().SendMsg(MsgID::MSGID_REQUEST_EXCHANGE_REQ, request);
}

void OwnExchangeProxy::reqGetExchageList(const pb::SQGetExchangeData& request) {
  gate().SendMsg(MsgID::MSGID_REQUEST_EXCHANGELIST_REQ, request);
}

void OwnExchangeProxy::ReqExchangeBaseInfo(const pb::TradeBaseInfoReq& request) {
  gate().SendMsg(MsgID::MSGID_CHIPS_TRADEBASEINFO_REQ, request);
}

void OwnExchangeProxy::resGetExchageList(const pb::SAGetExchangeData& reply) {
  const auto* codes = pb::SYSTEMRESULT_descriptor()->FindValueByNumber(reply.iret());
  Log::Info("SAGetExchangeData:{}", codes ? codes->name() : std::to_string(reply.iret()));
  if (reply.iret() == kResultSuccess) facade().SendNotification(CashOutNoti::EXCHANGE_LSITINFO_RES, reply);
}

// On success the waiting screen stays until the new balance arrives.
void OwnExchangeProxy::resExchangePay(const pb::SARequestPay& reply) {
  if (!pays_.Answered()) return Log::Warn("a cash-out's answer that no cash-out awaits");
  if (reply.iret() == kResultSuccess) return ShowToast(kRequestedText);
  UIManager::Ins().HideWaitting();
  ShowToast(kRequestFailedText);
}

// The short data does not carry the bindings, so the window shows a new one once the lobby data is new.
void OwnExchangeProxy::resBind(const pb::SABindPay& reply) {
  if (!binds_.Answered()) return Log::Warn("a binding's answer that no binding awaits");
  if (reply.iret() == kResultSuccess) {
    PublicProxy::Ins().sendGetBaseData(AccountUtil::UserID());
    return ShowToast(kBoundText);
  }
  UIManager::Ins().HideWaitting();
  ShowToast(kBindFailedText);
}

void OwnExchangeProxy::RecieveExchangeBseInfo(const pb::TradeBaseInfoRes* reply) {
  if (!reply || reply->iresultid() != kResultSuccess) return ShowToast(kTermsFailedText);
  if (reply->iismanager() == kCashOutTerms)
    facade().SendNotification(SendChipNoti::TRADE_BASEINFO_RES, *reply);
}

}  // namespace hall
