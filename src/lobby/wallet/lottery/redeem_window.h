// The prize lottery, "Redeem": tickets spent on the exchange tab's prizes or on the wheel, the winners'
// records, and the contact form of a physical prize.
#pragma once

#include <string>
#include <vector>

#include "lobby/social/listening_window.h"

namespace hall {

namespace pb {
class lotterylistRes;
}

class InputField;
class Label;
class LuckyExchange;
class RedeemItem;
class Sprite;

class RedeemContactInfo : public Component {
 public:
  static void Describe(Type<RedeemContactInfo>& type);
  void OnConfirm();

 private:
  Ref<InputField> Name_, Phone_, Address_;
};

class RedeemWindow : public ListeningWindow {
 public:
  // With kNoPanel neither tab counts as open, so the first LotteryTabHandler call with data sets
  // up the wheel instead of returning early.
  static constexpr int kNoPanel = -1, kExchangePanel = 0, kLotteryPanel = 3;
  static void Describe(Type<RedeemWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void setList(const pb::lotterylistRes& reply);
  void setExchangeList(const pb::lotterylistRes& reply);
  void LotteryTabHandler();
  void ExchangeTabHandler();
  void ExchangeSucess();
  void UpdateInfo();
  void ConTactinfoRes();
  void ShowContact();
  void OnClose() { Close(); }

  // Needs luckExchange_ to be bound, as it is dereferenced without a check.
  LuckyExchange& wheel() const { return *luckExchange_; }
  int currentSelectPanel = kNoPanel;
  // Taken from the wheel's list alone; the exchange's own reply doesn't change it.
  bool cashIsOpen = false;
  // Set by whichever list arrives first, so it doesn't promise that both are held.
  bool isHaveInitData = false;

 private:
  void IsOpenExchange();

  Ref<Object> firstTabBtn_, firstTexture_, thirdTexture_, thirdTextures_, firstAndSecond_, contactWindow_;
  Ref<Object> selectTitle_;
  Ref<Label> firstTabLab_, thirdTabLab_, redeemNumLab_;
  Ref<LuckyExchange> luckExchange_;
  // A fixed set of cells, filled in order from the first; those without a prize are hidden, not
  // removed.
  std::vector<Ref<RedeemItem>> itemList_;
};

}  // namespace hall
