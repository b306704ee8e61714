#include "lobby/wallet/cashout/own_recharge_window.h"

#include "core/base/app_facade.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/services/baccarat_util.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/publish.h"
#include "lobby/wallet/cashout/exchange_record_item.h"
#include "lobby/wallet/cashout/own_exchange_proxy.h"
#include "lobby/wallet/transfer/send_chip_proxy.h"
#include "protocol/lobby/cash_out.pb.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/trade.pb.h"
#include "ui/effects/ui_fx.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using State = ERechargeState;

constexpr int kBackgroundEffect = 1057;
constexpr int kNoCardText = 2354, kNoAlipayText = 2353;
constexpr int kTooFewChipsText = 10018, kNoAmountText = 2267;
constexpr int kCardMissingText = 2375, kAlipayMissingText = 2376;
constexpr int kConfirmText = 2373;
constexpr int kNameMissingText = 2368, kAlipayAccountMissingText = 2372, kCardAccountMissingText = 2371;

class OwnExchangeMediator : public WindowMediator {
 public:
  explicit OwnExchangeMediator(OwnRechargeWindow& window) : WindowMediator("OwnExchangeMediator", window) {
    Relay(SendChipNoti::TRADE_BASEINFO_RES, window, &OwnRechargeWindow::OnRecvExchangeBaseInfo);
    Listen(HubNoti::USER_NEWSHORTDATA_RES, window, &OwnRechargeWindow::refreshState);
    Listen(HubNoti::userbasedate_res, window, [&window](const Value& body) {
      const auto* record = body.Get<pb::CGameUserLobbyData>();
      if (record && record->iuserid() == AccountUtil::UserID()) window.refreshState();
    });
    Listen(CashOutNoti::EXCHANGE_LSITINFO_RES, window, &OwnRechargeWindow::RefreshRecordList);
    Listen(CashOutNoti::EXCHANGE_REQUEST_RES, window, &OwnRechargeWindow::RefreshRecordList);
  }
};

const pb::CGameUserLobbyData& Player() { return HallData::Player(); }

// A typed name hides the placeholder; an emptied field shows it again, if it says anything.
void FollowName(InputField& name, Label& placeholder) {
  placeholder.object().SetActive(name.text().empty() && !placeholder.text().empty());
}

}  // namespace

void OwnRechargeWindow::Describe(Type<OwnRechargeWindow>& type) {
  using W = OwnRechargeWindow;
  type.Base<ListeningWindow>().Field("sign_Card", &W::sign_Card_).Field("sign_Alipay", &W::sign_Alipay_);
  type.Field("sign_Record", &W::sign_Record_).Field("panel_RechargeHall", &W::panel_RechargeHall_);
  type.Field("panel_Record", &W::panel_Record_).Field("fxRoot", &W::fxRoot_);
  type.Field("panel_exhangeConfirm", &W::panel_exhangeConfirm_).Field("ipt_Money_Set", &W::ipt_Money_Set_);
  type.Field("chipSlider", &W::chipSlider_).Field("txt_TotolMoney", &W::txt_TotolMoney_);
  type.Field("ipt_BankCard", &W::ipt_BankCard_).Field("ipt_Aplipay", &W::ipt_Aplipay_);
  type.Field("label_exchangeConfirm", &W::label_exchangeConfirm_).Field("txt_curPage", &W::txt_curPage_);
  type.Field("panel_bindAplipay", &W::panel_bindAplipay_).Field("panel_bindCard", &W::panel_bindCard_);
  type.Field("ipt_alipayRealName", &W::ipt_alipayRealName_)
      .Field("ipt_alipayAccount", &W::ipt_alipayAccount_);
  type.Field("ipt_CardRealName", &W::ipt_CardRealName_).Field("ipt_CardAccount", &W::ipt_CardAccount_);
  type.Field("alipay_RealName", &W::alipay_RealName_).Field("Card_RealName", &W::Card_RealName_);
  type.Field("recordItems", &W::recordItems_);
  type.METHOD(W, RefreshUI).METHOD(W, refreshState).METHOD(W, OnCardTab).METHOD(W, OnAlipayTab);
  type.METHOD(W, OnRecordTab).METHOD(W, OnMax).METHOD(W, OnClickOK).METHOD(W, OnRecvExchangeBaseInfo);
  type.METHOD(W, OnExchangeConfirmHandler)
      .METHOD(W, CloseConfirm)
      .METHOD(W, OpenBindAlipay)
      .METHOD(W, OpenBindCard);
  type.METHOD(W, CloseBindAlipay).METHOD(W, CloseBindCard).METHOD(W, BindAlipay).METHOD(W, BindCard);
  type.METHOD(W, RefreshRecordList).METHOD(W, OnLastPage).METHOD(W, OnNextPage).METHOD(W, CloseWindow);
  type.Computed(
      "curState", [](const W& window) { return static_cast<int>(window.curState()); },
      [](W& window, int state) {
        if (state >= 0 && state < static_cast<int>(State::ERechargeState_Count))
          window.SetCurState(static_cast<State>(state));
      });
  type.Computed("curPage", [](const W& window) { return window.curPage(); }, &W::SetCurPage);
}

