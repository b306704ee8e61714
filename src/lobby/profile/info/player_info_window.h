// The window "PlayerInfo": one player's profile, the signed-in player's or another's, whose id the opener has
// put in `GlobalVariable::current_playersID`. For the signed-in player it also edits the profile and holds
// the account's security; for everybody it lists the achievements.
#pragma once

#include <memory>

#include "lobby/social/listening_window.h"
#include "ui/effects/ui_fx.h"

namespace hall {

namespace pb {
// This header needs no complete message type, because it takes messages by reference or holds one
// in a `shared_ptr`. A source file that reads their fields has to include the generated protobuf
// header itself.
class AchievementDataRes;
class AchievementItem;
class PlayerInfoModifyS2C;
class PlayerInfoS2C;
class SAChangeNamePrice;
class BJL_RoomCheckRes;
class BuyHeadWithChipsRes;
class CGameShortDataRes;
class CGameUserLobbyData;
class ChangeAchievementRes;
}  // namespace pb

class AchievementInfoPanel;
class BuyHeadPanel;
class InfoSetting;
class InteractionMoji;
class MyUIInput;
class Label;
class Sprite;
class TabFight;
class TabInfo;

class PlayerInfoWindow : public ListeningWindow {
 public:
  static constexpr char kKey[] = "PlayerInfo";

  // The zero value is not the tab that a new window starts with; `showType` sets that one
  // explicitly.
  enum class ItemType { Achievement = 0, FightInfo = 1 };

  static void Describe(Type<PlayerInfoWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;
  void Dispose() override;
  void OnLanguageChanged() override;

  ItemType ShowType() const { return showType; }
  void SetShowType(ItemType type);

  // What the mediator hands over.
  void setUserData(const pb::CGameUserLobbyData& data);
  void ShowBuyWindow(const std::string& headId);
  void BuyHeadWithChips(const std::string& headId);
  // The reply comes as a `Value`, where `UpdateUserShortData` takes a typed message, so its
  // content has to be got out and checked before use. `ChangeAchievement` is in the same position.
  void RecieveBuyHeadReturn(const Value& reply);
  void UpdateUserShortData(const pb::CGameShortDataRes& data);
  void SetAiData(const pb::BJL_RoomCheckRes& reply);
  void setAchievementData(const pb::AchievementDataRes& reply);
  void ChangeAchievement(const Value& reply);
  void AddFriendSuccess();
  void DeleteFriendSuccess();
  void ShowAchievementPop(const pb::AchievementItem& item);
  void ShowNamePrice(const pb::SAChangeNamePrice& reply);
  void ShowPlayerInfo(const pb::PlayerInfoS2C& reply);
  void ShowPlayerModifyInfo(const pb::PlayerInfoModifyS2C& reply);

  int ShownId() const;
  bool ShowsOwnProfile() const;
  // This accessor and the next two dereference their `Ref` without a check, so call them only once
  // the window's parts are bound.
  TabFight& fight() const { return *tabFight; }
  InfoSetting& edit() const { return *editPanel; }
  AchievementInfoPanel& achievements() const { return *achievementInfoPanel; }

 private:
  void OnCreate() override;
  Routine FirstFrame();
  void LoadProfile(int playerId);
  void SetFriendButton(int isMyFriend);

  void editHandle();
  void addFriendHandle();
  void tradeHandle();
  void showImageHandler();
  void hideImageHandler();
  void ShowAchievementInfo();
  void ShowFightInfo();
  void ShowTitleInfo();
  void HideTitleInfo();
  void changeSignHandle();
  void CopyIDHandler();

  Ref<InteractionMoji> emoji;
  Ref<Object> showPanel;
  Ref<InfoSetting> editPanel;
  Ref<BuyHeadPanel> buyheadPanel;
  Ref<Sprite> playerinfoBG;
  HeldEffect bgFx;
  Ref<TabInfo> tabInfo;
  Ref<TabFight> tabFight;
  // Empty in a new window, so test it before reading. A `shared_ptr` can hold a type that is only
  // declared here, since it takes its deleter where the object is made; a `unique_ptr` would need
  // the full message wherever this window is destroyed.
  std::shared_ptr<pb::CGameUserLobbyData> userData;
  Ref<AchievementInfoPanel> achievementInfoPanel;
  Ref<Object> editBtn;
  // Held as a `Sprite` rather than a bare `Object`, so that code can change its picture and still
  // reach its object through `object()`.
  Ref<Sprite> addBtn;
  Ref<Object> tradeBtn;
  Ref<Object> headGo, imageShow, imageClose;
  Ref<Sprite> HeadImage;
  Ref<Sprite> achievementBg, fightInfoBg;
  Ref<Object> btnAchievement, btnFightInfo;
  Ref<Object> btnTitle, btnCloseTitle, titleIllustrate;
  Ref<Label> illustrate;
  Ref<MyUIInput> ipt_Sign;
  Ref<Object> changeSignBtn;
  Ref<Label> userID;
  Ref<Object> btnCopyID;
  // Stated because a zeroed value would mean `Achievement`. `ShowType` reports this tab until
  // something changes it.
  ItemType showType = ItemType::FightInfo;
};

}  // namespace hall
