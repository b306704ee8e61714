// The safe box, "BankWindow": chips go in and out of the balance that the server keeps apart, a player
// without a safe-box password sets one, and the record tab pages through the local history. Inside a game
// only withdrawals are offered.
#pragma once

#include <string>
#include <vector>

#include "lobby/social/listening_window.h"
#include "lobby/wallet/common/amount_field.h"
#include "lobby/wallet/common/record_pages.h"

namespace hall {

struct BankRecordItemData;
class InputField;
class Label;
class Slider;

enum class EBankState { EBankState_Deposit, EBankState_Draw, EBankState_Record, EBankState_Count };

// One row of the safe-box history.
class BankRecordItem : public Component {
 public:
  static void Describe(Type<BankRecordItem>& type);
  void SetData(const BankRecordItemData& record);

 private:
  Ref<Label> txt_time_, txt_type_, txt_Num_, txt_beforeNum_, txt_afterNum_;
};

class BankWindow : public ListeningWindow {
 public:
  static void Describe(Type<BankWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void RefreshUI();
  void refreshState();
  EBankState curState() const { return mState_; }
  void SetCurState(EBankState state);
  int curPage() const { return pages_.page(); }

  void OnDepositTab();
  void OnDrawTab();
  void OnRecordTab();
  void OnMax();
  void OnSetPassword();
  void OnOk();
  void OnFindPassword();
  void OnLastPage();
  void OnNextPage();
  void CloseWindow() { Close(); }

 protected:
  void OnCreate() override;

 private:
  void ChooseTab(EBankState state);
  void ShowAmountField();
  void DrawRecords();
  void Deposit();
  void Draw();
  void OnPasswordTyped();

  EBankState mState_ = EBankState::EBankState_Count;
  RecordPages pages_;
  AmountField amount_{AmountField::kWholeChips};
  Ref<Object> bgFx_;

  Ref<Object> panel_SetPassWord_, panel_bank_, panel_bankHall_, panel_Record_;
  Ref<InputField> ipt_PW_Set_, ipt_Confirm_, ipt_PW_Bank_, ipt_Deposit_, ipt_Draw_;
  Ref<Object> ruoTip_, tipPasswordObj_, fxRoot_;
  Ref<Object> sign_Deposit_, sign_Draw_, sign_Record_;
  Ref<Label> txt_Money_, txt_BankMoney_, txt_curPage_;
  Ref<Slider> chipSlider_;
  std::vector<Ref<BankRecordItem>> recordItems_;
};

}  // namespace hall
