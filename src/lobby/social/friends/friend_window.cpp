/*
 * Runs a window with three tabs: friends, messages (gifts and applications) and search. Choosing a
 * tab sets panelType_ and requests that tab's list, except that search draws at once from the
 * store. Replies arrive through FriendMediator and go into FriendDataMgr, after which
 * UpdateFriendList draws whichever tab is open. A list tab copies the store into its rows, and the
 * list widget then calls back with indexes into them, so the rows must be filled before the list
 * is bound. The one-key buttons work from those same rows.
 */
#include "lobby/social/friends/friend_window.h"

#include <algorithm>

#include "core/base/offer.h"
#include "engine/base/text.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/friend_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/publish.h"
#include "lobby/data/red_point_util.h"
#include "lobby/data/window_params.h"
#include "lobby/profile/pictures.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/social/friends/friend_item_ui.h"
#include "lobby/social/friends/friend_proxy.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/trade.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/language/lan_util.h"
#include "ui/lists/scroll_wrapper.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

using namespace FriendNoti;

constexpr int kFriendsText = 2130;
constexpr int kEmptySearchText = 2141;
constexpr int kMessagesText = 2176;
constexpr int kVipTooLowText = 2184;
constexpr int kNoFriendsText = 2196;
constexpr int kNoMessagesText = 2197;
constexpr int kNoSuchIdText = 905000;

constexpr int kOneKeyVipLevel = 3;
constexpr float kUnselectedAlpha = 0.6f;

class FriendMediator : public WindowMediator {
 public:
  explicit FriendMediator(FriendWindow& window) : WindowMediator("FriendMediator", window) {
    // Listen is for the handlers that take no argument, and Relay for those that take the reply.
    Listen(MSGID_UPDATE_FRIENDWINDOW, window, &FriendWindow::UpdateFriendList);
    Relay(FRIEND_CHANGEPERMISSION_RES, window, &FriendWindow::UpdateFriendPermission);
    Relay("FRIEND_ADDFRIEND_RES", window, &FriendWindow::AddFriendSuccess);
    Relay("FRIEND_DELETEFRIEND_RES", window, &FriendWindow::DeleteFriendSuccess);
    Relay(FRIEND_MYFRIENDLIST_RES, window, &FriendWindow::RecieveMyFriendList);
    Relay(FRIEND_SEARCHBYID_RES, window, &FriendWindow::RecieveSearchResult);
    Relay(FRIEND_FRIENDMSGLIST_RES, window, &FriendWindow::RecieveFriendMsgList);
    Relay("FRIEND_SENDCHIPS_RES", window, &FriendWindow::SendFreeChipsSuccess);
    Relay("FRIEND_GETFRIENDSCHIPS_RES", window, &FriendWindow::RecieveFriendsChips);
    Listen(HubNoti::taskStateChange, window, &FriendWindow::setRedPoint);
  }
};

FriendDataMgr& store() { return FriendDataMgr::getInstance(); }

template <class Repeated>
auto ListOf(const Repeated& items) {
  // The round brackets matter: they copy the elements between the iterators, where braces would
  // make a vector of the two iterators.
  return std::vector(items.begin(), items.end());
}

std::vector<FriendItemData> SortedRows(const FriendDataMgr::Entries& entries) {
  std::vector<FriendItemData> rows;
  for (const auto& [id, entry] : entries) rows.emplace_back(entry);
  // The map's order is by key and not the one to show. FriendSort has to be a strict ordering,
  // false for two equal entries, as the standard sort requires.
  std::ranges::sort(rows,
                    [](const auto& a, const auto& b) { return FriendDataMgr::FriendSort(*a.data, *b.data); });
  return rows;
}

