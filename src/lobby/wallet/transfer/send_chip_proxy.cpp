/*
 * Sends the two transfer requests to the gate and turns their replies into notifications or
 * toasts. The sending methods are static, so the command can use them with no proxy registered,
 * but the replies are handled by a registered proxy. A finished transfer is also written to the
 * local records.
 */
#include "lobby/wallet/transfer/send_chip_proxy.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "lobby/data/account_util.h"
#include "lobby/data/record_files.h"
#include "protocol/lobby/trade.pb.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace SendChipNoti;

constexpr int kErrorNumberText = 915305;
constexpr int kTradeFailedText = 2273;
constexpr int kNoAuthorityText = 2275;
constexpr int kWrongPasswordText = 2289;

}  // namespace

SendChipProxy* SendChipProxy::instances() { return facade().RetrieveProxy<SendChipProxy>(); }

void SendChipProxy::Describe(Type<SendChipProxy>& type) {
  using P = SendChipProxy;
  type.OFFER(P, instances);
  type.Static("ReqTradeBaseInfo", &P::ReqTradeBaseInfo).Static("ReqTradeChipsInfo", &P::ReqTradeChipsInfo);
  type.Static("SendChangeSendChipNum", &P::SendChangeSendChipNum);
}

void SendChipProxy::OnRegister() {
  Handle(gate(), MsgID::MSGID_CHIPS_TRADEBASEINFO_RES, &SendChipProxy::RecieveTradeBseInfo);
  Handle(gate(), MsgID::MSGID_CHIPS_TRADE_RES, &SendChipProxy::RecieveTradeResult);
}

void SendChipProxy::ReqTradeBaseInfo(const pb::TradeBaseInfoReq& request) {
  gate().SendMsg(MsgID::MSGID_CHIPS_TRADEBASEINFO_REQ, request);
}

void SendChipProxy::ReqTradeChipsInfo(const pb::ChipsTradeReq& request) {
  // `RecieveTradeResult` takes this notice down again, so the two calls must stay paired.
  UIManager::Ins().ShowWaitting();
  gate().SendMsg(MsgID::MSGID_CHIPS_TRADE_REQ, request);
}

void SendChipProxy::SendChangeSendChipNum(int number) {
  facade().SendNotification(SENDCHIPNUM_CHOOSE, number);
}

void SendChipProxy::RecieveTradeBseInfo(const pb::TradeBaseInfoRes& reply) {
  // A refusal shows its result number to the player and goes no further; listeners hear of
  // successful replies alone.
  if (reply.iresultid() != kResultSuccess)
    return ShowToast(LanUtil::getValue(kErrorNumberText, reply.iresultid()));
  facade().SendNotification(TRADE_BASEINFO_RES, reply);
}

void SendChipProxy::RecieveTradeResult(const pb::ChipsTradeRes& reply) {
  // This comes before the switch so that every result, even one with no case below, ends the
  // waiting.
  UIManager::Ins().HideWaitting();
  switch (reply.iresultid()) {
    case kResultSuccess:
      facade().SendNotification(TRADE_TRADECHIPS_RES, reply);
      // The sender is the local account, while the receiver, amount and mail id come from the
      // server's reply.
      return AddTransferRecord({.sendId = AccountUtil::UserID(),
                                .tarId = reply.strtargetplayerid(),
                                .num = reply.itradenum(),
                                .emailId = reply.iemailid()});
    case pb::ERR_TRADE_FAIL: return ShowToast(kTradeFailedText);
    case pb::ERR_TRADE_NO_AUTHORITY: return ShowToast(kNoAuthorityText);
    case pb::ERR_TRADE_PASSWORD:
      // A remembered password that is refused would fail every later transfer, with no field to mend it.
      globals().BankPWInSendChips.clear();
      // The password is cleared before this goes out, so a listener already finds none remembered.
      facade().SendNotification(TRADE_PASSWORD_REFUSED);
      return ShowToast(kWrongPasswordText);
    default: return;
  }
}

// A notification whose body is not of the expected request type sends nothing.
void SendChipCommand::Execute(const Notification& notification) {
  if (notification.name == TRADE_BASEINFO_REQ) {
    if (const auto* request = notification.body.Get<pb::TradeBaseInfoReq>())
      SendChipProxy::ReqTradeBaseInfo(*request);
  } else if (notification.name == TRADE_TRADECHIPS_REQ) {
    if (const auto* request = notification.body.Get<pb::ChipsTradeReq>())
      SendChipProxy::ReqTradeChipsInfo(*request);
  }
}

}  // namespace hall
