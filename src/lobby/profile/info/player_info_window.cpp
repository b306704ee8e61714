/*
 * Drives the profile window for the player whose id stands in the globals, be it the user or
 * someone else. Show adds the proxy and the mediator, and one frame later FirstFrame loads the
 * profile and chooses the tab. Records come back as notifications, which the mediator turns into
 * calls of setUserData, SetAiData or UpdateUserShortData; these update userData and redraw the
 * panels. Taps go the other way, as requests. Incoming records are compared with ShownId before
 * use, and handlers that need userData do nothing while it is empty.
 */
#include "lobby/profile/info/player_info_window.h"

#include <algorithm>

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "engine/input/pointer_listener.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/achievement_data_mgr.h"
#include "lobby/data/friend_data_mgr.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/publish.h"
#include "lobby/data/window_params.h"
#include "lobby/profile/heads/buy_head_panel.h"
#include "lobby/profile/info/info_setting.h"
#include "lobby/profile/info/player_info_proxy.h"
#include "lobby/profile/info/player_util.h"
#include "lobby/profile/info/tab_info.h"
#include "lobby/profile/pictures.h"
#include "lobby/profile/rewards/achievement_info_panel.h"
#include "lobby/profile/security/tab_fight.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/social/chat/interaction_moji.h"
#include "protocol/lobby/friend.pb.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/profile.pb.h"
#include "protocol/lobby/task.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/player_rows.pb.h"
#include "resources/tables/resource_rows.pb.h"
#include "resources/tables/table_manager.h"
#include "ui/avatars/avatar_view.h"
#include "ui/avatars/save_image_to_local.h"
#include "ui/controls/my_ui_input.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace PlayerInfoNoti;

// Ids above this belong to robots, whose record is asked for through the room check instead of the
// lobby: 1,000,001 is a robot, 1,000,000 still an ordinary player.
constexpr int kRobotsAbove = 1'000'000;
constexpr int kTitleExplanationRow = 10004;
constexpr int kBackgroundEffect = 1026;
constexpr Vec3 kBackgroundEffectAt{0, 11, 0};
constexpr int kSignPlaceholderText = 5009;
constexpr int kDeleteFriendText = 2133;
constexpr int kTooPoorText = 21016;
constexpr int kBoughtText = 21017;
// These two names are also the state of the friend button: addFriendHandle reads the sprite back
// to decide between adding and deleting. Setting any other sprite makes the button do nothing.
constexpr char kAddFriendSprite[] = "but_addfriend";
constexpr char kDeleteFriendSprite[] = "but_delete";
constexpr int kCopiedText = 915211;
// The scenes whose seats can be pelted with emotes.
constexpr std::string_view kEmoteScenes[] = {"Game_Baccarat", "Game_BlackJack", "Game_NiuNiu", "Game_HHDZ"};

// Turns notifications into calls on the window, so that the proxy, the avatar cells and the panels
// need not know it.
class PlayerInfoMediator : public WindowMediator {
 public:
  explicit PlayerInfoMediator(PlayerInfoWindow& window) : WindowMediator("PlayerInfoMediator", window) {
    using W = PlayerInfoWindow;
    Relay(HubNoti::userbasedate_res, window, &W::setUserData);
    Listen("FRIEND_CLOSE_EDITPANEL", window, [&window] { window.edit().RestPosition(); });
    Listen("FRIEND_SHOW_BUYHEADWINDOW", window,
           [&window](const Value& id) { window.ShowBuyWindow(Text(id)); });
    Listen("FRIEND_TOBUY_HEAD", window, [&window](const Value& id) { window.BuyHeadWithChips(Text(id)); });
    // Bound to a method that takes the raw body, as is the title change below, because a refusal
    // comes without one and the method has to tell the two apart.
    Listen(FRIEND_RECIEVE_BUYHEAD, window, &W::RecieveBuyHeadReturn);
    Relay(HubNoti::USER_NEWSHORTDATA_RES, window, &W::UpdateUserShortData);
    Relay(BJL_AIDATA_RES, window, &W::SetAiData);
    Relay(userAchievementData_res, window, &W::setAchievementData);
    Relay(AchievementNoti::MSGID_ACHIEVEMENT_POPWINDOW, window, &W::ShowAchievementPop);
    Listen(MSGID_CHANGEACHIEVEMENT_RES, window, &W::ChangeAchievement);
    Listen("FRIEND_ADDFRIEND_RES", window, &W::AddFriendSuccess);
    Listen("FRIEND_DELETEFRIEND_RES", window, &W::DeleteFriendSuccess);
    Relay(MSGID_CHANGENAMEPRICE_RES, window, &W::ShowNamePrice);
    Relay("GET_PLAYER_INFO", window, &W::ShowPlayerInfo);
    Relay("GET_PLAYER_MODIFY_INFO", window, &W::ShowPlayerModifyInfo);
    Listen(MODITY_PLAYER_PW_SUCCESS, window, [&window] { window.fight().updatePlayerPW(); });
    Listen("UPDATE_MY_PROPERTY", window, [&window] { window.fight().UpdateMyBag(); });
  }

