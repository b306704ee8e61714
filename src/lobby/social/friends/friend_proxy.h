// The friends window's requests and their replies. The window registers the proxy while it is shown;
// applying, deleting and the gifts go through the hub instead.
#pragma once

#include "engine/base/fwd.h"
#include "net/net_proxy.h"
#include "protocol/lobby/friend.pb.h"

namespace hall {

namespace FriendNoti {
// With the request.
inline constexpr char FRIEND_CHANGE_PERMISSION[] = "FRIEND_CHANGE_PERMISSION";
inline constexpr char FRIEND_MYFRIENDLIST_REQ[] = "FRIEND_MYFRIENDLIST_REQ";
inline constexpr char FRIEND_SEARCHBYID_REQ[] = "FRIEND_SEARCHBYID_REQ";
inline constexpr char FRIEND_FRIENDMSGLIST_REQ[] = "FRIEND_FRIENDMSGLIST_REQ";
// With the reply.
inline constexpr char FRIEND_CHANGEPERMISSION_RES[] = "FRIEND_CHANGEPERMISSION_RES";
inline constexpr char FRIEND_MYFRIENDLIST_RES[] = "FRIEND_MYFRIENDLIST_RES";
inline constexpr char FRIEND_SEARCHBYID_RES[] = "FRIEND_SEARCHBYID_RES";
inline constexpr char FRIEND_FRIENDMSGLIST_RES[] = "FRIEND_FRIENDMSGLIST_RES";
// The window should draw what the stores hold.
inline constexpr char MSGID_UPDATE_FRIENDWINDOW[] = "MSGID_UPDATE_FRIENDWINDOW";
}  // namespace FriendNoti

class FriendProxy : public NetProxy {
 public:
  FriendProxy() : NetProxy("FriendProxy") {}
  // Null while the window is closed.
  static FriendProxy* instances();
  static void Describe(Type<FriendProxy>& type);

  void SendChangePermisReq(const pb::FriendPermissionReq& request);
  void SendMyFriendListReq(const pb::FriendListReq& request);
  void SendSearchReq(const pb::FriendSearchReq& request);
  void SendMyFriendMsgListReq(const pb::FriendMessageReq& request);
  void SendAgreeAddFriend(const pb::FriendAddReq& request);

  void OnRegister() override;

 private:
  void friendPermissonRes(const pb::FriendPermissionRes& reply);
  void myFriendListRes(const pb::FriendListRes& reply);
  void searchFriendRes(const pb::FriendSearchRes& reply);
  void myFriendMsgListRes(const pb::FriendMessageRes& reply);
  void RecieveAgreeAddFriend(const pb::FriendAddRes& reply);
};

// Hands the four request notifications to the proxy, if there is one.
class FriendCommand : public Command {
 public:
  void Execute(const Notification& notification) override;
};

}  // namespace hall
