#include "lobby/wallet/bank/bank_window.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/base/string_util.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/publish.h"
#include "lobby/data/window_params.h"
#include "lobby/wallet/bank/bank_proxy.h"
#include "protocol/lobby/bank.pb.h"
#include "protocol/lobby/player.pb.h"
#include "ui/effects/ui_fx.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using State = EBankState;

constexpr int kBackgroundEffect = 1057;
constexpr char kSound[] = "zb_bank";

constexpr int kNoPasswordText = 2204;
constexpr int kNoRepetitionText = 908001;
constexpr int kPasswordsDifferText = 2252;
constexpr int kPasswordRuleText = 2244;
constexpr int kLoginPasswordText = 2940;
constexpr int kNoAmountText = 2267;
constexpr int kTooFewChipsText = 10018;
constexpr int kTooLittleStoredText = 2337;
constexpr int kNoDepositInGameText = 5014;
constexpr int kRecordTypeText = 2264;

class BankMediator : public WindowMediator {
 public:
  explicit BankMediator(BankWindow& window) : WindowMediator("BankMediator", window) {
    Listen(BankNoti::BANK_SETPW_RES, window, &BankWindow::RefreshUI);
    Listen(HubNoti::USER_NEWSHORTDATA_RES, window, &BankWindow::refreshState);
  }
};

void Activate(const Ref<Object>& part, bool active) {
  if (part) part->SetActive(active);
}

}  // namespace

void BankRecordItem::Describe(Type<BankRecordItem>& type) {
  using I = BankRecordItem;
  type.Field("txt_time", &I::txt_time_).Field("txt_type", &I::txt_type_).Field("txt_Num", &I::txt_Num_);
  type.Field("txt_beforeNum", &I::txt_beforeNum_).Field("txt_afterNum", &I::txt_afterNum_);
  type.METHOD(I, SetData);
}

void BankRecordItem::SetData(const BankRecordItemData& record) {
  txt_time_->SetLiteral(record.time);
  txt_type_->SetText(LanUtil::getValue(kRecordTypeText + record.type));
  // Stored in thousandths; shown in chips, like the balances above the list.
  txt_Num_->SetText(BaccaratUtil::FormatRealNums(record.num));
  txt_beforeNum_->SetText(BaccaratUtil::FormatRealNums(record.beforeNum));
  txt_afterNum_->SetText(BaccaratUtil::FormatRealNums(record.afterNum));
}

void BankWindow::Describe(Type<BankWindow>& type) {
  using W = BankWindow;
  type.Base<ListeningWindow>()
      .Field("panel_SetPassWord", &W::panel_SetPassWord_)
      .Field("panel_bank", &W::panel_bank_)
      .Field("panel_bankHall", &W::panel_bankHall_)
      .Field("panel_Record", &W::panel_Record_);
  type.Field("ipt_PW_Set", &W::ipt_PW_Set_).Field("ipt_Confirm", &W::ipt_Confirm_);
  type.Field("ipt_PW_Bank", &W::ipt_PW_Bank_)
      .Field("ipt_Deposit", &W::ipt_Deposit_)
      .Field("ipt_Draw", &W::ipt_Draw_);
  type.Field("ruoTip", &W::ruoTip_).Field("tipPasswordObj", &W::tipPasswordObj_).Field("fxRoot", &W::fxRoot_);
  type.Field("sign_Deposit", &W::sign_Deposit_).Field("sign_Draw", &W::sign_Draw_);
  type.Field("sign_Record", &W::sign_Record_).Field("txt_Money", &W::txt_Money_);
  type.Field("txt_BankMoney", &W::txt_BankMoney_).Field("txt_curPage", &W::txt_curPage_);
  type.Field("chipSlider", &W::chipSlider_).Field("recordItems", &W::recordItems_);
  type.METHOD(W, RefreshUI).METHOD(W, refreshState).METHOD(W, OnDepositTab).METHOD(W, OnDrawTab);
  type.METHOD(W, OnRecordTab).METHOD(W, OnMax).METHOD(W, OnSetPassword).METHOD(W, OnOk);
  type.METHOD(W, OnFindPassword).METHOD(W, OnLastPage).METHOD(W, OnNextPage).METHOD(W, CloseWindow);
  type.Computed(
      "curState", [](const W& window) { return static_cast<int>(window.curState()); },
      [](W& window, int state) {
        if (state >= 0 && state < static_cast<int>(State::EBankState_Count))
          window.SetCurState(static_cast<State>(state));
      });
  type.Computed("curPage", [](const W& window) { return window.curPage(); });
}

void BankWindow::OnCreate() {
  amount_.Bind(*this, *ipt_Deposit_, chipSlider_.get());
  for (const Ref<InputField>& field : {ipt_Deposit_, ipt_Draw_}) {
    field->onSubmit.Add(*this, [this] { amount_.Submit(); });
  }
  ipt_PW_Set_->onChange.Add(*this, [this] { OnPasswordTyped(); });
  if (fxRoot_) bgFx_ = AUIFxManager::PlayUIFx(kBackgroundEffect, fxRoot_.get(), false, "");
}

void BankWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  ListeningWindow::Show(key, openParam, callBack);
  roles().AddProxy<BankProxy>();
  roles().AddMediator<BankMediator>(*this);
  AudioManager::Ins().play(kSound);
  RefreshUI();
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_OPEN_EVENT);
}

void BankWindow::Hide(bool isDestroy, const Action& callBack) {
  if (bgFx_) AUIFxManager::CancelUIFx(bgFx_.get());
  ListeningWindow::Hide(isDestroy, callBack);
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_CLOSE_EVENT);
  AudioManager::Ins().stop(kSound);
}