void AppendApplications(std::vector<FriendItemData>& rows) {
  // Tested before applyList is dereferenced below.
  if (!FriendUtil::HasApplications()) return;
  for (const pb::ApplyUsrData& application : FriendUtil::Ins().applyList->applyusrdata()) {
    if (application.applyusrid() == AccountUtil::UserID()) continue;
    // The row needs no more than an id and a name from an application, so the record's other
    // fields stay at their defaults.
    pb::FriendItem applicant;
    applicant.set_iusrid(application.applyusrid());
    applicant.set_sznickname(application.applyusrname());
    // emplace_back returns the new row, and the flag is set on that. It makes FriendItemUI show
    // the application text with the agree and refuse buttons.
    rows.emplace_back(std::make_shared<FriendInfo>(applicant, true)).data->isApply = true;
  }
}

bool MayUseOneKey() {
  // Level 2 gets the toast and false, level 3 passes.
  const bool may = HallData::Player().iuserviplevel() >= kOneKeyVipLevel;
  if (!may) ShowToast(kVipTooLowText);
  return may;
}

}  // namespace

void FriendWindow::Tab::Describe(Type<Tab>& type) {
  type.FIELD(Tab, bg).FIELD(Tab, label).FIELD(Tab, panel).FIELD(Tab, list);
}

void FriendWindow::Describe(Type<FriendWindow>& type) {
  using W = FriendWindow;
  type.Base<ListeningWindow>();
  type.Field("friends", &W::friends_).Field("messages", &W::messages_).Field("search", &W::search_);
  type.Field("bgTexture", &W::bgTexture_).Field("redPoint", &W::redPoint_).Field("TipsLable", &W::TipsLable_);
  type.Field("btnOneKeySend", &W::btnOneKeySend_).Field("btnOneKeyRecieve", &W::btnOneKeyRecieve_);
  type.Field("selectedSprite", &W::selectedSprite_).Field("searchInput", &W::searchInput_);
  type.Field("searchResultItem", &W::searchResultItem_);
  type.Computed("PanelType", &W::PanelType, &W::SetShowType)
      .Computed("IsCanAdd", &W::IsCanAdd, &W::SetIsCanAdd);
  type.METHOD(W, SetShowType).METHOD(W, ClickMyFriend).METHOD(W, ClickFriendMsg).METHOD(W, ClickAddFriend);
  type.METHOD(W, ClickCanAdd)
      .METHOD(W, SearchFriend)
      .METHOD(W, OneKeySendChips)
      .METHOD(W, OneKeyRecieveChips);
  type.METHOD(W, RequestChangePermission).METHOD(W, RequestMyFriendsList).METHOD(W, RequestFriendMsgList);
  type.METHOD(W, UpdateFriendList).METHOD(W, setRedPoint);
}

void FriendWindow::OnCreate() {
  ShowPicture(*bgTexture_, kConfigImageBundle, "publicres/image/frame_systembox");
  // Both pictures are loaded once here, as SetButtonsState needs them at every change of tab.
  lightButton_ = SyncLoadManager::Ins().LoadImage(kPublicBundle, "but_3yeqian_1");
  darkButton_ = SyncLoadManager::Ins().LoadImage(kPublicBundle, "but_3yeqian_2");
  // The counts join them when the lists arrive.
  friends_.label->SetText(LanUtil::getValue(kFriendsText));
  messages_.label->SetText(LanUtil::getValue(kMessagesText));
}

void FriendWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  // The proxy and the mediator come before the first tab is opened. Without the proxy
  // FriendCommand would drop the list request, and without the mediator nobody would take the
  // reply.
  roles().AddProxy<FriendProxy>();
  roles().AddMediator<FriendMediator>(*this);
  setRedPoint();
  ClickMyFriend();
}

void FriendWindow::SetShowType(ShowType type) {
  panelType_ = type;
  SetButtonsState();
}

void FriendWindow::ClickAddFriend() {
  // Choosing the tab draws the result of an earlier search from the store. The row is hidden after
  // that, so the tab opens without it; the other order would leave the old result showing.
  SetShowType(ShowType::AddFriend);
  searchResultItem_->object().SetActive(false);
}

