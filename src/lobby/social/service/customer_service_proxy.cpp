/*
 * Carries customer service between the window's notifications and the gate. CustomerServiceCommand
 * turns a notification into a call on the registered proxy, which sends a protobuf request under
 * the current user's id. Replies come back through the handlers set in OnRegister and leave as
 * notifications, so the proxy never touches the window itself.
 */
#include "lobby/social/service/customer_service_proxy.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "lobby/data/account_util.h"
#include "lobby/data/red_point_util.h"
#include "protocol/lobby/chat.pb.h"
#include "ui/windows/prompts.h"

namespace hall {

using namespace ServiceNoti;

CustomerServiceProxy* CustomerServiceProxy::instances() {
  return facade().RetrieveProxy<CustomerServiceProxy>();
}

void CustomerServiceProxy::Describe(Type<CustomerServiceProxy>& type) {
  using P = CustomerServiceProxy;
  type.OFFER(P, instances).METHOD(P, SendMessageReq).METHOD(P, RecentServiceListReq);
}

void CustomerServiceProxy::OnRegister() {
  // Until these handlers are set, a reply from the gate has no way into this class.
  Handle(gate(), MsgID::MSGID_SEND_SERVICE_RES, &CustomerServiceProxy::SendMessageRes);
  Handle(gate(), MsgID::MSGID_SERVICELIST_RES, &CustomerServiceProxy::RecentMessageListRes);
}

void CustomerServiceProxy::SendMessageReq(const std::string& content, int type) {
  pb::SendServiceReq request;
  request.set_iuserid(AccountUtil::UserID());
  request.mutable_stmessage()->set_itime(0);
  request.mutable_stmessage()->set_szcontent(content);
  request.set_type(type);
  Log::Error("a question of type {} goes to customer service", type);
  gate().SendMsg(MsgID::MSGID_SEND_SERVICE_REQ, request);
}

void CustomerServiceProxy::RecentServiceListReq() {
  pb::RecentServiceListeq request;
  request.set_iuserid(AccountUtil::UserID());
  gate().SendMsg(MsgID::MSGID_SERVICELIST_REQ, request);
}

void CustomerServiceProxy::SendMessageRes(const pb::SendServiceRes& reply) {
  // The notification has no body: it tells the window that the question was accepted, and the
  // window then clears its input.
  if (CheckResult(reply.iresultid())) facade().SendNotification(MSGID_SEND_SERVICEMESSAGE_RES);
}

void CustomerServiceProxy::RecentMessageListRes(const pb::RecentServiceListes& reply) {
  if (!CheckResult(reply.iresultid())) return;
  // Cleared before the list is passed on and before Announce, so that whoever redraws a dot in
  // response reads zero. A reply that fails the check leaves the count as it was.
  RedPointUtil::Ins().servicePoint = 0;
  facade().SendNotification(MSGID_SERVICEMESSAGELIST_RES, reply);
  RedPointUtil::Announce();
}

void CustomerServiceCommand::Execute(const Notification& notification) {
  using P = CustomerServiceProxy;
  P* const proxy = P::instances();
  // Without a registered proxy the request is dropped silently.
  if (!proxy) return;
  if (notification.name == MSGID_SERVICEMESSAGELIST_REQ) return proxy->RecentServiceListReq();
  // A body that is not text is sent as an empty question. MSGID_SEND_LASTMESSAGE_REQ gives type 1,
  // the superior, and the remaining name gives type 0, the platform.
  proxy->SendMessageReq(notification.body.IsText() ? notification.body.AsText() : "",
                        notification.name == MSGID_SEND_LASTMESSAGE_REQ ? P::kSuperior : P::kPlatform);
}

}  // namespace hall