 private:
  // Takes an avatar id from either form of text a body can hold; a body with neither gives an
  // empty string.
  static std::string Text(const Value& body) {
    return body.IsText() ? body.AsText() : body.Or<std::string>({});
  }
};

bool IsOwn(int playerId) { return playerId == AccountUtil::UserID(); }

}  // namespace

void PlayerInfoWindow::OnCreate() {
  tradeBtn->SetActive(false);
  OnTap(*this, editBtn, [this] { editHandle(); });
  OnTap(*this, addBtn->object(), [this] { addFriendHandle(); });
  OnTap(*this, tradeBtn, [this] { tradeHandle(); });
  OnTap(*this, imageShow, [this] { showImageHandler(); });
  OnTap(*this, imageClose, [this] { hideImageHandler(); });
  OnTap(*this, btnAchievement, [this] { ShowAchievementInfo(); });
  OnTap(*this, btnFightInfo, [this] { ShowFightInfo(); });
  OnTap(*this, btnTitle, [this] { ShowTitleInfo(); });
  OnTap(*this, btnCloseTitle, [this] { HideTitleInfo(); });
  OnTap(*this, changeSignBtn, [this] { changeSignHandle(); });
  OnTap(*this, btnCopyID, [this] { CopyIDHandler(); });
  ShowPicture(*achievementBg, kLobbyBundle, "playerinfo/touxianchengjiu2");
  ShowPicture(*fightInfoBg, kLobbyBundle, "playerinfo/gerenxinxi");
  HideTitleInfo();
  userID->SetText(std::to_string(AccountUtil::UserID()));
  // Fills the texts that depend on the language, through the same path as a later change of
  // language.
  OnLanguageChanged();
}

void PlayerInfoWindow::OnLanguageChanged() {
  if (const auto* row = tables().playExplanation.FindRecord(kTitleExplanationRow)) {
    illustrate->SetText(LanUtil::IsChinese() ? row->szdesc() : row->szenglish());
  }
  ipt_Sign->setStartValue(LanUtil::getValue(kSignPlaceholderText));
  // A hidden tab can be skipped, because SetShowType refreshes it when it is chosen.
  if (tabFight->object().activeInHierarchy()) tabFight->refreshUI();
}

void PlayerInfoWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  // The callback is kept from the base class and run below instead, before this window has added
  // its proxy and mediator.
  BaseWindow::Show(key, openParam, nullptr);
  if (callBack) Guarded("after the profile opened", callBack);
  // Both must be in place before FirstFrame asks for anything: the command drops requests while no
  // proxy is registered, and the replies reach the window only through the mediator.
  roles().AddProxy<PlayerInfoProxy>();
  roles().AddMediator<PlayerInfoMediator>(*this);
  showPanel->SetActive(true);
  // A window shown again may have been closed with these panels open, so each opening starts
  // without them.
  editPanel->object().SetActive(false);
  buyheadPanel->object().SetActive(false);
  // Stops a FirstFrame still waiting from an earlier Show, so that the profile is not loaded
  // twice.
  StopAllRoutines();
  StartRoutine(FirstFrame());
}

Routine PlayerInfoWindow::FirstFrame() {
  co_await NextFrame();
  headGo->SetActive(false);
  LoadProfile(ShownId());
  // The background may fail to load; then the old picture stays and the effect is not played.
  if (auto picture =
          SyncLoadManager::Ins().LoadImage(kConfigImageBundle, "image/gamehall/hall_playeinfoBg")) {
    playerinfoBG->SetPicture(std::move(picture));
    if (Object* effect = bgFx.Play(kBackgroundEffect, playerinfoBG->object())) {
      effect->SetLocalPosition(kBackgroundEffectAt);
    }
  }
  // The fight tab is only for the user's own profile, so another player's opens on the
  // achievements. Set even if the tab is unchanged, because this call also refreshes its contents.
  SetShowType(ShowsOwnProfile() ? ItemType::FightInfo : ItemType::Achievement);
}

