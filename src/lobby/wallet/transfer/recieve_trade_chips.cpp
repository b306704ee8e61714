/*
 * Shows the waiting chip notices one by one in a sliding banner. `ShowPopWindow` displays the
 * front of the queue, and a tap removes it and schedules the next. `ishowing_` is true from the
 * slide's start until the tap.
 */
#include "lobby/wallet/transfer/recieve_trade_chips.h"

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "engine/animation/tween_components.h"
#include "engine/widgets/label.h"
#include "lobby/data/recieve_trade_chips_util.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kNoticeText = 2194;
constexpr float kPauseSeconds = 0.5f;
const Vec3 kOutside{-158, 0, 0};
const Vec3 kInside{112, 0, 0};
const Vec3 kGone{-500, 0, 0};

}  // namespace

void RecieveTradeChipsWindow::Describe(Type<RecieveTradeChipsWindow>& type) {
  using W = RecieveTradeChipsWindow;
  type.Base<BaseWindow>().Field("img", &W::img_).Field("noticeLable", &W::noticeLable_).Field("tp", &W::tp_);
  type.Field("ishowing", &W::ishowing_).METHOD(W, ShowPopWindow).METHOD(W, OnTapBanner);
}

void RecieveTradeChipsWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  ShowPopWindow();
}

void RecieveTradeChipsWindow::ShowPopWindow() {
  // A second call while a notice is up must not restart its slide.
  if (ishowing_) return;
  const auto& queue = RecieveTradeChipsUtil::Ins().RecieveList;
  if (queue.empty()) return UIManager::Ins().Hide(Key, false);
  // Whole-number division drops a fraction of a chip.
  const int64_t amount = queue.front().chips_count / static_cast<int64_t>(GlobalVariable::ChipsScale);
  noticeLable_->SetText(LanUtil::getValue(kNoticeText, amount));
  object().SetActive(true);
  tp_->from = kOutside;
  tp_->to = kInside;
  tp_->Restart();
  ishowing_ = true;
}

void RecieveTradeChipsWindow::OnTapBanner() {
  if (!ishowing_) return;
  // The tween is stopped before the banner is moved, or it could pull the banner back.
  tp_->SetEnabled(false);
  tp_->object().SetLocalPosition(kGone);
  auto& queue = RecieveTradeChipsUtil::Ins().RecieveList;
  if (!queue.empty()) queue.erase(queue.begin());
  ishowing_ = false;
  // After the pause the next notice is shown, or the window hides if none is left.
  CallLater("next", kPauseSeconds, [this] { ShowPopWindow(); });
}

}  // namespace hall
