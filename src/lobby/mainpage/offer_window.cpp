/*
 * Fills the offer window when it is shown and leads on to the shop. The chips are read once per
 * Show, while the remaining time is read again on each tick of the clock.
 */
#include "lobby/mainpage/offer_window.h"

#include "core/base/time_util.h"
#include "core/services/baccarat_util.h"
#include "engine/base/type.h"
#include "engine/widgets/label.h"
#include "lobby/data/hall_data.h"
#include "lobby/mainpage/hall_pop_up_guid.h"
#include "protocol/lobby/recharge.pb.h"

namespace hall {

void OfferWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  chipsLabel_->SetText(BaccaratUtil::FormatNumsWithComma(HallData::PayInfo().irecommendchips()));
  // Drops the clock of an earlier Show before a new one starts, so that repeated showing doesn't
  // stack them.
  CancelCalls();
  CallEvery("clock", 0, 1, [this] { timeLabel_->SetText(TimeUtil::getRecommendLeftTime()); });
}

void OfferWindow::GoToShop() {
  Close();
  ShowShop();
}

void OfferWindow::Describe(Type<OfferWindow>& type) {
  type.Base<BaseWindow>()
      .Field("chipsLabel", &OfferWindow::chipsLabel_)
      .Field("timeLabel", &OfferWindow::timeLabel_);
  type.Method("GoToShop", &OfferWindow::GoToShop);
}

}  // namespace hall
