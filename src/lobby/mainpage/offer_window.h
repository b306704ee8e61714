// The recommended offer ("RemmRecharge"): its chips, the time that it still lasts, and the way to the shop.
#pragma once

#include "ui/windows/base_window.h"

namespace hall {

class Label;

class OfferWindow : public BaseWindow {
 public:
  static void Describe(Type<OfferWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;

 private:
  void GoToShop();

  Ref<Label> chipsLabel_;
  Ref<Label> timeLabel_;
};

}  // namespace hall
