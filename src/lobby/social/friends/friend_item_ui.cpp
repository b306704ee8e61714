/*
 * Fills one row from a friend record and turns its buttons into requests. SetItemInfo stores the
 * record, shows either the player's details or an application's text, and then turns on the
 * buttons that suit the show type. The button handlers read the same stored record, so they act on
 * whichever player the row was last given. Requests leave through PublicProxy, FriendProxy or
 * another window, and the replies do not come back to the row.
 */
#include "lobby/social/friends/friend_item_ui.h"

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/friend_util.h"
#include "lobby/profile/pictures.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/social/friends/friend_proxy.h"
#include "lobby/social/players_text.h"
#include "protocol/lobby/trade.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/avatars/avatar_view.h"
#include "ui/labels/rich_text_content.h"
#include "ui/labels/rich_text_util.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using ShowType = FriendWindow::ShowType;

constexpr int kFollowOfflineText = 2185;
constexpr int kFollowOnlineText = 2186;
constexpr int kGiftText = 2188;
constexpr int kApplicationText = 2229;
constexpr int kFirstStateText = 2801;

PicturePtr Badge(const std::string& path) {
  // An empty path gives a null picture, which replaces the badge of the player the row showed
  // before.
  return path.empty() ? nullptr : SyncLoadManager::Ins().FindImage(kLobbyBundle, path);
}

}  // namespace

void FriendItemUI::Describe(Type<FriendItemUI>& type) {
  using R = FriendItemUI;
  type.Field("friendObj", &R::friendObj_).Field("vipIcon", &R::vipIcon_).Field("userIcon", &R::userIcon_);
  type.Field("achievement", &R::achievement_)
      .Field("nickName", &R::nickName_)
      .Field("chipsSign", &R::chipsSign_);
  type.Field("curState", &R::curState_).Field("txtTipApplay", &R::txtTipApplay_);
  type.Field("buttonsGrid", &R::buttonsGrid_).Field("btnReceiveChips", &R::btnReceiveChips_);
  type.Field("btnFollow", &R::btnFollow_)
      .Field("btnMessage", &R::btnMessage_)
      .Field("btnSendChips", &R::btnSendChips_);
  type.Field("btnAddfriend", &R::btnAddfriend_)
      .Field("btnAgree", &R::btnAgree_)
      .Field("btnUnAgree", &R::btnUnAgree_);
  type.FIELD(R, ItemData)
      .FIELD(R, Index)
      .Computed("UserId", &R::UserId)
      .Computed("PlayerState", &R::PlayerState);
  type.Computed("UserIconName", &R::UserIconName, &R::SetUserIconName)
      .Computed("UserNickName", &R::UserNickName, &R::SetUserNickName);
  type.OFFER(R, GetFriendStateDesc).METHOD(R, SetItemInfo).METHOD(R, Reset).METHOD(R, ShowPlayerInfo);
  type.METHOD(R, AddFriend)
      .METHOD(R, AgreeAddFriend)
      .METHOD(R, UnagreeAddFriend)
      .METHOD(R, SendChipsToFriend);
  type.METHOD(R, RecieveChips).METHOD(R, FollowHandle).METHOD(R, SendMessage);
}

std::string FriendItemUI::GetFriendStateDesc(int state) {
  // The state is added to the first text's number, so state 1 would read text 2802. The test keeps
  // an unknown state from reading an unrelated text.
  return pb::FriendState_IsValid(state) ? LanUtil::getValue(kFirstStateText + state) : "";
}

const pb::FriendItem& FriendItemUI::record() const {
  // Before the first SetItemInfo this is protobuf's shared empty record, so the getters work
  // without a null test of their own. Any FriendInfo given to the row must have its itemInfo set.
  return ItemData ? *ItemData->itemInfo : pb::FriendItem::default_instance();
}

int FriendItemUI::UserId() const { return record().iusrid(); }
std::string FriendItemUI::UserIconName() const { return record().szhead(); }
std::string FriendItemUI::UserNickName() const { return record().sznickname(); }
int FriendItemUI::PlayerState() const { return record().istate(); }

void FriendItemUI::SetUserIconName(const std::string& name) { AvatarView::Of(userIcon_).Show(name); }

void FriendItemUI::SetUserNickName(const std::string& name) {
  // The chips come from the stored record and not from the caller, so ItemData must already be
  // this player's.
  nickName_->setData(RichTextUtil::GetRichTextName(ShortName(name), record().stchips().ilongvalue()));
}

