// The choice of how to pay for a pack, "RechargePayType": the store, WeChat or Alipay. The shop's pack cell
// opens it with a `ShouQianItem`; the hub closes it once the purchase goes on elsewhere. Also the first
// purchase's pop-up, "FirstRecharge".
#pragma once

#include <string>

#include "engine/time/routine.h"
#include "lobby/social/listening_window.h"

namespace hall {

class Label;
class Sprite;

struct ShouQianItem {
  static void Describe(Type<ShouQianItem>& type);

  std::string price;  // as shown: "￥6"
  std::string chips;  // as shown: "66"
  int payType = 0;
  int id = 0;
};

class ShouQianWindow : public ListeningWindow {
 public:
  static constexpr char kKey[] = "RechargePayType";
  static constexpr char ApplePay[] = "apple";
  static constexpr char GooglePay[] = "google";
  static constexpr char WeChatPay[] = "weixin";
  static constexpr char AliPay[] = "zhifubao";

  static void Describe(Type<ShouQianWindow>& type);
  // Never an iPad here.
  static bool isiPad() { return false; }

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;

  void OnApple();
  void OnWeChat();
  void OnAlipay();
  void OnClose();

 protected:
  void OnCreate() override;

 private:
  Routine OrderWithAlipay(int itemId);
  void ShowWaiting(bool waiting);

  ShouQianItem data_;
  Ref<Sprite> imageBG_;
  Ref<Object> normalObj_, waitingObj_;
  Ref<Label> moneyText_;
};

class FirstRecharge : public BaseWindow {
 public:
  static constexpr char kKey[] = "FirstRecharge";
  static void Describe(Type<FirstRecharge>& type);

  void Dispose() override;
  void OnBuy();
  void OnClose() { Close(); }

 protected:
  void OnCreate() override;

 private:
  Ref<Sprite> bg_;
};

}  // namespace hall
