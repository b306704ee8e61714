// The mail window's requests and their replies. The window registers the proxy while it is shown.
#pragma once

#include "engine/base/fwd.h"
#include "net/net_proxy.h"
#include "protocol/lobby/mail.pb.h"

namespace hall {

namespace pb {
class SACancelTrade;  // protocol/lobby/trade.pb.h
class SQCancelTrade;
}  // namespace pb

namespace EmailNoti {
// With the request or the reply.
inline constexpr char MSGID_EMAIL_LIST_REQ[] = "MSGID_EMAIL_LIST_REQ";
inline constexpr char EMAIL_OPERATEEMAIL_REQ[] = "EMAIL_OPERATEEMAIL_REQ";
inline constexpr char EMAIL_RECIEVEDATALIST_RES[] = "EMAIL_RECIEVEDATALIST_RES";
inline constexpr char EMAIL_OPERATEEMAIL_RES[] = "EMAIL_OPERATEEMAIL_RES";
// With the mail's text.
inline constexpr char EMAIL_SHOWDETAILWINDOW[] = "EMAIL_SHOWDETAILWINDOW";
// With the mail's id.
inline constexpr char EMAIL_CANCEL_TRADE[] = "EMAIL_CANCEL_TRADE";
}  // namespace EmailNoti

// Posts the request to read, collect or delete that mail.
void RequestMailOperation(int64_t mailId, pb::Email_Operate_Type operation);

class EmailProxy : public NetProxy {
 public:
  static constexpr char NAME[] = "EmailProxy";

  EmailProxy() : NetProxy(NAME) {}
  // Null while the window is closed.
  static EmailProxy* instances();
  static void Describe(Type<EmailProxy>& type);

  void SendEmailDataReq(const pb::EmailDataListReq& request);
  void SendOperateEmailReq(const pb::OperateMailReq& request);
  void SendCancelTrade(const pb::SQCancelTrade& request);

  void OnRegister() override;

 private:
  void emailDataRes(const pb::EmailDataListRes* reply);
  void emailOperateeRes(const pb::OperateMailRes& reply);
  void GetCancelTrade(const pb::SACancelTrade& reply);
};

// Hands the two request notifications to the proxy, if there is one.
class EmailCommand : public Command {
 public:
  void Execute(const Notification& notification) override;
};

}  // namespace hall
