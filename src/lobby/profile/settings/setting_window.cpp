#include "lobby/profile/settings/setting_window.h"

#include <algorithm>
#include <string_view>

#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/services/game_settings.h"
#include "engine/animation/tween_components.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/publish.h"
#include "lobby/data/red_point_util.h"
#include "lobby/data/return_to_login.h"
#include "lobby/profile/pictures.h"
#include "ui/language/lan_util.h"
#include "ui/language/language_setting.h"
#include "ui/language/localised.h"
#include "ui/sprites/picture_widgets.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr float kAwayY = 700;
constexpr float kRestY = -96;
constexpr int kNoChatText = 915215;
constexpr Vec3 kChangeAccountPlace{0, -140, 0};
constexpr int kReallySignOut = 21030;

constexpr std::string_view kScenesWithoutChat[] = {NotiConst::Game_CatchBird, NotiConst::Game_SeaKing,
                                                   NotiConst::Game_Bncf, NotiConst::Game_CatchFish};

class SettingMediator : public Mediator {
 public:
  static constexpr char NAME[] = "SettingMediator";

  explicit SettingMediator(SettingWindow& window) : Mediator(NAME) {
    Listen("recieveBindRes", window, &SettingWindow::refreshButtonUI);
  }
};

}  // namespace

void SettingWindow::OnCreate() {
  refreshMusicUI();
  refreshSoundUI();
  refreshButtonUI();
  twepos->SetEnabled(false);
}

void SettingWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  ShowThisWindow();
  serviceRedPoint->SetActive(RedPointUtil::IsHaveServicePoint());
  chatRedPoint->SetActive(RedPointUtil::IsHaveChatPoint());
  roles().AddMediator<SettingMediator>(*this);
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_OPEN_EVENT);
}

void SettingWindow::Hide(bool isDestroy, const Action& callBack) {
  BaseWindow::Hide(isDestroy, callBack);
  SetPanel->SetActive(false);
  roles().Clear();
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_CLOSE_EVENT);
}

void SettingWindow::ShowThisWindow() {
  object().SetActive(true);
  Slide(kAwayY, kRestY, nullptr);
}

void SettingWindow::HideThisWindow() {
  if (SetPanel->activeSelf()) return Close();
  Slide(kRestY, kAwayY, [this] { Close(); });
}

void SettingWindow::OnClickOpenSetPanel() {
  Slide(kRestY, kAwayY, nullptr);
  SetPanel->SetActive(true);
}

// The tap that closes the panel is spent on it: the settings come back, rather than going with it and leaving
// the player's next tap to whatever lies under them.
void SettingWindow::OnCloseSetPanel() {
  if (!SetPanel->activeSelf()) return;
  SetPanel->SetActive(false);
  Slide(kAwayY, kRestY, nullptr);
}

void SettingWindow::Slide(float fromY, float toY, Action finished) {
  const float x = twepos->object().localPosition().x;
  twepos->from = {x, fromY, 0};
  twepos->to = {x, toY, 0};
  twepos->SetOnFinished(*this, std::move(finished));
  twepos->Restart();
}

void SettingWindow::refreshButtonUI() {
  btnChangeAccount->SetLocalPosition(kChangeAccountPlace);
  btnChangeAccount->SetActive(true);
  btnBindAccount->SetActive(false);
}

void SettingWindow::SetMusic(bool on) {
  AGameSettings::Instance().SetMusic(on);
  refreshMusicUI();
}

void SettingWindow::SetSound(bool on) {
  AGameSettings::Instance().SetSound(on);
  refreshSoundUI();
}

void SettingWindow::refreshMusicUI() {
  const bool on = AGameSettings::Instance().bMusic();
  ShowPicture(*musicBg, kPublicBundle, on ? "hall-settingBtnBg" : "hall-settingBtnFg");
}

void SettingWindow::refreshSoundUI() {
  ShowPicture(*soundBg, kPublicBundle, AGameSettings::Instance().bSound() ? "btn_sound_on" : "btn_sound_off");
  MarkLanguage(LanUtil::CurrentLanguage());
}

void SettingWindow::MarkLanguage(int language) {
  if (language != GameLanguage::ChineseSimplified && language != GameLanguage::English) return;
  chineseSimplified->SetIsOn(language == GameLanguage::ChineseSimplified);
  english->SetIsOn(language == GameLanguage::English);
}

void SettingWindow::ChooseLanguage(int language) {
  MarkLanguage(language);
  if (language == LanUtil::CurrentLanguage()) return;
  LanguageSetting::Ins().SetLanguageSelect(language);
  Publish(LanguageSetting::kChanged);
}

void SettingWindow::Leave(const char* window) {
  Close();
  UIManager::Ins().Show(window);
}

void SettingWindow::OnChat() {
  if (std::ranges::count(kScenesWithoutChat, globals().CurrentScene) > 0) {
    return ShowToast(kNoChatText);
  }
  Close();
  LuaMgr::LuaShowUI("chatWorld");
}

// The answer comes when this window is gone, so the manager owns it.
void SettingWindow::OnClickQuit() {
  Close();
  AskPlayer(LanUtil::getValue(kReallySignOut), {UIManager::Ins(), [] { ReturnToLogin(); }});
}

void SettingWindow::Describe(Type<SettingWindow>& type) {
  using W = SettingWindow;
  type.Base<BaseWindow>().FIELD(W, twepos).FIELD(W, SetPanel).FIELD(W, btnChangeAccount);
  type.FIELD(W, btnBindAccount).FIELD(W, serviceRedPoint).FIELD(W, chatRedPoint).FIELD(W, musicBg);
  type.FIELD(W, soundBg).FIELD(W, chineseSimplified).FIELD(W, english);
  type.METHOD(W, OnClosethiswindow).METHOD(W, ShowThisWindow).METHOD(W, HideThisWindow);
  type.METHOD(W, OnClickOpenSetPanel).METHOD(W, OnCloseSetPanel).METHOD(W, OnChat).METHOD(W, OnClickQuit);
  type.METHOD(W, refreshButtonUI).METHOD(W, refreshMusicUI).METHOD(W, refreshSoundUI);
  type.Method("RedeemCodeHandle", [](W& self) { self.Close(); });
  type.Method("OnClickNotice", [](W& self) { self.Leave("Notice"); });
  type.Method("OnService", [](W& self) { self.Leave("Service"); });
  type.Method("OnClickBind", [](W&) { Publish("bindHandler"); });
  type.Method("RefreshLanguage", [](W& self) { RefreshLanguage(self.object()); });
  type.Method("OpenCloseMuisc", [](W& self) { self.SetMusic(!AGameSettings::Instance().bMusic()); });
  type.Method("OpenCloseSound", [](W& self) { self.SetSound(!AGameSettings::Instance().bSound()); });
  type.Method("OnClickOpenMusic", [](W& self) { self.SetMusic(true); });
  type.Method("OnClickCloseMusic", [](W& self) { self.SetMusic(false); });
  type.Method("OnClickOpenSound", [](W& self) { self.SetSound(true); });
  type.Method("OnClickCloseSound", [](W& self) { self.SetSound(false); });
  type.Method("EnglishOnClick", [](W& self) { self.ChooseLanguage(GameLanguage::English); });
  type.Method("ChineseSimplifiedOnClick",
              [](W& self) { self.ChooseLanguage(GameLanguage::ChineseSimplified); });
}

}  // namespace hall