void PlayerInfoWindow::Hide(bool isDestroy, const Action& callBack) {
  bgFx.Cancel();
  ListeningWindow::Hide(isDestroy, callBack);
  // The record handed over by the opener serves one showing; after this, the next one asks the
  // server unless it is handed a record again.
  globals().current_playerLobbyData.reset();
}

void PlayerInfoWindow::Dispose() {
  // Hide leaves the record in place; it is let go only here.
  userData.reset();
  BaseWindow::Dispose();
}

// Read from the globals at each call and never stored, so a late answer is compared with the
// player shown now and not with the one it was asked for.
int PlayerInfoWindow::ShownId() const { return globals().current_playersID; }

bool PlayerInfoWindow::ShowsOwnProfile() const { return IsOwn(ShownId()); }

// Prepares the buttons for the kind of player and gets the record. It begins with the look of a
// stranger's profile, which the robot branch keeps, and then adjusts it for the user's own.
void PlayerInfoWindow::LoadProfile(int playerId) {
  editBtn->SetActive(false);
  addBtn->object().SetActive(true);
  if (playerId > kRobotsAbove) {
    pb::BJL_RoomCheckReq request;
    request.set_iroomid(globals().current_romIndex);
    facade().SendNotification(BJL_AIDATA_REQ, request);
    // A robot's data comes back through SetAiData, so the lobby request below must not be sent.
    return;
  }
  const bool own = IsOwn(playerId);
  if (own) {
    addBtn->object().SetActive(false);
    tradeBtn->SetActive(false);
    editBtn->SetActive(true);
  }
  ipt_Sign->object().SetActive(own);
  changeSignBtn->SetActive(own);

  const bool emoteScene = std::ranges::count(kEmoteScenes, globals().CurrentScene) > 0;
  // Emotes need both a scene with seats to aim at and another player as the target.
  emoji->object().SetActive(emoteScene && !own);
  emoji->setUserID(playerId);

  const auto& handed = globals().current_playerLobbyData;
  // A record from the opener spares the request, but only if it is for this player; the globals
  // may still hold another one's.
  if (handed && handed->iuserid() == playerId) return setUserData(*handed);
  PublicProxy::Ins().sendGetBaseData(playerId);
}

// Finds the shown player among those of the room and copies the seat's data into a lobby record,
// so that the info tab draws robots and people with the same code.
void PlayerInfoWindow::SetAiData(const pb::BJL_RoomCheckRes& reply) {
  for (const pb::PlayItem& player : reply.astplayers()) {
    // The reply covers the whole room; if the player is not in it, nothing changes.
    if (player.iplayerid() != ShownId()) continue;
    auto data = std::make_shared<pb::CGameUserLobbyData>();
    data->set_iuserid(player.iplayerid());
    data->set_iuserexp(player.iexp());
    data->set_iusergrade(player.ilevel());
    data->set_szuserhead(player.szuserhead());
    data->set_szusername(player.sznickname());
    *data->mutable_stuserchips() = player.stchips();
    data->set_iuserlottery(player.ilottery());
    *data->mutable_stuserdiamond() = player.idiamond();
    data->set_iisconsume(0);
    userData = data;
    tabInfo->refreshUI(*userData);
    // A robot is never a friend: 0 selects the sprite for adding.
    SetFriendButton(0);
    tradeBtn->SetActive(false);
  }
}

void PlayerInfoWindow::setUserData(const pb::CGameUserLobbyData& data) {
  // Other windows ask for other players' records too, and every answer comes here.
  if (data.iuserid() != ShownId()) return;
  userData = std::make_shared<pb::CGameUserLobbyData>(data);
  // An empty signature is not written, which leaves the placeholder in the field.
  if (!data.stsign().empty()) ipt_Sign->SetValue(data.stsign());
  tabInfo->refreshUI(*userData);
  SetFriendButton(data.iismyfriend());
  if (IsOwn(data.iuserid())) {
    if (auto* button = imageShow->GetComponent<Button>()) button->SetInteractable(false);
  }
  // A closed edit panel needs nothing now, since editHandle fills it on opening.
  if (editPanel->object().activeSelf()) editPanel->setData(*userData);
}

