// The two popups that attach a phone number or a Facebook account to the signed-in player. The hub shows the
// outcome.
#pragma once

#include <string>

#include "ui/windows/base_window.h"

namespace hall {

class Button;
class Label;

// Its script (BindPhoneForm.lua) owns the entered number and code, and sends the binding.
class BindAccountWindow : public BaseWindow {
 public:
  static void Describe(Type<BindAccountWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

 private:
  Ref<Button> vcodeBtn;
  Ref<Label> label;
};

class BindViewWindow : public BaseWindow {
 public:
  static void Describe(Type<BindViewWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

 private:
  void FaceBookLoginOnClick();
  void sendFackbook(const std::string& id);
};

}  // namespace hall
