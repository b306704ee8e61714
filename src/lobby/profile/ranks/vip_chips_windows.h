// The two windows that offer a VIP player the chips the server holds for him: "VipGiveChips", the VIP
// gift, opened with the chips offered, and "VipExtraChips", the extra reward. The lobby hub sends the claims
// and closes them.
#pragma once

#include "ui/windows/base_window.h"

namespace hall {

class Label;
class Sprite;

// What the two share: the player's avatar with the VIP badge, the background and the collect button.
class VipChipsWindow : public BaseWindow {
 public:
  static void Describe(Type<VipChipsWindow>& type);

  void Hide(bool isDestroy, const Action& callBack) override;

 protected:
  void OnCreate() override;
  void ShowPlayer();
  virtual void Collect() = 0;

  Ref<Sprite> VipImage, headImage, bg;
  Ref<Object> getBtn;
};

class VipGiveChipsWindow : public VipChipsWindow {
 public:
  static void Describe(Type<VipGiveChipsWindow>& type);

  // With the chips offered, an int.
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;
  void showContent();
  void rightHandler();

 private:
  void Collect() override { rightHandler(); }

  Ref<Label> connect;
  int giveChips = 0;
};

class VipExtraChipsWindow : public VipChipsWindow {
 public:
  static void Describe(Type<VipExtraChipsWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void showContent();
  void getHandler();

 private:
  void Collect() override { getHandler(); }

  Ref<Label> userName, description, chipsCount;
  Ref<Sprite> title;
};

}  // namespace hall
