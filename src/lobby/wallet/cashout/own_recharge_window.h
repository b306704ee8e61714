// Cash-out, "ExchangeWindow": whole chips paid to the bound bank card or Alipay account after the server's
// fee is confirmed, the two bindings, and the server's records of past cash-outs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lobby/social/listening_window.h"
#include "lobby/wallet/common/amount_field.h"
#include "lobby/wallet/common/record_pages.h"

namespace hall {

namespace pb {
class SAGetExchangeData;
class TradeBaseInfoRes;
}  // namespace pb

class ExchangeRecordItem;
class InputField;
class Label;
class Slider;

enum class ERechargeState {
  ERechargeState_Card,
  ERechargeState_Alipay,
  ERechargeState_Record,
  ERechargeState_Count
};

class OwnRechargeWindow : public ListeningWindow {
 public:
  static void Describe(Type<OwnRechargeWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void RefreshUI();
  void refreshState();
  void SetCurState(ERechargeState state);
  ERechargeState curState() const { return mState_; }
  int curPage() const { return pages_.page(); }
  void SetCurPage(int page);

  void OnCardTab();
  void OnAlipayTab();
  void OnRecordTab();
  void OnMax();
  void OnClickOK();
  void OnRecvExchangeBaseInfo(const pb::TradeBaseInfoRes& reply);
  void OnExchangeConfirmHandler();
  void CloseConfirm();
  void OpenBindAlipay();
  void OpenBindCard();
  void CloseBindAlipay();
  void CloseBindCard();
  void BindAlipay();
  void BindCard();
  void RefreshRecordList(const Value& body);
  void OnLastPage();
  void OnNextPage();
  void CloseWindow();

 protected:
  void OnCreate() override;

 private:
  struct Binding {
    Ref<Object> panel;
    Ref<InputField> name, account;
    Ref<Label> placeholder;
  };
  struct CashOut {
    int64_t amount = 0;  // wire units
    int type = 0;
  };

  bool OnAlipay() const { return mState_ == ERechargeState::ERechargeState_Alipay; }
  Binding AlipayBinding() const;
  Binding CardBinding() const;
  void OpenBinding(const Binding& binding);
  void Bind(const Binding& binding, bool alipay);
  void DrawRecords();

  ERechargeState mState_ = ERechargeState::ERechargeState_Count;
  RecordPages pages_;
  AmountField amount_{AmountField::kWholeChips};
  std::shared_ptr<const pb::SAGetExchangeData> exchangeDataList_;
  std::optional<CashOut> asked_;
  Ref<Object> fx_;

  Ref<Object> sign_Card_, sign_Alipay_, sign_Record_, panel_RechargeHall_, panel_Record_, fxRoot_;
  Ref<Object> panel_exhangeConfirm_;
  Ref<InputField> ipt_Money_Set_;
  Ref<Slider> chipSlider_;
  Ref<Label> txt_TotolMoney_, ipt_BankCard_, ipt_Aplipay_, label_exchangeConfirm_, txt_curPage_;
  Ref<Object> panel_bindAplipay_, panel_bindCard_;
  Ref<InputField> ipt_alipayRealName_, ipt_alipayAccount_, ipt_CardRealName_, ipt_CardAccount_;
  Ref<Label> alipay_RealName_, Card_RealName_;
  std::vector<Ref<ExchangeRecordItem>> recordItems_;
};

}  // namespace hall
