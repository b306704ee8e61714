// The login window: guest, WeChat, Facebook and account sign-in, and the form that registers an account with
// the web service. The Lua side opens it when start-up is over, and it goes with the scene.
#pragma once

#include "lobby/signin/login_window.h"

namespace hall {

class Button;
class CountryList;
class Label;
class Toggle;

class AutoUpdate : public LoginWindow {
 public:
  // Null while there is none.
  static AutoUpdate* Ins();
  static void Describe(Type<AutoUpdate>& type);

  // These start and stop the music, and leave the window on screen.
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void LoginByGuest() override;
  void OpenLoginUI();
  // Empties the password field, and turns "remember" off.
  void ForgetPassword();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDestroy() override;

  void LoginByAccount();
  void LoginByWeChat();
  void FaceBookLoginOnClick();
  void OnLoginAccountValueChange();
  void FillRememberedPassword();
  void ShowPanel(const Object* panel);

  void ListenToRegistration();
  void OnRegisterInviteValueChange();
  void Register();
  Routine OnRegisterEvent();
  void VCodeBtnOnClick();
  void refreshIdentifyCode();

  void PlayGoldAudio();

  Ref<Object> panel_login, panel_register, registerPasswordTip;
  Ref<InputField> ipt_password_login;
  Ref<Toggle> rememberBtn;
  Ref<InputField> ipt_account_register, ipt_password_register, Repeat_Password, ipt_phone_register;
  Ref<InputField> ipt_wechat_register, ipt_invite_register, ipt_identifyCode_register;
  Ref<Button> vcodeBtn;
  Ref<Label> vcodeTip, txt_identify, m_VersionLabel;
  Ref<CountryList> countries;
  bool iFristRead = true;  // The account field has not changed yet.
};

}  // namespace hall
