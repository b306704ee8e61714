// The customer-service window's requests and their replies. The window registers the proxy while it is shown.
#pragma once

#include <string>

#include "engine/base/fwd.h"
#include "net/net_proxy.h"

namespace hall {

namespace pb {
class RecentServiceListes;  // protocol/lobby/chat.pb.h
class SendServiceRes;
}  // namespace pb

namespace ServiceNoti {
// With the question, for the platform and for the player's superior.
inline constexpr char MSGID_SEND_SERVICEMESSAGE_REQ[] = "MSGID_SEND_SERVICEMESSAGE_REQ";
inline constexpr char MSGID_SEND_LASTMESSAGE_REQ[] = "MSGID_SEND_LASTMESSAGE_REQ";
inline constexpr char MSGID_SEND_SERVICEMESSAGE_RES[] = "MSGID_SEND_SERVICEMESSAGE_RES";
inline constexpr char MSGID_SERVICEMESSAGELIST_REQ[] = "MSGID_SERVICEMESSAGELIST_REQ";
// With the reply.
inline constexpr char MSGID_SERVICEMESSAGELIST_RES[] = "MSGID_SERVICEMESSAGELIST_RES";
}  // namespace ServiceNoti

class CustomerServiceProxy : public NetProxy {
 public:
  // To whom a question goes, and from whom an answer comes.
  static constexpr int kPlatform = 0;
  static constexpr int kSuperior = 1;

  CustomerServiceProxy() : NetProxy("CustomerServiceProxy") {}
  // Null while the window is closed.
  static CustomerServiceProxy* instances();
  static void Describe(Type<CustomerServiceProxy>& type);

  void SendMessageReq(const std::string& content, int type);
  void RecentServiceListReq();

  void OnRegister() override;

 private:
  void SendMessageRes(const pb::SendServiceRes& reply);
  void RecentMessageListRes(const pb::RecentServiceListes& reply);
};

// Hands the three request notifications to the proxy, if there is one.
class CustomerServiceCommand : public Command {
 public:
  void Execute(const Notification& notification) override;
};

}  // namespace hall