// Merges the short data into the record at hand instead of replacing it: experience, grade and
// other values that it does not bring stay as loaded.
void PlayerInfoWindow::UpdateUserShortData(const pb::CGameShortDataRes& data) {
  // Done before the check of the id, so the fight tab is redrawn for any short data, even before a
  // record has arrived.
  fight().refreshUI();
  // Without a loaded record there is nothing to merge into.
  if (!userData || data.iuserid() != ShownId()) return;
  userData->set_szusername(data.szusername());
  userData->set_szuserhead(data.szuserhead());
  *userData->mutable_stuserchips() = data.stuserchips();
  userData->set_iuserachievementid(data.iachievementid());
  userData->set_iuserlottery(data.iuserlottery());
  *userData->mutable_stuserdiamond() = data.stuserdiamond();
  userData->set_stsign(data.stsign());
  tabInfo->refreshUI(*userData);
  editPanel->setData(*userData);
}

void PlayerInfoWindow::SetFriendButton(int isMyFriend) {
  // Anything below 1 counts as no friend: 0 shows the sprite for adding, 1 the one for deleting.
  addBtn->SetSpriteName(isMyFriend < 1 ? kAddFriendSprite : kDeleteFriendSprite);
}

// Marks the chosen tab, shows its panel and gets its contents. The fight tab refreshes itself at
// once; the achievements are asked for and drawn when setAchievementData receives them.
void PlayerInfoWindow::SetShowType(ItemType type) {
  showType = type;
  // Both tabs get their unselected picture first, then the chosen one is overwritten, so no
  // earlier selection can remain.
  ShowPicture(*achievementBg, kLobbyBundle, "playerinfo/touxianchengjiu2");
  ShowPicture(*fightInfoBg, kLobbyBundle, "playerinfo/gerenxinxi-2");
  const bool fighting = type == ItemType::FightInfo;
  ShowPicture(fighting ? *fightInfoBg : *achievementBg, kLobbyBundle,
              fighting ? "playerinfo/gerenxinxi" : "playerinfo/touxianchengjiu");
  tabFight->object().SetActive(fighting);
  achievementInfoPanel->object().SetActive(!fighting);
  if (fighting) return tabFight->refreshUI();
  pb::AchievementDataReq request;
  request.set_iuserid(ShownId());
  facade().SendNotification(userAchievementData_req, request);
}

void PlayerInfoWindow::setAchievementData(const pb::AchievementDataRes& reply) {
  // The list goes into the shared manager before the panel is told to update, because that call
  // does not pass the list along.
  AchievementDataMgr::getInstance().SetRecordtList(
      std::vector(reply.astachievementlist().begin(), reply.astachievementlist().end()));
  achievementInfoPanel->UpdateAchievementInfo();
}

void PlayerInfoWindow::ChangeAchievement(const Value& body) {
  // A refusal has been shown, and the title stays as it was.
  const auto* reply = body.Get<pb::ChangeAchievementRes>();
  // Returning here also leaves the pop-up open, so the player can pick another title; only an
  // accepted change closes it.
  if (!reply) return;
  tabInfo->ShowAchievement(reply->iachievementid());
  achievementInfoPanel->HideAchievementPopWindow();
}

void PlayerInfoWindow::ShowAchievementPop(const pb::AchievementItem& item) {
  achievementInfoPanel->ShowAchievementPopWindow(item);
}

void PlayerInfoWindow::ShowNamePrice(const pb::SAChangeNamePrice& reply) {
  editPanel->ShowChangenameBox(reply);
}

void PlayerInfoWindow::ShowPlayerInfo(const pb::PlayerInfoS2C& reply) { tabFight->ShowPlayerInfo(reply); }

void PlayerInfoWindow::ShowPlayerModifyInfo(const pb::PlayerInfoModifyS2C& reply) {
  tabFight->ShowPlayerModifyInfo(reply);
}

// Only the sprite changes, and as addFriendHandle goes by the sprite, the next tap offers the
// opposite action. The friend flag inside userData keeps its loaded value.
void PlayerInfoWindow::AddFriendSuccess() { addBtn->SetSpriteName(kDeleteFriendSprite); }

void PlayerInfoWindow::DeleteFriendSuccess() { addBtn->SetSpriteName(kAddFriendSprite); }

void PlayerInfoWindow::editHandle() {
  editPanel->object().SetActive(true);
  editPanel->PlayTweenPos();
  // If the record is still on its way, setUserData fills the panel later, because it finds it
  // active by then.
  if (userData) editPanel->setData(*userData);
}