void OwnRechargeWindow::OnCreate() {
  amount_.Bind(*this, *ipt_Money_Set_, chipSlider_.get());
  ipt_Money_Set_->onSubmit.Add(*this, [this] {
    amount_.SetBalance(AccountUtil::PlayerChips());
    amount_.Submit();
  });
  for (const Binding& binding : {AlipayBinding(), CardBinding()}) {
    binding.name->onChange.Add(*this, [binding] { FollowName(*binding.name, *binding.placeholder); });
    binding.panel->SetActive(false);
  }
  panel_exhangeConfirm_->SetActive(false);
  if (fxRoot_) fx_ = AUIFxManager::PlayUIFx(kBackgroundEffect, fxRoot_.get(), false, "");
}

void OwnRechargeWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  ListeningWindow::Show(key, openParam, callBack);
  roles().AddProxy<OwnExchangeProxy>();
  roles().AddMediator<OwnExchangeMediator>(*this);
  RefreshUI();
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_OPEN_EVENT);
}

void OwnRechargeWindow::Hide(bool isDestroy, const Action& callBack) {
  if (fx_) AUIFxManager::CancelUIFx(fx_.get());
  fx_ = nullptr;
  ListeningWindow::Hide(isDestroy, callBack);
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_CLOSE_EVENT);
}

void OwnRechargeWindow::CloseWindow() { UIManager::Ins().Hide("ExchangeWindow", true); }

void OwnRechargeWindow::RefreshUI() { SetCurState(State::ERechargeState_Card); }

void OwnRechargeWindow::SetCurState(ERechargeState state) {
  if (state == mState_) return;
  mState_ = state;
  refreshState();
}

void OwnRechargeWindow::refreshState() {
  txt_TotolMoney_->SetText(BaccaratUtil::FormatRealNums(AccountUtil::PlayerChips()));
  ipt_Money_Set_->SetText("0");
  const bool card = mState_ == State::ERechargeState_Card, alipay = OnAlipay();
  const bool form = card || alipay;
  sign_Card_->SetActive(card);
  sign_Alipay_->SetActive(alipay);
  sign_Record_->SetActive(!form);
  panel_RechargeHall_->SetActive(form);
  panel_Record_->SetActive(!form);
  if (!form) {
    pages_.Reset(exchangeDataList_ ? exchangeDataList_->saexchangedata_size() : 0);
    return DrawRecords();
  }
  ipt_BankCard_->object().parent()->SetActive(card);
  ipt_Aplipay_->object().parent()->SetActive(alipay);
  const std::string& bound = card ? Player().bindcard() : Player().bindalipay();
  (card ? ipt_BankCard_ : ipt_Aplipay_)
      ->SetLiteral(bound.empty() ? LanUtil::getValue(card ? kNoCardText : kNoAlipayText) : bound);
  amount_.SetBalance(AccountUtil::PlayerChips());
  amount_.SetSlider(0);
}

void OwnRechargeWindow::OnCardTab() { SetCurState(State::ERechargeState_Card); }
void OwnRechargeWindow::OnAlipayTab() { SetCurState(State::ERechargeState_Alipay); }

void OwnRechargeWindow::OnRecordTab() {
  SetCurState(State::ERechargeState_Record);
  if (auto* proxy = OwnExchangeProxy::instances()) proxy->reqGetExchageList(pb::SQGetExchangeData());
}

void OwnRechargeWindow::OnMax() {
  amount_.SetBalance(AccountUtil::PlayerChips());
  amount_.SetSlider(1);
}

void OwnRechargeWindow::OnClickOK() {
  const std::optional<int64_t> wire = ParseAmount(ipt_Money_Set_->text(), AmountField::kWholeChips);
  if (!wire) return;
  if (*wire > AccountUtil::PlayerChips()) return ShowToast(kTooFewChipsText);
  if (*wire == 0) return ShowToast(kNoAmountText);
  if (OnAlipay() && Player().bindalipay().empty()) return ShowToast(kAlipayMissingText);
  if (!OnAlipay() && Player().bindcard().empty()) return ShowToast(kCardMissingText);
  asked_ = CashOut{*wire, OnAlipay() ? pb::ALLIPAY : pb::CARD};
  pb::TradeBaseInfoReq request;
  request.set_iplayerid(AccountUtil::UserID());
  request.set_ifriendid(0);
  request.set_ichipscount(*wire);
  if (auto* proxy = OwnExchangeProxy::instances()) proxy->ReqExchangeBaseInfo(request);
}

