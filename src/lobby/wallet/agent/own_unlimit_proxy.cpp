/*
 * Turns the agent window's calls into gate messages, and the gate's answers into toasts and
 * notifications. The window registers the proxy, calls a req method and hears the result through
 * its mediator; the req methods return nothing. A request that puts up the waiting screen relies
 * on its answer handler to take it down, so the two must be kept in step. Cash-outs and share
 * changes also pass through pays_ and awards_, where an answer without a pending request is
 * dropped.
 */
#include "lobby/wallet/agent/own_unlimit_proxy.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "lobby/wallet/cashout/own_exchange_proxy.h"
#include "protocol/lobby/agent.pb.h"
#include "protocol/lobby/cash_out.pb.h"
#include "protocol/lobby/result.pb.h"
#include "protocol/lobby/trade.pb.h"
#include "protocol/result_code.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace AgentNoti;

constexpr int kRequestedText = 2364, kRequestFailedText = 2365;
constexpr int kShareSetText = 2415, kShareTooHighText = 2412, kShareTooLowText = 2413,
              kShareFailedText = 2414;
constexpr int kTraderFailedText = 2230;
// Result codes of the share request that have their own texts; other failures get
// kShareFailedText.
constexpr int kShareTooHigh = 60028, kShareTooLow = 60029;

void StopWaiting() { UIManager::Ins().HideWaitting(); }

}  // namespace

// Looks the proxy up in the facade. The window checks the result for null before each request it
// makes this way.
OwnUnlimitProxy* OwnUnlimitProxy::instances() { return facade().RetrieveProxy<OwnUnlimitProxy>(); }

void OwnUnlimitProxy::Describe(Type<OwnUnlimitProxy>& type) {
  using P = OwnUnlimitProxy;
  type.OFFER(P, instances)
      .METHOD(P, reqGetUnlimiteLis)
      .METHOD(P, reqExchangePay)
      .METHOD(P, reqSetPlayerAward);
  type.METHOD(P, reqUnlimitTrader).METHOD(P, reqGetExchageList).METHOD(P, ReqExchangeBaseInfo);
}

void OwnUnlimitProxy::OnRegister() {
  Handle(gate(), MsgID::MSGID_REQUEST_UNLIMITEXCHANGELIST_RES, &OwnUnlimitProxy::resGetExchageList);
  Handle(gate(), MsgID::MSGID_REQUEST_UNLIMITELIST_RES, &OwnUnlimitProxy::resGetUnlimiteList);
  Handle(gate(), MsgID::MSGID_REQUEST_UNLIMITEEXCHANGE_RES, &OwnUnlimitProxy::resExchangePay);
  Handle(gate(), MsgID::MSGID_REQUEST_UNLIMITSETAWARD_RES, &OwnUnlimitProxy::reSetPlayerAward);
  Handle(gate(), MsgID::MSGID_REQUEST_UNLIMITTRADER_RES, &OwnUnlimitProxy::resUnlimitTrader);
  Handle(gate(), MsgID::MSGID_REQUEST_UNLIMITEBIND_RES, &OwnUnlimitProxy::resUnlimitBind);
}

void OwnUnlimitProxy::reqGetUnlimiteLis() {
  UIManager::Ins().ShowWaitting();
  gate().SendMsg(MsgID::MSGID_REQUEST_UNLIMITELIST_REQ, pb::SQUnlimitePlayerList());
}

void OwnUnlimitProxy::reqExchangePay(const pb::SQRequestPay& request) {
  UIManager::Ins().ShowWaitting();
  // Marked as sent before the message goes out, so that the answer handler finds it pending.
  pays_.Sent();
  gate().SendMsg(MsgID::MSGID_REQUEST_UNLIMITEEXCHANGE_REQ, request);
}

void OwnUnlimitProxy::reqSetPlayerAward(const pb::SQUnlimitePlayerReward& request) {
  UIManager::Ins().ShowWaitting();
  awards_.Sent();
  gate().SendMsg(MsgID::MSGID_REQUEST_UNLIMITSETAWARD_REQ, request);
}

void OwnUnlimitProxy::reqUnlimitTrader() {
  UIManager::Ins().ShowWaitting();
  gate().SendMsg(MsgID::MSGID_REQUEST_UNLIMITTRADER_REQ, pb::SQUnlimitePlayerTrade());
}

void OwnUnlimitProxy::reqGetExchageList() {
  // No waiting screen here: the records already drawn stay in view until the answer comes, and
  // resGetExchageList takes none down.
  gate().SendMsg(MsgID::MSGID_REQUEST_UNLIMITEXCHANGELIST_REQ, pb::SQGetExchangeData());
}

void OwnUnlimitProxy::ReqExchangeBaseInfo(const pb::TradeBaseInfoReq& request) {
  gate().SendMsg(MsgID::MSGID_CHIPS_TRADEBASEINFO_REQ, request);
}

void OwnUnlimitProxy::resGetExchageList(const pb::SAGetExchangeData* reply) {
  if (!reply) return;
  // A code unknown to the enum is logged as its number. Only success is passed on, so after a
  // failure the window keeps the records it has.
  const auto* code = pb::SYSTEMRESULT_descriptor()->FindValueByNumber(reply->iret());
  Log::Info("SAGetExchangeData:{}", code ? code->name() : std::to_string(reply->iret()));
  if (reply->iret() == kResultSuccess) facade().SendNotification(CashOutNoti::EXCHANGE_LSITINFO_RES, *reply);
}

void OwnUnlimitProxy::resGetUnlimiteList(const pb::SAUnlimitePlayerList* reply) {
  Log::Info("resGetUnlimiteList:Success");
  // The waiting screen comes down even for a missing reply, which is passed on as an empty value.
  StopWaiting();
  facade().SendNotification(UNLIMITE_PLAYERLIST_RES, reply ? Value(*reply) : Value());
}

void OwnUnlimitProxy::resExchangePay(const pb::SARequestPay& reply) {
  // A cash-out's answer told again is no second cash-out: what is available drops once.
  if (!pays_.Answered()) return Log::Warn("a commission cash-out's answer that no cash-out awaits");
  StopWaiting();
  if (reply.iret() != kResultSuccess) return ShowToast(kRequestFailedText);
  ShowToast(kRequestedText);
  facade().SendNotification(UNLIMITE_EXCHAGERESULT_RES, reply);
}

void OwnUnlimitProxy::reSetPlayerAward(const pb::SAUnlimitePlayerReward& reply) {
  // Checked before StopWaiting, so that a stray answer does not take down the waiting screen of
  // another request or repeat the toast.
  if (!awards_.Answered()) return Log::Warn("a share's answer that no share awaits");
  StopWaiting();
  if (reply.iret() == kResultSuccess) {
    ShowToast(kShareSetText);
    return facade().SendNotification(UNLIMITE_SETPLAYERAWARD_RES, reply);
  }
  ShowToast(reply.iret() == kShareTooHigh  ? kShareTooHighText
            : reply.iret() == kShareTooLow ? kShareTooLowText
                                           : kShareFailedText);
}

void OwnUnlimitProxy::resUnlimitTrader(const pb::SAUnlimitePlayerTrade& reply) {
  StopWaiting();
  if (reply.iret() != kResultSuccess) return ShowToast(kTraderFailedText);
  // Sent without a body: the fact alone is enough for the window to switch to the agent's view.
  facade().SendNotification(UNLIMITE_TRADER_RES);
}

}  // namespace hall