void BankWindow::RefreshUI() {
  const bool hasPassword = HallData::Player().issetbankpass() == 1;
  Activate(panel_bank_, hasPassword);
  Activate(panel_SetPassWord_, !hasPassword);
  OnPasswordTyped();
  const State wanted = globals().IsGameMode() ? State::EBankState_Draw : State::EBankState_Deposit;
  if (wanted != mState_) SetCurState(wanted);
}

void BankWindow::SetCurState(EBankState state) {
  if (state == mState_) return;
  mState_ = state;
  refreshState();
}

void BankWindow::refreshState() {
  const int64_t stored = HallData::Player().ibankchips();
  txt_BankMoney_->SetText(BaccaratUtil::FormatRealNums(stored));
  txt_Money_->SetText(BaccaratUtil::FormatRealNums(AccountUtil::PlayerChips()));
  const bool deposit = mState_ == State::EBankState_Deposit;
  const bool draw = mState_ == State::EBankState_Draw;
  const bool record = mState_ == State::EBankState_Record;
  Activate(sign_Deposit_, deposit);
  Activate(sign_Draw_, draw);
  Activate(sign_Record_, record);
  Activate(panel_bankHall_, !record);
  Activate(panel_Record_, record);
  const std::string& remembered = globals().BankWord;
  Activate(tipPasswordObj_, draw && !remembered.empty());
  if (record) {
    pages_.Reset(globals().bankRecordData.dataList.size());
    return DrawRecords();
  }
  Activate(ipt_Deposit_->object(), deposit);
  Activate(ipt_Draw_->object(), draw);
  ipt_PW_Bank_->object().SetActive(draw && remembered.empty());
  ipt_PW_Bank_->SetText(remembered);
  ShowAmountField();
}

void BankWindow::ShowAmountField() {
  const bool deposit = mState_ == State::EBankState_Deposit;
  amount_.UseField(deposit ? *ipt_Deposit_ : *ipt_Draw_);
  amount_.SetBalance(deposit ? AccountUtil::PlayerChips() : HallData::Player().ibankchips());
  amount_.SetSlider(0);
}

void BankWindow::ChooseTab(EBankState state) {
  if (state == State::EBankState_Deposit && globals().IsGameMode()) return ShowToast(kNoDepositInGameText);
  SetCurState(state);
}

void BankWindow::OnDepositTab() { ChooseTab(State::EBankState_Deposit); }
void BankWindow::OnDrawTab() { ChooseTab(State::EBankState_Draw); }
void BankWindow::OnRecordTab() { ChooseTab(State::EBankState_Record); }
void BankWindow::OnMax() { amount_.SetSlider(1); }

void BankWindow::OnPasswordTyped() {
  const std::string& typed = ipt_PW_Set_->text();
  Activate(ruoTip_, !typed.empty() && !StringUtil::IsAlphanumeric(typed));
}

void BankWindow::OnSetPassword() {
  const std::string& password = ipt_PW_Set_->text();
  const std::string& repeated = ipt_Confirm_->text();
  int refusal = 0;
  if (password.empty())
    refusal = kNoPasswordText;
  else if (repeated.empty())
    refusal = kNoRepetitionText;
  else if (repeated != password)
    refusal = kPasswordsDifferText;
  else if (!StringUtil::IsAlphanumeric(password))
    refusal = kPasswordRuleText;
  else if (password == AccountUtil::LoginPassword())
    refusal = kLoginPasswordText;
  if (refusal) return ShowToast(refusal);
  pb::SQSetbankPassword request;
  request.set_newpassword(password);
  if (BankProxy* proxy = BankProxy::instances()) proxy->reqSetBankPW(request);
}

void BankWindow::OnOk() {
  if (mState_ == State::EBankState_Deposit) return Deposit();
  if (mState_ == State::EBankState_Draw) return Draw();
}

void BankWindow::Deposit() {
  amount_.SetBalance(AccountUtil::PlayerChips());
  const std::optional<int64_t> wire = amount_.Wire();
  if (!wire) return ShowToast(kNoAmountText);
  if (*wire > amount_.balance()) return ShowToast(kTooFewChipsText);
  if (*wire == 0) return ShowToast(kNoAmountText);
  pb::SQSaveMoneyInBank request;
  request.set_chips(*wire);
  if (BankProxy* proxy = BankProxy::instances()) proxy->reqDePosit(request);
}

void BankWindow::Draw() {
  amount_.SetBalance(HallData::Player().ibankchips());
  const std::optional<int64_t> wire = amount_.Wire();
  if (!wire) return ShowToast(kNoAmountText);
  if (*wire > amount_.balance()) return ShowToast(kTooLittleStoredText);
  if (*wire == 0) return ShowToast(kNoAmountText);
  pb::SQLoadMoneyInBank request;
  request.set_chips(*wire);
  if (!ipt_PW_Bank_->object().activeSelf()) {
    request.set_password(globals().BankWord);
  } else if (ipt_PW_Bank_->text().empty()) {
    return ShowToast(kNoPasswordText);
  } else {
    request.set_password(ipt_PW_Bank_->text());
  }
  if (BankProxy* proxy = BankProxy::instances()) proxy->reqDraw(request);
}

void BankWindow::OnFindPassword() {
  UIManager::Ins().Show("FindPassword", findPWData{.isAccount = false, .FromUIName = "BankWindow"});
}

void BankWindow::DrawRecords() {
  ShowPage(pages_, globals().bankRecordData.dataList, recordItems_, *txt_curPage_);
}

void BankWindow::OnLastPage() {
  if (pages_.Previous()) DrawRecords();
}

void BankWindow::OnNextPage() {
  if (pages_.Next()) DrawRecords();
}

}  // namespace hall
