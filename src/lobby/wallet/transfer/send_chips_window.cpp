/*
 * Carries one transfer of chips to a friend from the opening of the window to the server's answer.
 * Showing the window asks for the terms; the reply sets the minimum and the fee, from which the
 * amount check and the fee line then work. Sending posts a request and leaves the window open, and
 * the mediator's call on the reply hides it.
 */
#include "lobby/wallet/transfer/send_chips_window.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "lobby/data/account_util.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/wallet/common/amount_field.h"
#include "lobby/wallet/transfer/send_chip_proxy.h"
#include "protocol/lobby/trade.pb.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace SendChipNoti;

// Text ids whose arguments go by position: kFeeText takes the percentage and then the fee,
// kTitleText the friend's name and then the id.
constexpr int kTitleText = 2178;
constexpr int kMinimumText = 2179;
constexpr int kFeeText = 2192;
constexpr int kBelowMinimumText = 2193;
constexpr int kSentText = 2195;

class TradechipsMediator : public WindowMediator {
 public:
  explicit TradechipsMediator(SendChipsWindow& window) : WindowMediator("TradechipsMediator", window) {
    Relay(TRADE_BASEINFO_RES, window, &SendChipsWindow::RecieveBaseInfo);
    Listen(TRADE_TRADECHIPS_RES, window, &SendChipsWindow::TradeSuccess);
  }
};

}  // namespace

// In whole hundredths, so that a large amount keeps its digits.
std::string FeeText(int64_t amount, int percent) {
  // The product is formed in 128 bits because an int64_t amount times a percentage can pass 64.
  // Negative input counts as 0. An amount of 250 at 3 percent gives 750 hundredths, so whole is 7
  // and rest is 50: "7.50", shown as "7.5".
  const auto hundredths = static_cast<__int128>(std::max<int64_t>(amount, 0)) * std::max(percent, 0);
  const auto whole = static_cast<int64_t>(hundredths / 100);
  const auto rest = static_cast<int>(hundredths % 100);
  if (rest == 0) return std::to_string(whole);
  std::string text = fmt::format("{}.{:02}", whole, rest);
  // One pop is enough, since a rest of 0 has already returned. A rest of 5 keeps its padding, as
  // in "1.05".
  if (text.back() == '0') text.pop_back();
  return text;
}

void SendChipsWindow::Describe(Type<SendChipsWindow>& type) {
  using W = SendChipsWindow;
  type.Base<ListeningWindow>().Field("inputCount", &W::inputCount_).Field("title", &W::title_);
  type.Field("tips", &W::tips_).Field("tips2", &W::tips2_).Field("MinCouts", &W::MinCouts_);
  type.Field("TradeFee", &W::TradeFee_).Field("tradeinfo", &W::tradeinfo_);
  type.METHOD(W, RecieveBaseInfo).METHOD(W, OnInputChange).METHOD(W, OnInputSubmit).METHOD(W, OnSend);
  type.METHOD(W, TradeSuccess).METHOD(W, OnCancel);
}

void SendChipsWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  ListeningWindow::Show(key, openParam, callBack);
  roles().AddProxy<SendChipProxy>();
  // Added before the request goes out, so that the reply finds a listener.
  roles().AddMediator<TradechipsMediator>(*this);
  if (const auto* info = openParam.Get<FriendTradeInfo>()) tradeinfo_ = *info;
  pb::TradeBaseInfoReq request;
  request.set_iplayerid(AccountUtil::UserID());
  request.set_ifriendid(tradeinfo_.friendID);
  facade().SendNotification(TRADE_BASEINFO_REQ, request);
  inputCount_->SetText("0");
  tips2_->SetText(LanUtil::getValue(kFeeText, 0, 0));
  // The fee line stays hidden until a reply states a fee above 0.
  tips2_->object().SetActive(false);
}

void SendChipsWindow::Hide(bool isDestroy, const Action& callBack) {
  CancelCalls();
  ListeningWindow::Hide(isDestroy, callBack);
}

int64_t SendChipsWindow::current_inputcounts() const {
  return ParseAmount(inputCount_->text(), AmountField::kWireUnits).value_or(0);
}

void SendChipsWindow::RecieveBaseInfo(const pb::TradeBaseInfoRes& reply) {
  // A stated minimum of 0 becomes 1, so that OnSend then refuses text that does not parse, which
  // current_inputcounts reads as 0.
  MinCouts_ = reply.iminchipscount() == 0 ? 1 : reply.iminchipscount();
  // Must be set before ShowFee, which computes from the field and not from the reply.
  TradeFee_ = reply.itradefee();
  tips_->SetText(LanUtil::getValue(kMinimumText, MinCouts_));
  ShowFee();
  tips2_->object().SetActive(reply.itradefee() > 0);
  title_->SetLiteral(LanUtil::getValue(kTitleText, tradeinfo_.friendName, tradeinfo_.friendID));
}

void SendChipsWindow::ShowFee() {
  tips2_->SetText(LanUtil::getValue(kFeeText, TradeFee_, FeeText(current_inputcounts(), TradeFee_)));
}

void SendChipsWindow::OnSend() {
  // Read once, so that the amount checked is the amount sent.
  const int64_t amount = current_inputcounts();
  if (amount < MinCouts_) return ShowToast(LanUtil::getValue(kBelowMinimumText, MinCouts_));
  pb::ChipsTradeReq request;
  request.set_iplayerid(AccountUtil::UserID());
  request.set_ifriendid(tradeinfo_.friendID);
  request.set_ichipscount(amount);
  facade().SendNotification(TRADE_TRADECHIPS_REQ, request);
}

void SendChipsWindow::TradeSuccess() {
  ShowToast(kSentText);
  PublicProxy::Ins().sendShortDataReq();
  UIManager::Ins().Hide(Key, false);
}

}  // namespace hall
