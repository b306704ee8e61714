// The second login window: a phone number with a code, and WeChat, whose authorisation code it exchanges for
// tokens.
#pragma once

#include "lobby/signin/login_window.h"

namespace hall {

class CodeCountdown;

class PhoneAutoUpdate : public LoginWindow {
 public:
  static constexpr char kKey[] = "PhoneAutoUpdate";

  // Null while there is none.
  static PhoneAutoUpdate* Ins();
  static void Describe(Type<PhoneAutoUpdate>& type);

  // Opens the window, which then begins with WeChat.
  static void OpenForWeChat();

 private:
  using Step = void (PhoneAutoUpdate::*)();

  void OnCreate() override;
  void OnStart() override;

  void OnClickGetIdentifyCode();
  void LoginByAccount();

  void LoginByWeChat();
  void WeChatLogin();
  void WeChatCallBack();
  // `again` starts over when the service fails or stays silent.
  void AskForTokens(std::string url, Step again);
  Routine AwaitTokens(std::string url, Step again);
  void Retry(Step again);

  Ref<Sprite> logoBG;
  Ref<InputField> ipt_Code;
  Ref<CodeCountdown> tickObj;
  int failures_ = 0;  // Of token requests, since the player asked for WeChat.
};

}  // namespace hall