void PlayerInfoWindow::addFriendHandle() {
  // Adding is sent at once, while deleting has to be confirmed first.
  if (addBtn->spriteName() == kAddFriendSprite) {
    pb::SQAccpetAddFriend request;
    request.set_friendid(ShownId());
    return PublicProxy::Ins().AddFriendReq(request);
  }
  if (addBtn->spriteName() != kDeleteFriendSprite) return;
  // Taken now and captured by value, so the confirmation deletes the player whom the question was
  // about, even if the shown id has changed meanwhile.
  const int friendId = ShownId();
  UIManager::Ins().ShowPopUp(LanUtil::getValue(CommonText::kTitle), LanUtil::getValue(kDeleteFriendText),
                             LanUtil::getValue(CommonText::kConfirm), LanUtil::getValue(CommonText::kCancel),
                             {*this, [friendId] {
                                pb::FriendDeleteReq request;
                                request.set_iplayerid(AccountUtil::UserID());
                                request.set_ifriendid(friendId);
                                PublicProxy::Ins().DeleteFriendReq(request);
                              }});
}

void PlayerInfoWindow::tradeHandle() {
  // The record is needed for the friend's name, so a tap before it has arrived does nothing.
  if (RefusesGuest() || !userData) return;
  FriendTradeInfo trade;
  trade.friendID = ShownId();
  trade.friendName = userData->szusername();
  UIManager::Ins().Show("Sendchips", trade);
}

void PlayerInfoWindow::showImageHandler() {
  if (!ShowsOwnProfile() || !userData) return;
  // The overlay opens at once and the picture follows when it is loaded; if loading fails, the
  // image keeps what it had.
  headGo->SetActive(true);
  SaveImageToLocal::Ins().LoadHeadImage(userData->szuserhead(),
                                        {*this, [this](PicturePtr picture) {
                                           if (!picture) return;
                                           float width = picture->size.x, height = picture->size.y;
                                           const float screenHeight = The<Screen>().SizeInUnits().y;
                                           // Shrinks a picture that is too tall and keeps its
                                           // proportions: 1000 x 2000 on a screen 1000 high
                                           // becomes 500 x 1000. The width has to be scaled first,
                                           // while height still holds the old value. Width alone
                                           // never causes shrinking.
                                           if (height >= screenHeight) {
                                             width *= screenHeight / height;
                                             height = screenHeight;
                                           }
                                           HeadImage->SetSize({width, height});
                                           HeadImage->SetPicture(std::move(picture));
                                         }});
}

void PlayerInfoWindow::hideImageHandler() { headGo->SetActive(false); }

void PlayerInfoWindow::ShowAchievementInfo() {
  // A tap on the tab already shown is ignored, which saves asking for the achievements again.
  if (showType != ItemType::Achievement) SetShowType(ItemType::Achievement);
}

void PlayerInfoWindow::ShowFightInfo() {
  // For another player's profile the tap does nothing, in line with the tab chosen in FirstFrame.
  if (showType != ItemType::FightInfo && ShowsOwnProfile()) SetShowType(ItemType::FightInfo);
}

void PlayerInfoWindow::ShowTitleInfo() {
  if (titleIllustrate) titleIllustrate->SetActive(true);
}

void PlayerInfoWindow::HideTitleInfo() {
  if (titleIllustrate) titleIllustrate->SetActive(false);
}

void PlayerInfoWindow::changeSignHandle() {
  if (RefusesGuest()) return;
  const std::string& sign = ipt_Sign->value();
  // The input can hold the placeholder as its value, so that text counts as nothing typed and is
  // not sent as a signature.
  if (sign.empty() || sign == LanUtil::getValue(kSignPlaceholderText)) return;
  pb::ModifyUserDataReq request;
  request.set_szsign(sign);
  request.set_iuserid(AccountUtil::UserID());
  // Goes the same way as a rename: the proxy counts it, shows the outcome and asks for fresh short
  // data, which brings the signature back to this window.
  facade().SendNotification(modifyUserData_req, request);
}

void PlayerInfoWindow::CopyIDHandler() {
  The<Device>().SetClipboard(std::to_string(AccountUtil::UserID()));
  UIManager::Ins().ShowAlert(LanUtil::getValue(kCopiedText));
}

