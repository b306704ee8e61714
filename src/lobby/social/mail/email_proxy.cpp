/*
 * Carries the mail requests to the gate and turns the replies into notifications for the window.
 * `RequestMailOperation` posts a notification, `EmailCommand` hands it to the registered proxy,
 * and the proxy sends it; cancelling a trade skips the command and calls the proxy directly. A
 * reply's code is checked before the window hears of it. Collecting or cancelling also asks for
 * fresh balances and keeps the transfer records in step with the mails.
 */
#include "lobby/social/mail/email_proxy.h"

#include "core/base/offer.h"
#include "lobby/data/account_util.h"
#include "lobby/data/recieve_trade_chips_util.h"
#include "lobby/data/record_files.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/social/listening_window.h"
#include "protocol/lobby/trade.pb.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

using namespace EmailNoti;

constexpr int kCancelledText = 5012;
constexpr int kCancelFailedText = 5013;

// All three conditions must hold: a reply to READ, one without a sender's id, or one with 0 chips
// leaves no transfer record.
bool IsCollectedTransfer(const pb::OperateMailRes& reply) {
  return reply.ioperatetype() == pb::GETREWARDS && reply.strsendplayerid() > 0 && reply.isendchipnum() > 0;
}

}  // namespace

// Goes through a notification so that callers need no proxy. If none is registered, `EmailCommand`
// drops the request without a word.
void RequestMailOperation(int64_t mailId, pb::Email_Operate_Type operation) {
  pb::OperateMailReq request;
  request.set_iplayerid(AccountUtil::UserID());
  request.set_imailid(mailId);
  request.set_ioperatetype(operation);
  facade().SendNotification(EMAIL_OPERATEEMAIL_REQ, request);
}

EmailProxy* EmailProxy::instances() { return facade().RetrieveProxy<EmailProxy>(); }

void EmailProxy::Describe(Type<EmailProxy>& type) {
  using P = EmailProxy;
  type.OFFER(P, instances)
      .METHOD(P, SendEmailDataReq)
      .METHOD(P, SendOperateEmailReq)
      .METHOD(P, SendCancelTrade);
}

void EmailProxy::OnRegister() {
  Handle(gate(), MsgID::MSGID_EMAILDATA_RES, &EmailProxy::emailDataRes);
  Handle(gate(), MsgID::MSGID_OPERATEEMAIL_RES, &EmailProxy::emailOperateeRes);
  // Cancelling uses one message id in both directions; the other two requests have separate ids
  // for the reply.
  Handle(gate(), MsgID::MSGID_CHIPS_CANCEL_TRADE, &EmailProxy::GetCancelTrade);
}

void EmailProxy::SendEmailDataReq(const pb::EmailDataListReq& request) {
  gate().SendMsg(MsgID::MSGID_EMAILDATA_REQ, request);
}

void EmailProxy::SendOperateEmailReq(const pb::OperateMailReq& request) {
  gate().SendMsg(MsgID::MSGID_OPERATEEMAIL_REQ, request);
}

void EmailProxy::SendCancelTrade(const pb::SQCancelTrade& request) {
  gate().SendMsg(MsgID::MSGID_CHIPS_CANCEL_TRADE, request);
}

// A null reply is passed on and not dropped, because `GetDataList` accepts null and then only
// updates its "no mail" label.
void EmailProxy::emailDataRes(const pb::EmailDataListRes* reply) {
  if (reply && IsRefusal(reply->iresultid())) return;
  facade().SendNotification(EMAIL_RECIEVEDATALIST_RES, reply);
}

void EmailProxy::emailOperateeRes(const pb::OperateMailRes& reply) {
  if (!CheckResult(reply.iresultid())) return;
  facade().SendNotification(EMAIL_OPERATEEMAIL_RES, reply);
  // A collected attachment changes the balances, which the lobby shows from the short data.
  if (reply.ioperatetype() == pb::GETREWARDS) PublicProxy::Ins().sendShortDataReq();
  // For example, collecting 500 chips that player 42 sent in mail 7 records sender 42, this player
  // as the target, 500 chips and mail 7.
  if (!IsCollectedTransfer(reply)) return;
  AddTransferRecord({.sendId = reply.strsendplayerid(),
                     .tarId = AccountUtil::UserID(),
                     .num = reply.isendchipnum(),
                     .emailId = reply.imailid()});
}

void EmailProxy::GetCancelTrade(const pb::SACancelTrade& reply) {
  // A failure returns before anything is touched, so the mail, the transfer records and the
  // received list all stay as they were.
  if (reply.ret() != kResultSuccess) return ShowToast(kCancelFailedText);
  PublicProxy::Ins().sendShortDataReq();
  RecieveTradeChipsUtil::Ins().RecieveList.clear();
  RecieveTradeChipsUtil::ShowTradeChipWindow();
  facade().SendNotification(EMAIL_CANCEL_TRADE, reply.mailid());
  RemoveTransferRecords(reply.mailid());
  ShowToast(kCancelledText);
}

// Any name other than MSGID_EMAIL_LIST_REQ is taken to carry an `OperateMailReq`, so a third
// notification given to this command would need a branch of its own.
void EmailCommand::Execute(const Notification& notification) {
  EmailProxy* const proxy = EmailProxy::instances();
  if (!proxy) return;
  if (notification.name == MSGID_EMAIL_LIST_REQ) {
    proxy->SendEmailDataReq(notification.body.As<pb::EmailDataListReq>());
  } else {
    proxy->SendOperateEmailReq(notification.body.As<pb::OperateMailReq>());
  }
}

}  // namespace hall