void FriendItemUI::SetItemInfo(FriendInfoPtr data, int index, ShowType type) {
  if (!data) return;
  // Stored before anything is drawn, because UserId, ShowPlayer and ShowButtons all read it
  // through record().
  ItemData = std::move(data);
  Index = index;
  object().SetActive(true);
  friendObj_->SetActive(!ItemData->isApply);
  txtTipApplay_->object().SetActive(ItemData->isApply);
  if (ItemData->isApply) {
    txtTipApplay_->SetLiteral(LanUtil::getValue(kApplicationText, ShortName(UserNickName())));
  } else {
    ShowPlayer();
  }
  // The row may have shown another kind of entry before, so all its buttons go off first and
  // ShowButtons turns on those that apply.
  for (Object* button : buttonsGrid_->object().Children()) button->SetActive(false);
  // The player's own row, which a search can find, gets no buttons.
  if (UserId() != AccountUtil::UserID()) ShowButtons(type);
  // Comes last, when it is settled which buttons are active.
  buttonsGrid_->Reposition();
}

void FriendItemUI::ShowPlayer() {
  const pb::FriendItem& player = record();
  ShowPortrait(*userIcon_, *vipIcon_, player.szhead(), player.iviplevel());
  SetUserNickName(player.sznickname());
  chipsSign_->SetText(BaccaratUtil::FormatNumsWithComma(player.stchips().ilongvalue()));
  curState_->SetText(GetFriendStateDesc(player.istate()));
  achievement_->SetPicture(Badge(FriendDataMgr::GetAchievementTexturePath(player.iachievement())));
}

// Expects ShowPlayer or the application text to be in place already, since the gift case writes
// over the state text that ShowPlayer has set.
void FriendItemUI::ShowButtons(ShowType type) {
  if (type == ShowType::AddFriend) {
    // An iisfriend of 0 shows the button, and 1 hides it for somebody who is a friend already.
    btnAddfriend_->SetActive(record().iisfriend() <= 0);
  } else if (type != ShowType::FriendsMsg) {
    btnFollow_->SetActive(record().iiscanfollow() > 0);
    btnMessage_->SetActive(true);
    // The one way that players reach a transfer to a friend.
    btnSendChips_->SetActive(true);
  } else if (ItemData->isApply) {
    btnAgree_->SetActive(true);
    btnUnAgree_->SetActive(true);
  } else {
    btnReceiveChips_->SetActive(ItemData->ifCanRecieve);
    curState_->SetText(LanUtil::getValue(kGiftText));
  }
}

void FriendItemUI::Reset() {
  // ItemData stays, so UserId still names the last player after a reset. FriendWindow::Redraw
  // therefore looks at rows that are active and skips the others.
  AvatarView::Of(userIcon_).Clear();
  vipIcon_->SetPicture(nullptr);
  object().SetActive(false);
}

void FriendItemUI::ShowPlayerInfo() {
  if (UserId() < 1) return;
  // PlayerInfo is opened without a parameter, so the id has to be in the global before that.
  globals().current_playersID = UserId();
  UIManager::Ins().Show("PlayerInfo");
}

void FriendItemUI::AddFriend() {
  pb::SQAccpetAddFriend request;
  request.set_friendid(UserId());
  PublicProxy::Ins().AddFriendReq(request);
}

// Both answers use one request and differ in its action: 1 accepts and 0 refuses. Nothing is sent
// when no FriendProxy is registered.
void FriendItemUI::Answer(bool accept) {
  pb::FriendAddReq request;
  request.set_iplayerid(AccountUtil::UserID());
  request.set_ifriendid(UserId());
  request.set_action(accept ? 1 : 0);
  if (FriendProxy* const proxy = FriendProxy::instances()) proxy->SendAgreeAddFriend(request);
}

void FriendItemUI::SendChipsToFriend() {
  UIManager::Ins().Show("Sendchips", FriendTradeInfo{UserId(), UserNickName()});
}

void FriendItemUI::RecieveChips() {
  pb::GetFriendsChipsReq request;
  request.set_iplayerid(AccountUtil::UserID());
  request.add_astfriendid(UserId());
  PublicProxy::Ins().SendGetFriendChipsReq(request);
  // ShowMessages hands this index to the list when it next binds it, and puts 0 back.
  FriendUtil::Ins().curRecieveIndex = Index;
}

void FriendItemUI::FollowHandle() {
  if (PlayerState() == pb::OFFLINE) ShowToast(kFollowOfflineText);
  if (PlayerState() == pb::ONLINE) ShowToast(kFollowOnlineText);
}

void FriendItemUI::SendMessage() { UIManager::Ins().Show("SendEmail", ItemData); }

}  // namespace hall
