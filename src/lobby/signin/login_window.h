// What the two login windows share: each ends whatever session was running when it starts, and hands a new
// sign-in to `Login`.
#pragma once

#include "ui/effects/ui_fx.h"
#include "ui/windows/base_window.h"

namespace hall {

class InputField;
class Sprite;

class LoginWindow : public BaseWindow {
 public:
  static void Describe(Type<LoginWindow>& type);

  virtual void LoginByGuest();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // Signs in with the stored login type.
  void enterGame();
  void OnIpChange();

  Ref<Sprite> loadBG;
  Ref<InputField> ipt_account_login;

 private:
  void OpenFindUI();
  void StopPendingWork();

  Ref<InputField> Ipt_ip;  // The servers' address on a local network.
  HeldEffect bgFX;
};

}  // namespace hall
