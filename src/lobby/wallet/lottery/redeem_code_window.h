// "RedeemCode": a gift code typed by the player and sent as it stands; the hub answers for the server.
#pragma once

#include "ui/windows/base_window.h"

namespace hall {

class InputField;
class Sprite;

class RedeemCodeWindow : public BaseWindow {
 public:
  static void Describe(Type<RedeemCodeWindow>& type);

  void OnRedeem();
  void OnCancel() { Close(); }

 protected:
  void OnCreate() override;

 private:
  Ref<Sprite> imgBg_;
  Ref<InputField> ipt_RedeemCode_;
};

}  // namespace hall