void FriendWindow::SetButtonsState() {
  // Any type other than FriendsMsg and AddFriend falls to the friends tab.
  const Tab* const chosen = panelType_ == ShowType::FriendsMsg  ? &messages_
                            : panelType_ == ShowType::AddFriend ? &search_
                                                                : &friends_;
  for (const Tab* tab : {&friends_, &messages_, &search_}) {
    tab->bg->SetPicture(tab == chosen ? lightButton_ : darkButton_);
    tab->label->SetAlpha(tab == chosen ? 1 : kUnselectedAlpha);
    tab->panel->SetActive(tab == chosen);
  }
  btnOneKeySend_->SetActive(false);
  btnOneKeyRecieve_->SetActive(false);
  // A list is asked for at each choice of its tab and drawn when the reply comes. Search has no
  // list to ask for, so it is drawn now. Type 0 matters, as RecieveMyFriendList stores only lists
  // whose type is below 1.
  if (chosen == &friends_) RequestMyFriendsList(0);
  if (chosen == &messages_) RequestFriendMsgList();
  if (chosen == &search_) UpdateFriendList();
}

void FriendWindow::SetIsCanAdd(bool canAdd) {
  // Changes only what the window holds and shows. The server hears of a change through
  // RequestChangePermission.
  isCanAdd_ = canAdd;
  selectedSprite_->SetSpriteName(canAdd ? "but_select_2" : "but_select_1");
}

// Asks for the opposite of the present setting. The mark does not move until
// UpdateFriendPermission gets a successful reply, so a refusal needs no undoing.
void FriendWindow::ClickCanAdd() { RequestChangePermission(isCanAdd_ ? pb::CLOSE : pb::OPEN); }

void FriendWindow::RequestChangePermission(int permission) {
  pb::FriendPermissionReq request;
  request.set_iplayerid(AccountUtil::UserID());
  request.set_ipermissionstate(permission);
  facade().SendNotification(FRIEND_CHANGE_PERMISSION, request);
}

void FriendWindow::RequestMyFriendsList(int friendType) {
  pb::FriendListReq request;
  request.set_iplayerid(AccountUtil::UserID());
  request.set_ifriendstype(friendType);
  facade().SendNotification(FRIEND_MYFRIENDLIST_REQ, request);
}

void FriendWindow::RequestFriendMsgList() {
  pb::FriendMessageReq request;
  request.set_iplayerid(AccountUtil::UserID());
  facade().SendNotification(FRIEND_FRIENDMSGLIST_REQ, request);
}

void FriendWindow::SearchFriend() {
  // Hidden before the checks, so that neither bad input nor a failed search leaves the last player
  // found on show.
  searchResultItem_->object().SetActive(false);
  if (searchInput_->text().empty()) return ShowToast(kEmptySearchText);
  const std::optional<int> id = ParseInt(searchInput_->text());
  // Text that does not parse as an int gets its answer here, and no request goes out.
  if (!id) return ShowToast(kNoSuchIdText);
  pb::FriendSearchReq request;
  request.set_isearchid(*id);
  facade().SendNotification(FRIEND_SEARCHBYID_REQ, request);
}

void FriendWindow::OneKeySendChips() {
  // The level is tested first, so a player below it sees the toast whichever tab is open.
  if (!MayUseOneKey() || panelType_ != ShowType::MyFriend) return;
  pb::FriendSendChipsReq request;
  request.set_iplayerid(AccountUtil::UserID());
  for (const FriendItemData& row : friends_.rows) {
    // Only friends who can still be sent chips are added: flags of 1, 0 and 1 in three rows put
    // two ids in the request.
    if (row.data->itemInfo->iiscansendchips() > 0) request.add_astfriendid(row.data->itemInfo->iusrid());
  }
  // With nobody to send to, no request goes out.
  if (!request.astfriendid().empty()) PublicProxy::Ins().SendFreeChipsToFriendReq(request);
}