// The box names what was asked for, whatever the field says by now.
void OwnRechargeWindow::OnRecvExchangeBaseInfo(const pb::TradeBaseInfoRes& reply) {
  if (!asked_) return;
  panel_exhangeConfirm_->SetActive(true);
  const bool alipay = asked_->type == pb::ALLIPAY;
  label_exchangeConfirm_->SetLiteral(
      LanUtil::getValue(kConfirmText, asked_->amount / AmountField::kWholeChips,
                        alipay ? Player().bindalipay() : Player().bindcard(), reply.itradefee()));
}

void OwnRechargeWindow::OnExchangeConfirmHandler() {
  if (!asked_) return CloseConfirm();
  pb::SQRequestPay request;
  request.set_exchangetype(static_cast<pb::Exchange_Account_Type>(asked_->type));
  request.set_moneynum(asked_->amount);
  asked_.reset();
  if (auto* proxy = OwnExchangeProxy::instances()) proxy->reqExchangePay(request);
  panel_exhangeConfirm_->SetActive(false);
}

void OwnRechargeWindow::CloseConfirm() {
  panel_exhangeConfirm_->SetActive(false);
  asked_.reset();
}

OwnRechargeWindow::Binding OwnRechargeWindow::AlipayBinding() const {
  return {panel_bindAplipay_, ipt_alipayRealName_, ipt_alipayAccount_, alipay_RealName_};
}

OwnRechargeWindow::Binding OwnRechargeWindow::CardBinding() const {
  return {panel_bindCard_, ipt_CardRealName_, ipt_CardAccount_, Card_RealName_};
}

void OwnRechargeWindow::OpenBinding(const Binding& binding) {
  const std::string& realName = Player().realname();
  binding.panel->SetActive(true);
  binding.name->object().SetActive(realName.empty());
  binding.placeholder->SetLiteral(realName.empty() ? LanUtil::getValue(kNameMissingText) : realName);
  binding.placeholder->object().SetActive(true);
  binding.account->SetText("");
}

void OwnRechargeWindow::OpenBindAlipay() { OpenBinding(AlipayBinding()); }
void OwnRechargeWindow::OpenBindCard() { OpenBinding(CardBinding()); }
void OwnRechargeWindow::CloseBindAlipay() { panel_bindAplipay_->SetActive(false); }
void OwnRechargeWindow::CloseBindCard() { panel_bindCard_->SetActive(false); }
void OwnRechargeWindow::BindAlipay() { Bind(AlipayBinding(), true); }
void OwnRechargeWindow::BindCard() { Bind(CardBinding(), false); }

void OwnRechargeWindow::Bind(const Binding& binding, bool alipay) {
  const bool named = !Player().realname().empty();
  if (!named && binding.name->text().empty()) return ShowToast(kNameMissingText);
  if (binding.account->text().empty())
    return ShowToast(alipay ? kAlipayAccountMissingText : kCardAccountMissingText);
  pb::SQBindPay request;
  request.set_payid(0);
  (alipay ? request.mutable_alipayid() : request.mutable_cardid())->assign(binding.account->text());
  request.set_realname(named ? "" : binding.name->text());
  binding.panel->SetActive(false);
  if (auto* proxy = OwnExchangeProxy::instances()) proxy->reqExchangeBind(request);
}

void OwnRechargeWindow::RefreshRecordList(const Value& body) {
  const auto* reply = body.Get<pb::SAGetExchangeData>();
  if (!reply) return;
  exchangeDataList_ = std::make_shared<pb::SAGetExchangeData>(*reply);
  pages_.SetCount(reply->saexchangedata_size());
  DrawRecords();
}

void OwnRechargeWindow::DrawRecords() {
  static const pb::SAGetExchangeData kNone;
  ShowPage(pages_, (exchangeDataList_ ? *exchangeDataList_ : kNone).saexchangedata(), recordItems_,
           *txt_curPage_);
}

void OwnRechargeWindow::SetCurPage(int page) {
  pages_.Reset(exchangeDataList_ ? exchangeDataList_->saexchangedata_size() : 0);
  while (pages_.page() < page && pages_.Next()) {
  }
  DrawRecords();
}

void OwnRechargeWindow::OnLastPage() {
  if (pages_.Previous()) DrawRecords();
}

void OwnRechargeWindow::OnNextPage() {
  if (pages_.Next()) DrawRecords();
}

}  // namespace hall
