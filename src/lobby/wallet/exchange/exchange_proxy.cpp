/*
 * Carries the exchange's two requests to the gate and turns the answers into notifications.
 * ExchangeCommand unpacks a request notification and calls a static sender, which works without a
 * registered proxy. Answers reach the handlers that OnRegister binds, so a proxy must be
 * registered before a request whose answer matters. SendExchange and ExchangeRes share exchanges_,
 * which ties each accepted answer to a request sent earlier.
 */
#include "lobby/wallet/exchange/exchange_proxy.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "protocol/lobby/recharge.pb.h"
#include "ui/windows/prompts.h"

namespace hall {

using namespace ExchangeNoti;

ExchangeProxy* ExchangeProxy::instances() { return facade().RetrieveProxy<ExchangeProxy>(); }

void ExchangeProxy::Describe(Type<ExchangeProxy>& type) {
  using P = ExchangeProxy;
  type.OFFER(P, instances)
      .Static("RequestItemList", &P::RequestItemList)
      .Static("SendExchange", &P::SendExchange);
}

void ExchangeProxy::OnRegister() {
  Handle(gate(), MsgID::MSGID_EXCHANGE_DTC, &ExchangeProxy::ExchangeRes);
  Handle(gate(), MsgID::MSGID_STOREDATA_RES, &ExchangeProxy::StoreDataRes);
}

void ExchangeProxy::RequestItemList(const pb::RechargeDataReq& request) {
  gate().SendMsg(MsgID::MSGID_STOREDATA_REQ, request);
}

void ExchangeProxy::SendExchange(const pb::SQExchangeDTC& request) {
  // Without the window's proxy nobody hears the answer.
  if (ExchangeProxy* proxy = instances()) proxy->exchanges_.Sent();
  gate().SendMsg(MsgID::MSGID_EXCHANGE_DTC, request);
}

void ExchangeProxy::StoreDataRes(const pb::RechargeDataRes* reply) {
  if (!reply) return Log::Error("StoreDataRes is null");
  if (reply->iresultid() == kResultSuccess) return facade().SendNotification(EXCHANGE_ITEMLIST_RES, *reply);
  Log::Error("StoreDataRes failed!");
  CheckResult(reply->iresultid());
}

void ExchangeProxy::ExchangeRes(const pb::SAExchangeDTC& reply) {
  // Sent must have been noted first, so a late or repeated answer is logged and dropped and the
  // window does not announce an exchange twice.
  if (!exchanges_.Answered()) return Log::Warn("an exchange's answer that no exchange awaits");
  if (CheckResult(reply.res())) facade().SendNotification(EXCHANGE_DTC_RES, reply);
}

void ExchangeCommand::Execute(const Notification& notification) {
  if (notification.name == EXCHANGE_ITEMLIST_REQ) {
    // A body that holds no request of this type sends nothing.
    if (const auto* request = notification.body.Get<pb::RechargeDataReq>())
      ExchangeProxy::RequestItemList(*request);
  } else if (notification.name == EXCHANGE_DTC_REQ) {
    if (const auto* request = notification.body.Get<pb::SQExchangeDTC>())
      ExchangeProxy::SendExchange(*request);
  }
}

}  // namespace hall
