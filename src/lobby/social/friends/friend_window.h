// The window "Friend": the player's friends, their gifts and other players' applications, and a search by id.
#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "lobby/data/friend_data_mgr.h"
#include "lobby/social/listening_window.h"
#include "ui/lists/loop_scroll_view.h"

namespace hall {

namespace pb {
// The methods below take the replies by reference only, so these declarations are enough, and the
// generated protocol headers stay out of each file that includes this one. Code that reads a
// reply's fields must include the protocol header itself.
class FriendAddRes;
class FriendDeleteRes;
class FriendListRes;
class FriendMessageRes;
class FriendPermissionRes;
class FriendSearchRes;
class FriendSendChipsRes;
class GetFriendsChipsRes;
}  // namespace pb

class AScrollWrapper;
class FriendItemUI;
class InputField;
class Label;
class Sprite;

using FriendItemData = LoopItem<FriendInfoPtr>;

class FriendWindow : public ListeningWindow {
 public:
  // Four values share the three `Tab` members below: `FacebookFriend` has no tab of its own, so a
  // mapping from value to tab has to deal with it explicitly.
  enum class ShowType {
    MyFriend,
    FacebookFriend,  // The friends tab, left undrawn.
    FriendsMsg,
    AddFriend,
  };

  // The parts of one tab; the search tab has no list.
  struct Tab {
    static void Describe(Type<Tab>& type);

    Ref<Sprite> bg;
    Ref<Label> label;
    Ref<Object> panel;
    Ref<AScrollWrapper> list;
    std::vector<FriendItemData> rows;
  };

  static void Describe(Type<FriendWindow>& type);

  // `ListeningWindow::Hide` clears the roles, so those this window needs have to be added at each
  // opening, not once in `OnCreate`.
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;

  ShowType PanelType() const { return panelType_; }
  void SetShowType(ShowType type);
  // Like `ClickFriendMsg`, this only forwards to `SetShowType`, so work that belongs to each
  // change of tab must go there and not into the click handlers.
  void ClickMyFriend() { SetShowType(ShowType::MyFriend); }
  void ClickFriendMsg() { SetShowType(ShowType::FriendsMsg); }
  void ClickAddFriend();

  // Whether other players may add the player. It changes only when the gate says so.
  bool IsCanAdd() const { return isCanAdd_; }
  void SetIsCanAdd(bool canAdd);
  void ClickCanAdd();

  void RequestChangePermission(int permission);
  void RequestMyFriendsList(int friendType);
  void RequestFriendMsgList();
  void SearchFriend();
  void OneKeySendChips();
  void OneKeyRecieveChips();

  // Draws the current tab from the stores.
  void UpdateFriendList();
  void UpdateFriendPermission(const pb::FriendPermissionRes& reply);
  void RecieveMyFriendList(const pb::FriendListRes& reply);
  void RecieveSearchResult(const pb::FriendSearchRes& reply);
  void RecieveFriendMsgList(const pb::FriendMessageRes& reply);
  void AddFriendSuccess(const pb::FriendAddRes& reply);
  void DeleteFriendSuccess(const pb::FriendDeleteRes& reply);
  void SendFreeChipsSuccess(const pb::FriendSendChipsRes& reply);
  void RecieveFriendsChips(const pb::GetFriendsChipsRes& reply);
  void setRedPoint();

  void OnMyFriendItemUpdate(Object& item, int index);
  void OnFriendMsgItemUpdate(Object& item, int index);
  void UpdateItemInfoByID(int friendId);
  // Takes a friend's id, not a row's index, and looks only at the applications in `messages_`.
  void UpdateFriendMsgItemInfoByID(int friendId) { Redraw(messages_, friendId); }

 protected:
  void OnCreate() override;

 private:
  void SetButtonsState();
  void ShowFriends();
  void ShowMessages();
  void ShowCount(Tab& tab, int titleText, int emptyText);
  void ShowFriendsCount();
  // Const, with the tab const as well: drawing a row can change neither `rows` nor the tab that is
  // open.
  void Draw(const Tab& tab, Object& item, int index) const;
  void Redraw(const Tab& tab, int friendId) const;

  Tab friends_, messages_, search_;
  Ref<Sprite> bgTexture_;
  Ref<Object> btnOneKeySend_, btnOneKeyRecieve_;
  Ref<Object> redPoint_;
  Ref<Label> TipsLable_;
  Ref<Sprite> selectedSprite_;
  Ref<InputField> searchInput_;
  Ref<FriendItemUI> searchResultItem_;
  PicturePtr lightButton_, darkButton_;
  ShowType panelType_ = ShowType::MyFriend;
  // True before the gate has said anything, so `IsCanAdd()` alone does not show that a reply has
  // arrived.
  bool isCanAdd_ = true;
};

}  // namespace hall
