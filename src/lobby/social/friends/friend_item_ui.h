// One row of the friends window: a friend, a gift, an application or the player that a search has found.
#pragma once

#include <string>

#include "lobby/social/friends/friend_window.h"

namespace hall {

class Grid;
class RichTextContent;

class FriendItemUI : public Component {
 public:
  static void Describe(Type<FriendItemUI>& type);
  // Empty for an unknown state.
  static std::string GetFriendStateDesc(int state);

  // Null changes nothing.
  void SetItemInfo(FriendInfoPtr data, int index, FriendWindow::ShowType type);
  void Reset();

  int UserId() const;
  std::string UserIconName() const;
  std::string UserNickName() const;
  int PlayerState() const;
  // These two change what the row shows, not its record.
  void SetUserIconName(const std::string& name);
  void SetUserNickName(const std::string& name);

  void ShowPlayerInfo();
  void AddFriend();
  void AgreeAddFriend() { Answer(true); }
  void UnagreeAddFriend() { Answer(false); }
  void SendChipsToFriend();
  void RecieveChips();
  void FollowHandle();
  void SendMessage();

  FriendInfoPtr ItemData;
  int Index = 0;

 private:
  const pb::FriendItem& record() const;
  void ShowPlayer();
  void ShowButtons(FriendWindow::ShowType type);
  void Answer(bool accept);

  Ref<Object> friendObj_;
  Ref<Sprite> vipIcon_, userIcon_, achievement_;
  Ref<RichTextContent> nickName_;
  Ref<Label> chipsSign_, curState_, txtTipApplay_;
  Ref<Grid> buttonsGrid_;
  Ref<Object> btnReceiveChips_, btnSendChips_, btnFollow_, btnMessage_, btnAddfriend_, btnAgree_, btnUnAgree_;
};

}  // namespace hall