void FriendWindow::OneKeyRecieveChips() {
  if (!MayUseOneKey()) return;
  pb::GetFriendsChipsReq request;
  request.set_iplayerid(AccountUtil::UserID());
  for (const FriendItemData& row : messages_.rows) {
    if (row.data->ifCanRecieve) request.add_astfriendid(row.data->itemInfo->iusrid());
    // The request grows by at most one id a row, so a test for equality is enough to stop at the
    // limit. Gifts beyond it wait for another press.
    if (request.astfriendid_size() == FriendUtil::MaxRecieveCount) break;
  }
  if (!request.astfriendid().empty()) PublicProxy::Ins().SendGetFriendChipsReq(request);
}

void FriendWindow::UpdateFriendList() {
  // Hidden first, because only ShowCount brings it back. The search tab, which has no count, would
  // otherwise keep another tab's text.
  TipsLable_->object().SetActive(false);
  if (panelType_ == ShowType::MyFriend) ShowFriends();
  if (panelType_ == ShowType::FriendsMsg) ShowMessages();
  // The stored result may be null, and SetItemInfo then leaves the row as it was.
  if (panelType_ == ShowType::AddFriend)
    searchResultItem_->SetItemInfo(store().searchResultInfo, 0, panelType_);
}

void FriendWindow::ShowFriends() {
  // Filled before the list is bound, since OnMyFriendItemUpdate reads the rows by index.
  friends_.rows = SortedRows(store().GetMYFriendDataDic());
  btnOneKeySend_->SetActive(false);
  ShowCount(friends_, kFriendsText, kNoFriendsText);
  // std::exchange takes the index and leaves 0, so a position serves one binding only: after a 4,
  // the next binding gets 0.
  friends_.list->BindDataSource({}, static_cast<int>(friends_.rows.size()),
                                {*this, &FriendWindow::OnMyFriendItemUpdate}, false,
                                std::exchange(FriendUtil::Ins().curSendIndex, 0));
}

void FriendWindow::ShowMessages() {
  messages_.rows = SortedRows(store().GetFriendMsgDataDic());
  // Added after the sort, so applications stand below the gifts, and before ShowCount, so they are
  // counted: 3 gifts and 2 applications give a 5.
  AppendApplications(messages_.rows);
  btnOneKeyRecieve_->SetActive(false);
  ShowCount(messages_, kMessagesText, kNoMessagesText);
  messages_.list->BindDataSource({}, static_cast<int>(messages_.rows.size()),
                                 {*this, &FriendWindow::OnFriendMsgItemUpdate}, false,
                                 std::exchange(FriendUtil::Ins().curRecieveIndex, 0));
}

// Takes its number from the tab's rows, so they must be up to date. The text for an empty list is
// set in any case but shown only when there are no rows.
void FriendWindow::ShowCount(Tab& tab, int titleText, int emptyText) {
  tab.label->SetText(
      fmt::format("{}({}/{})", LanUtil::getValue(titleText), tab.rows.size(), FriendUtil::MaxFriendCount));
  TipsLable_->SetText(LanUtil::getValue(emptyText));
  TipsLable_->object().SetActive(tab.rows.empty());
}

void FriendWindow::UpdateFriendPermission(const pb::FriendPermissionRes& reply) {
  // Any state other than OPEN counts as closed. A failed change leaves the mark alone.
  if (reply.iresultid() == kResultSuccess) SetIsCanAdd(reply.icurpermisstate() == pb::OPEN);
}

void FriendWindow::RecieveMyFriendList(const pb::FriendListRes& reply) {
  // A list of type 1 or above is not stored, though its permission state is still taken and the
  // open tab redrawn.
  if (reply.ifriendstype() < 1) store().MyFriendDataFromSever(ListOf(reply.astfriendlist()));
  SetIsCanAdd(reply.icurpermisstate() == pb::OPEN);
  UpdateFriendList();
  ShowFriendsCount();
}

void FriendWindow::RecieveSearchResult(const pb::FriendSearchRes& reply) {
  if (reply.has_stfrienddata()) store().SearchResultDataFromServer(reply.stfrienddata());
  UpdateFriendList();
}

