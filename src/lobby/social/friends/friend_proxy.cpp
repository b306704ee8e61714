/*
 * Carries the friends window's requests to the gate and brings the replies back as notifications.
 * FriendCommand turns a request notification into a call on the registered proxy, and OnRegister
 * ties each reply to its handler. Most handlers check the result and pass the reply on, leaving
 * the window to store it. The answer to an application is different: its handler removes the
 * application from the store itself and then asks for the friends list again.
 */
#include "lobby/social/friends/friend_proxy.h"

#include "core/base/offer.h"
#include "lobby/data/account_util.h"
#include "lobby/data/friend_util.h"
#include "lobby/data/red_point_util.h"
#include "lobby/social/listening_window.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

using namespace FriendNoti;

constexpr int kAnswerFailedText = 2230;

// A refused list leaves the stored one, which the window then shows.
void PostList(std::string_view notification, int code, const Value& reply) {
  // The refused reply itself is held back, because the window would store its list over the old
  // one.
  if (IsRefusal(code)) return facade().SendNotification(MSGID_UPDATE_FRIENDWINDOW);
  facade().SendNotification(notification, reply);
}

}  // namespace

FriendProxy* FriendProxy::instances() { return facade().RetrieveProxy<FriendProxy>(); }

void FriendProxy::Describe(Type<FriendProxy>& type) {
  using P = FriendProxy;
  type.OFFER(P, instances)
      .METHOD(P, SendChangePermisReq)
      .METHOD(P, SendMyFriendListReq)
      .METHOD(P, SendSearchReq);
  type.METHOD(P, SendMyFriendMsgListReq).METHOD(P, SendAgreeAddFriend);
}

void FriendProxy::OnRegister() {
  Handle(gate(), MsgID::MSGID_FRIENDPERMISSION_RES, &FriendProxy::friendPermissonRes);
  Handle(gate(), MsgID::MSGID_FRIENDLIST_RES, &FriendProxy::myFriendListRes);
  Handle(gate(), MsgID::MSGID_SEARCHFRIEND_RES, &FriendProxy::searchFriendRes);
  Handle(gate(), MsgID::MSGID_FRIEND_MSG_LIST_RES, &FriendProxy::myFriendMsgListRes);
  Handle(gate(), MsgID::MSGID_ADDFRIEND_RES, &FriendProxy::RecieveAgreeAddFriend);
}

void FriendProxy::SendChangePermisReq(const pb::FriendPermissionReq& request) {
  gate().SendMsg(MsgID::MSGID_FRIENDPERMISSION_REQ, request);
}

void FriendProxy::SendMyFriendListReq(const pb::FriendListReq& request) {
  gate().SendMsg(MsgID::MSGID_FRIENDLIST_REQ, request);
}

void FriendProxy::SendSearchReq(const pb::FriendSearchReq& request) {
  gate().SendMsg(MsgID::MSGID_SEARCHFRIEND_REQ, request);
}

void FriendProxy::SendMyFriendMsgListReq(const pb::FriendMessageReq& request) {
  gate().SendMsg(MsgID::MSGID_FRIEND_MSG_LIST_REQ, request);
}

void FriendProxy::SendAgreeAddFriend(const pb::FriendAddReq& request) {
  gate().SendMsg(MsgID::MSGID_ADDFRIEND_REQ, request);
}

void FriendProxy::friendPermissonRes(const pb::FriendPermissionRes& reply) {
  // A failed change sends nothing, so the window keeps showing the permission it had.
  if (CheckResult(reply.iresultid())) facade().SendNotification(FRIEND_CHANGEPERMISSION_RES, reply);
}

void FriendProxy::myFriendListRes(const pb::FriendListRes& reply) {
  PostList(FRIEND_MYFRIENDLIST_RES, reply.iresultid(), reply);
}

void FriendProxy::searchFriendRes(const pb::FriendSearchRes& reply) {
  // After a failed search the result row stays hidden, as SearchFriend hid it before asking.
  if (CheckResult(reply.iresultid())) facade().SendNotification(FRIEND_SEARCHBYID_RES, reply);
}

void FriendProxy::myFriendMsgListRes(const pb::FriendMessageRes& reply) {
  // Zeroed before Announce, so that whoever redraws on it reads the new value. It happens ahead of
  // the result test, so a refused list clears the point too.
  RedPointUtil::Ins().friendPoint = 0;
  RedPointUtil::Announce();
  PostList(FRIEND_FRIENDMSGLIST_RES, reply.iresultid(), reply);
}

void FriendProxy::RecieveAgreeAddFriend(const pb::FriendAddRes& reply) {
  // The application stays in the store, so it is still listed and can be answered again.
  if (reply.iresultid() != kResultSuccess) return ShowToast(kAnswerFailedText);
  if (!reply.has_stfrienddata()) return Log::Warn("the answer to an application names nobody");
  // Accepting and refusing both end here, and either one removes the application. It must be gone
  // before the notification below, since the window redraws its messages from the stored
  // applications.
  FriendUtil::RemoveApplicationsOf(reply.stfrienddata().iusrid());
  facade().SendNotification(MSGID_UPDATE_FRIENDWINDOW);
  RedPointUtil::Announce();
  // A friend accepted comes with the next friends list, which the friends tab's count then follows.
  pb::FriendListReq request;
  request.set_iplayerid(AccountUtil::UserID());
  // The same notification that the window sends from RequestMyFriendsList, so the reply takes the
  // usual way into the store.
  facade().SendNotification(FRIEND_MYFRIENDLIST_REQ, request);
}

void FriendCommand::Execute(const Notification& notification) {
  FriendProxy* const proxy = FriendProxy::instances();
  // With the window closed there is no proxy, and the request is dropped.
  if (!proxy) return;
  const auto& [name, body, type] = notification;
  // The name decides which type the body is read as, so a sender must pair each name with the
  // request type given here.
  if (name == FRIEND_CHANGE_PERMISSION) proxy->SendChangePermisReq(body.As<pb::FriendPermissionReq>());
  if (name == FRIEND_MYFRIENDLIST_REQ) proxy->SendMyFriendListReq(body.As<pb::FriendListReq>());
  if (name == FRIEND_SEARCHBYID_REQ) proxy->SendSearchReq(body.As<pb::FriendSearchReq>());
  if (name == FRIEND_FRIENDMSGLIST_REQ) proxy->SendMyFriendMsgListReq(body.As<pb::FriendMessageReq>());
}

}  // namespace hall