// Reached when an avatar that is not owned is offered for sale; the panel is switched on before
// its tween starts and its contents are set.
void PlayerInfoWindow::ShowBuyWindow(const std::string& headId) {
  buyheadPanel->object().SetActive(true);
  buyheadPanel->PlayTwnScale();
  buyheadPanel->SetBuyHeadInfo(headId);
}

// Checks the price against the chips at hand before asking the server, whose result code still
// decides.
void PlayerInfoWindow::BuyHeadWithChips(const std::string& headId) {
  const rows::PlayerHead* row = SaveImageToLocal::Ins().GetHeadInfo(headId);
  // An id without a table row, such as the empty one from a body without text, ends here.
  if (!row || !userData) return;
  // Having exactly the price is enough: 500 chips buy an avatar for 500, 499 bring the alert.
  if (userData->stuserchips().ilongvalue() < row->iprice()) {
    return UIManager::Ins().ShowAlert(LanUtil::getValue(kTooPoorText));
  }
  pb::BuyHeadWithChipsReq request;
  request.set_iuserid(userData->iuserid());
  request.set_szuserhead(std::to_string(row->iid()));
  facade().SendNotification(FRIEND_REQUSET_BUYHEAD, request);
}

void PlayerInfoWindow::RecieveBuyHeadReturn(const Value& body) {
  // A refused purchase has shown its code; the panel stays, for another try.
  const auto* reply = body.Get<pb::BuyHeadWithChipsRes>();
  if (!reply) return;
  UIManager::Ins().ShowAlert(LanUtil::getValue(kBoughtText));
  buyheadPanel->object().SetActive(false);
  // Buying does not put the avatar on, so a second request makes it the worn one. Its answer goes
  // through returnModifyData, which asks for the short data that redraws the profile.
  pb::ModifyUserDataReq request;
  request.set_szuserhead(reply->szuserhead());
  request.set_iuserid(reply->iuserid());
  facade().SendNotification(modifyUserData_req, request);
}

void PlayerInfoWindow::Describe(Type<PlayerInfoWindow>& type) {
  using W = PlayerInfoWindow;
  type.Base<ListeningWindow>().FIELD(W, emoji).FIELD(W, showPanel).FIELD(W, editPanel).FIELD(W, buyheadPanel);
  type.FIELD(W, playerinfoBG).FIELD(W, tabInfo).FIELD(W, tabFight).FIELD(W, achievementInfoPanel);
  type.FIELD(W, editBtn).FIELD(W, addBtn).FIELD(W, tradeBtn).FIELD(W, headGo).FIELD(W, imageShow);
  type.FIELD(W, imageClose).FIELD(W, HeadImage).FIELD(W, achievementBg).FIELD(W, fightInfoBg);
  type.FIELD(W, btnAchievement).FIELD(W, btnFightInfo).FIELD(W, btnTitle).FIELD(W, btnCloseTitle);
  type.FIELD(W, titleIllustrate).FIELD(W, illustrate).FIELD(W, ipt_Sign).FIELD(W, changeSignBtn);
  type.FIELD(W, userID).FIELD(W, btnCopyID);
  // Assigning this from a script runs SetShowType, so it switches the panels and may send the
  // achievement request.
  type.Computed("ShowType", &W::ShowType, &W::SetShowType);
  // Given without a setter: scripts can read the record but not put another in its place.
  type.Computed("userData", [](W& window) { return window.userData; });
  type.METHOD(W, ShowBuyWindow).METHOD(W, BuyHeadWithChips).METHOD(W, AddFriendSuccess);
  type.METHOD(W, DeleteFriendSuccess).METHOD(W, ShownId);
  // From here on the names differ from the C++ methods, and several do the same work as the
  // mediator's notifications; a change to one of those window methods therefore reaches both
  // callers.
  type.Method("CloseEditPanel", [](W& window) { window.edit().RestPosition(); });
  type.Method("PopCurAchievementInfoWindow", &W::ShowAchievementPop);
  type.Method("setChangenameSpriceRes", &W::ShowNamePrice);
  type.Method("setPlayerInfoRes", &W::ShowPlayerInfo)
      .Method("setPlayerModifyInfoRes", &W::ShowPlayerModifyInfo);
  type.Method("updatePlayerPW", [](W& window) { window.fight().updatePlayerPW(); });
  type.Method("UpdateMyProperty", [](W& window) { window.fight().UpdateMyBag(); });
  type.Method("Onsubmit", [](W&, Object& target) { Log::Debug("{}>>>>>>>>>>>>", target.name()); });
}

}  // namespace hall