void FriendWindow::RecieveFriendMsgList(const pb::FriendMessageRes& reply) {
  // Stored whichever tab is open, while UpdateFriendList draws it only if that is the messages
  // tab.
  store().FriendMsgDataFromServer(ListOf(reply.astfriendmsglist()));
  UpdateFriendList();
}

void FriendWindow::AddFriendSuccess(const pb::FriendAddRes& reply) {
  // A reply that names no friend leaves the store as it is, and what follows only draws it again.
  if (reply.has_stfrienddata()) store().AddFriend(reply.stfrienddata());
  UpdateFriendList();
  ShowFriendsCount();
}

void FriendWindow::DeleteFriendSuccess(const pb::FriendDeleteRes& reply) {
  store().DeleteFriend(reply.ifriendid());
  UpdateFriendList();
  ShowFriendsCount();
}

// The friends tab's count follows the store from any tab, as an accepted application adds a friend there.
void FriendWindow::ShowFriendsCount() {
  friends_.label->SetText(fmt::format("{}({}/{})", LanUtil::getValue(kFriendsText),
                                      store().GetMYFriendDataDic().size(), FriendUtil::MaxFriendCount));
}

void FriendWindow::SendFreeChipsSuccess(const pb::FriendSendChipsRes& reply) {
  // The store changes first, and then just the rows of these friends are drawn again, without
  // binding the whole list anew.
  store().UpdateSendState(ListOf(reply.astfriendid()));
  for (const int id : reply.astfriendid()) UpdateItemInfoByID(id);
}

void FriendWindow::RecieveFriendsChips(const pb::GetFriendsChipsRes& reply) {
  store().UpdateRecieveState(ListOf(reply.astfriendid()));
  for (const int id : reply.astfriendid()) UpdateFriendMsgItemInfoByID(id);
  // The total comes from the reply and is not added up from the rows.
  ShowChipReward(reply.ichipscount());
  PublicProxy::Ins().sendShortDataReq();
  // The gifts collected leave the messages, and their count with them.
  RequestFriendMsgList();
}

void FriendWindow::setRedPoint() { redPoint_->SetActive(RedPointUtil::IsHaveFriendPoint()); }

void FriendWindow::OnMyFriendItemUpdate(Object& item, int index) {
  item.SetName(fmt::format("MyFriendItem{}", index));
  Draw(friends_, item, index);
}

void FriendWindow::OnFriendMsgItemUpdate(Object& item, int index) {
  item.SetName(fmt::format("FriendMsgItem{}", index));
  Draw(messages_, item, index);
}

void FriendWindow::UpdateItemInfoByID(int friendId) {
  // With another tab open there is nothing to redraw, as choosing the friends tab asks for its
  // list again.
  if (panelType_ == ShowType::MyFriend) Redraw(friends_, friendId);
}

void FriendWindow::Draw(const Tab& tab, Object& item, int index) const {
  // With 3 rows, indexes 0 to 2 are drawn, and anything else leaves the item untouched.
  if (index < 0 || index >= std::ssize(tab.rows)) return;
  // The tab is told by its address, so callers must pass the member itself and never a copy, which
  // would count as the friends tab.
  const ShowType type = &tab == &messages_ ? ShowType::FriendsMsg : ShowType::MyFriend;
  item.Get<FriendItemUI>().SetItemInfo(tab.rows[index].data, index, type);
}

void FriendWindow::Redraw(const Tab& tab, int friendId) const {
  // Searches the row components under the panel and not tab.rows, so a friend without a row object
  // there is passed over.
  for (FriendItemUI* row : tab.panel->GetComponentsInChildren<FriendItemUI>()) {
    // A row that has been reset keeps its last player's id, so the id alone could match a hidden
    // row, and drawing it would make it visible again. The row's own Index says which entry to
    // draw.
    if (row->object().activeSelf() && row->UserId() == friendId) Draw(tab, row->object(), row->Index);
  }
}

}  // namespace hall
