/*
 * Runs the prize lottery window with its wheel tab, exchange tab and contact form. Show registers
 * the proxy and the mediator and then asks for both prize lists; the replies come back through the
 * mediator, go into RedeemUtil and are drawn from there by the tab handlers. The wheel's list also
 * opens the wheel tab and decides whether there is an exchange tab at all. A successful exchange
 * asks for its list again and refills the cells a moment later.
 */
#include "lobby/wallet/lottery/redeem_window.h"

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/catch_fish_utils.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/label.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/wallet/lottery/lucky_exchange.h"
#include "lobby/wallet/lottery/redeem_item.h"
#include "lobby/wallet/lottery/redeem_proxy.h"
#include "lobby/wallet/lottery/redeem_util.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/prize_lottery.pb.h"
#include "ui/language/lan_util.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

using namespace RedeemNoti;

constexpr int kExchangeTabText = 2075, kLotteryTabText = 2077;
constexpr int kExchangedText = 2313, kContactSentText = 2302;
// Put in front of a tab's caption: kOn for the open tab, kOff for the other.
constexpr char kOff[] = "[886AE6]", kOn[] = "[ffffff]";
constexpr int kNameAndPhone = 915301;
constexpr float kRefillSeconds = 0.2f;
const Vec3 kLotteryTitleAt{413, -3, 0}, kExchangeTitleAt{-413, -3, 0}, kLoneTabAt{312, 0, 0};

class RedeemMediator : public WindowMediator {
 public:
  explicit RedeemMediator(RedeemWindow& window) : WindowMediator("RedeemMediator", window) {
    Relay(REDEEM_LOTTERY_RES, window, &RedeemWindow::setList);
    Relay(REDEEM_EXCHANGE_RES, window, &RedeemWindow::setExchangeList);
    // The wheel gets no reply here; RedeemProxy has put it in RedeemUtil's myLotteryResult
    // beforehand.
    Listen(LOTTERY_DRAW_RES, window, [&window] { window.wheel().stopRoll(); });
    Listen(LOTTERY_CONTACTINFO_RES, window, &RedeemWindow::ConTactinfoRes);
    Listen(EXCHANGE_RES, window, &RedeemWindow::ExchangeSucess);
    Listen(ZHONGJIANGHOU, window, &RedeemWindow::UpdateInfo);
    Listen(JIFENBUZU, window, [&window] { window.wheel().lotteryNotEnough(); });
  }
};

}  // namespace

void RedeemContactInfo::Describe(Type<RedeemContactInfo>& type) {
  using C = RedeemContactInfo;
  type.Field("Name", &C::Name_)
      .Field("Phone", &C::Phone_)
      .Field("Address", &C::Address_)
      .METHOD(C, OnConfirm);
}

void RedeemContactInfo::OnConfirm() {
  // The address may stay empty, the name and the phone may not. The form stays open after sending
  // until ConTactinfoRes closes it.
  if (Name_->text().empty() || Phone_->text().empty()) return ShowToast(kNameAndPhone);
  pb::lotteryContactinfoReq request;
  request.set_iuserid(AccountUtil::UserID());
  request.set_sname(Name_->text());
  request.set_sphone(Phone_->text());
  request.set_saddress(Address_->text());
  facade().SendNotification(LOTTERY_CONTACTINFO_REQ, request);
}

void RedeemWindow::Describe(Type<RedeemWindow>& type) {
  using W = RedeemWindow;
  type.Base<ListeningWindow>()
      .Field("firstTabBtn", &W::firstTabBtn_)
      .Field("firstTexture", &W::firstTexture_);
  type.Field("thirdTexture", &W::thirdTexture_).Field("thirdTextures", &W::thirdTextures_);
  type.Field("firstAndSecond", &W::firstAndSecond_).Field("contactWindow", &W::contactWindow_);
  type.Field("selectTitle", &W::selectTitle_).Field("firstTabLab", &W::firstTabLab_);
  type.Field("thirdTabLab", &W::thirdTabLab_).Field("redeemNumLab", &W::redeemNumLab_);
  type.Field("luckExchange", &W::luckExchange_).Field("itemList", &W::itemList_);
  type.FIELD(W, currentSelectPanel).FIELD(W, cashIsOpen).FIELD(W, isHaveInitData);
  type.METHOD(W, setList)
      .METHOD(W, setExchangeList)
      .METHOD(W, LotteryTabHandler)
      .METHOD(W, ExchangeTabHandler);
  type.METHOD(W, ExchangeSucess).METHOD(W, UpdateInfo).METHOD(W, ConTactinfoRes).METHOD(W, ShowContact);
  type.METHOD(W, OnClose);
  type.Method("qingqiuchoujiangxinxi", &W::LotteryTabHandler);
  type.Method("LotteryNotEnough", [](W& window) { window.wheel().lotteryNotEnough(); });
  // Despite the name it is registered under, this stops the wheel; the form itself is opened by
  // ShowContact.
  type.Method("ShowContactWindow", [](W& window) { window.wheel().stopRoll(); });
}

void RedeemWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  ListeningWindow::Show(key, openParam, callBack);
  // The proxy must be there before the two requests below, because RedeemCommand drops a request
  // when no proxy is registered. The mediator likewise has to be listening before the replies
  // arrive.
  roles().AddProxy<RedeemProxy>();
  roles().AddMediator<RedeemMediator>(*this);
  UpdateInfo();
  facade().SendNotification(REDEEM_LOTTERY_REQ, RedeemUtil::kWheel);
  facade().SendNotification(REDEEM_LOTTERY_REQ, RedeemUtil::kExchange);
}

void RedeemWindow::Hide(bool isDestroy, const Action& callBack) {
  ListeningWindow::Hide(isDestroy, callBack);
  RedeemUtil::dispose();
}

// Reads the stored count, so whoever changes the count must store it before sending ZHONGJIANGHOU.
void RedeemWindow::UpdateInfo() {
  redeemNumLab_->SetText(CatchFishUtils::ConvertNum(HallData::Player().iuserlottery()));
}

void RedeemWindow::setList(const pb::lotterylistRes& reply) {
  cashIsOpen = reply.icanexchange() == 1;
  IsOpenExchange();
  // Stored before LotteryTabHandler runs, which does nothing without isHaveInitData and draws from
  // the stored list.
  isHaveInitData = RedeemUtil::setData(&reply);
  LotteryTabHandler();
}

void RedeemWindow::setExchangeList(const pb::lotterylistRes& reply) {
  // Stores the prizes without drawing them; the cells change the next time ExchangeTabHandler
  // runs.
  isHaveInitData = RedeemUtil::setData(&reply);
}

void RedeemWindow::IsOpenExchange() {
  if (cashIsOpen) return thirdTextures_->SetActive(false);
  // Without the exchange its tab button goes, and the lottery caption moves to the place kept for
  // a lone tab.
  firstTabBtn_->SetActive(false);
  thirdTabLab_->object().SetLocalPosition(kLoneTabAt);
  thirdTextures_->SetActive(true);
}

void RedeemWindow::LotteryTabHandler() {
  thirdTexture_->SetActive(true);
  firstTexture_->SetActive(false);
  // The tab pictures above change at once, but the panel waits for data. When the wheel is already
  // open the call ends here, so a repeated click doesn't set up its prizes again.
  if (!isHaveInitData || currentSelectPanel == kLotteryPanel) return;
  currentSelectPanel = kLotteryPanel;
  firstAndSecond_->SetActive(false);
  luckExchange_->object().SetActive(true);
  contactWindow_->SetActive(false);
  firstTabLab_->SetText(kOff + LanUtil::getValue(kExchangeTabText));
  thirdTabLab_->SetText(kOn + LanUtil::getValue(kLotteryTabText));
  selectTitle_->SetLocalPosition(kLotteryTitleAt);
  luckExchange_->SetItemInfo(RedeemUtil::Ins().Lottery);
}

void RedeemWindow::ExchangeTabHandler() {
  firstTexture_->SetActive(true);
  thirdTexture_->SetActive(false);
  thirdTextures_->SetActive(false);
  // Unlike the lottery tab, an already open exchange tab isn't turned away: ExchangeSucess relies
  // on this to refill the cells in place.
  if (!isHaveInitData) return;
  currentSelectPanel = kExchangePanel;
  firstAndSecond_->SetActive(true);
  luckExchange_->object().SetActive(false);
  contactWindow_->SetActive(false);
  firstTabLab_->SetText(kOn + LanUtil::getValue(kExchangeTabText));
  thirdTabLab_->SetText(kOff + LanUtil::getValue(kLotteryTabText));
  selectTitle_->SetLocalPosition(kExchangeTitleAt);
  const auto& prizes = RedeemUtil::Ins().Exchange;
  // With 8 cells and 3 prizes, the first 3 are filled and the other 5 hidden; prizes beyond the
  // last cell aren't shown. If just the wheel's list has arrived, Exchange is empty and every cell
  // is hidden.
  for (size_t cell = 0; cell < itemList_.size(); ++cell) {
    itemList_[cell]->object().SetActive(cell < prizes.size());
    if (cell < prizes.size()) itemList_[cell]->setData(prizes[cell]);
  }
}

void RedeemWindow::ExchangeSucess() {
  ShowToast(kExchangedText);
  PublicProxy::Ins().sendShortDataReq();
  facade().SendNotification(REDEEM_LOTTERY_REQ, RedeemUtil::kExchange);
  // Makes UpdateInfo redraw the ticket count, which DrawResultRes stored before announcing the
  // exchange.
  facade().SendNotification(ZHONGJIANGHOU);
  // The list asked for above comes back later and setExchangeList draws nothing, so the cells are
  // filled after 0.2 seconds from the list held by then.
  CallLater("refill", kRefillSeconds, [this] { ExchangeTabHandler(); });
}

void RedeemWindow::ConTactinfoRes() {
  ShowToast(kContactSentText);
  contactWindow_->SetActive(false);
}

// After a physical prize the wheel's win panel leads here.
void RedeemWindow::ShowContact() { contactWindow_->SetActive(true); }

}  // namespace hall
