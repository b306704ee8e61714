/*
 * Offers three ways to pay for the pack passed to `Show`, which is kept in `data_` for the
 * buttons. The store button sends a purchase request through `PublicProxy`, WeChat copies a text
 * and closes, and Alipay posts an order over HTTP. The first purchase's pop-up below is
 * independent of this and leads on to another window.
 */
#include "lobby/wallet/shop/shou_qian_window.h"

#include <nlohmann/json.hpp>

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/sdk_common.h"
#include "engine/platform/http.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/hall_data.h"
#include "lobby/profile/pictures.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/recharge.pb.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kCannotPayText = 2910;
constexpr int kCopiedText = 2944;

// Registered while the window is open, so that others can tell.
class ShouQianMediator : public Mediator {
 public:
  ShouQianMediator() : Mediator("ShouQianMediator") {}
};

// Lists what the first purchase's pop-up would hear; nothing registers it.
class FirstRechargeMediator : public Mediator {
 public:
  FirstRechargeMediator() : Mediator("FirstRechargeMediator") {
    Listen("RECHARGE_VERFY_SUCCESS", [](const Value&) {});
    Listen("TAB_LANGUAGE", [](const Value&) {});
  }
};

}  // namespace

void ShouQianItem::Describe(Type<ShouQianItem>& type) {
  using I = ShouQianItem;
  type.Constructible().FIELD(I, price).FIELD(I, chips).FIELD(I, payType).FIELD(I, id);
  // The script can read each field under a capitalised name too.
  type.Computed("Price", [](const I& item) { return item.price; });
  type.Computed("Chips", [](const I& item) { return item.chips; });
  type.Computed("PayType", [](const I& item) { return item.payType; });
  type.Computed("Id", [](const I& item) { return item.id; });
}

void ShouQianWindow::Describe(Type<ShouQianWindow>& type) {
  using W = ShouQianWindow;
  type.Base<ListeningWindow>().Field("imageBG", &W::imageBG_).Field("normalObj", &W::normalObj_);
  type.Field("waitingObj", &W::waitingObj_).Field("moneyText", &W::moneyText_).Field("data", &W::data_);
  type.METHOD(W, OnApple).METHOD(W, OnWeChat).METHOD(W, OnAlipay).METHOD(W, OnClose).OFFER(W, isiPad);
}

void ShouQianWindow::OnCreate() {
  if (imageBG_) ShowPicture(*imageBG_, "publicres", "frame_5stars");
  ShowWaiting(false);
}

// The mediator is added before the parameter is checked. Without a `ShouQianItem` the window hides
// itself again and `data_` stays as it was.
void ShouQianWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  ListeningWindow::Show(key, openParam, callBack);
  roles().AddMediator<ShouQianMediator>();
  const auto* item = openParam.Get<ShouQianItem>();
  if (!item) return UIManager::Ins().Hide(kKey, true);
  data_ = *item;
  // A price of "￥6" and chips of "66" read "￥6=66".
  moneyText_->SetLiteral(fmt::format("{}={}", item->price, item->chips));
}

// The two views are opposites, so one call switches both.
void ShouQianWindow::ShowWaiting(bool waiting) {
  waitingObj_->SetActive(waiting);
  normalObj_->SetActive(!waiting);
}

// The waiting view goes up first and is taken down here when payment is not possible. After a
// request is sent it stays up, and the buttons of the normal view stay hidden until the window is
// closed from elsewhere.
void ShouQianWindow::OnApple() {
  globals().current_payMode = ApplePay;
  ShowWaiting(true);
  if (!SdkCommon::isCanPay()) {
    ShowToast(kCannotPayText);
    return ShowWaiting(false);
  }
  pb::RechargeReq request;
  request.set_szversionid(globals().VersionId);
  request.set_ipayid(data_.id);
  request.set_ipaytype(data_.payType);
  request.set_szpayplatfrom(ApplePay);
  PublicProxy::Ins().rechargeReq(request);
}

// No order is sent from here: the player leaves with the copied text, and the toast says so.
void ShouQianWindow::OnWeChat() {
  Log::Info("点击了微信支付");
  SdkCommon::CopyContent(globals().shopForWechat);
  ShowToast(kCopiedText);
  UIManager::Ins().Hide(kKey, true);
}

void ShouQianWindow::OnAlipay() {
  Log::Info("点击了支付宝支付");
  // The id is passed by value, so the routine does not depend on `data_` after it starts.
  StartRoutine(OrderWithAlipay(data_.id));
}

void ShouQianWindow::OnClose() {
  Log::Info("点击了关闭按钮");
  UIManager::Ins().Hide(kKey, true);
}

// The endpoint answers with a page of its own; the order goes on outside the client.
Routine ShouQianWindow::OrderWithAlipay(int itemId) {
  // An ordered object writes its keys as they are added, "usrid" before "itemid". Both values are
  // sent as strings, so pack 12 goes out as "12".
  nlohmann::ordered_json order;
  order["usrid"] = std::to_string(HallData::Player().iuserid());
  order["itemid"] = std::to_string(itemId);
  const std::string body = order.dump();
  Log::Info("支付宝支付信息：{}", body);
  // The routine pauses here until the answer comes. An answer that is Ok is just logged, and the
  // window's state does not change.
  const HttpReply reply = co_await Fetch(HttpRequest::PostJson(globals().PayUrl, body));
  if (reply.Ok()) Log::Info("支付返回：{}", reply.body);
}

void FirstRecharge::Describe(Type<FirstRecharge>& type) {
  using W = FirstRecharge;
  type.Base<BaseWindow>().Field("bg", &W::bg_).METHOD(W, OnBuy).METHOD(W, OnClose);
}

void FirstRecharge::OnCreate() {
  if (bg_) ShowPicture(*bg_, "configimgres", "first");
}

void FirstRecharge::OnBuy() {
  // No purchase is made here: the events window is opened, and then this one closes.
  UIManager::Ins().Show("EventsWindow");
  Close();
}

void FirstRecharge::Dispose() {
  CancelCalls();
  BaseWindow::Dispose();
}

}  // namespace hall
