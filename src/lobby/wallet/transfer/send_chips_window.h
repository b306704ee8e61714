// The friend transfer window, "Sendchips": chips for one friend, opened from the friend list or a profile
// with the friend's `FriendTradeInfo`. It shows the minimum and the fee that the server states.
#pragma once

#include <cstdint>
#include <string>

#include "lobby/data/friend_data_mgr.h"
#include "lobby/social/listening_window.h"

namespace hall {

namespace pb {
class TradeBaseInfoRes;
}

class InputField;
class Label;

// A fee of `percent` on `amount`, as the player reads it: "20", "0.5".
std::string FeeText(int64_t amount, int percent);

class SendChipsWindow : public ListeningWindow {
 public:
  static void Describe(Type<SendChipsWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void RecieveBaseInfo(const pb::TradeBaseInfoRes& reply);
  void OnInputChange() { ShowFee(); }
  void OnInputSubmit() { ShowFee(); }
  void OnSend();
  void TradeSuccess();
  void OnCancel() { Close(); }

 private:
  int64_t current_inputcounts() const;
  void ShowFee();

  FriendTradeInfo tradeinfo_;
  int64_t MinCouts_ = 0;
  int TradeFee_ = 0;

  Ref<InputField> inputCount_;
  Ref<Label> title_, tips_, tips2_;
};

}  // namespace hall
