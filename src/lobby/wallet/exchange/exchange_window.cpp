/*
 * Shows the diamond offers and the player's chips, and sends off the offer that is picked. Show
 * registers the proxy and the mediator and then asks for the list; the mediator brings each answer
 * back to a window method. ShowItemList flattens and sorts the offers into itemDataList_, and the
 * scroll view calls OnItemInit to fill an ExchangeItem from each entry. A press on an item goes
 * out as a notification, and its answer leads to a toast and a request for fresh player data.
 */
#include "lobby/wallet/exchange/exchange_window.h"

#include <algorithm>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "core/services/catch_fish_utils.h"
#include "core/services/chip_format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "lobby/data/publish.h"
#include "lobby/data/window_params.h"
#include "lobby/profile/pictures.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/wallet/exchange/exchange_proxy.h"
#include "protocol/lobby/player.pb.h"
#include "protocol/lobby/recharge.pb.h"
#include "ui/effects/ui_fx.h"
#include "ui/labels/number_change.h"
#include "ui/language/lan_util.h"
#include "ui/language/localised.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace ExchangeNoti;

constexpr int kBackgroundEffect = 1026;
constexpr int kExchangedText = 5007;
constexpr int kNoExtraText = 2939;
constexpr int kExtraText = 2934;
constexpr int64_t kLargestChips = 999'999'999'999;
constexpr float kRollSeconds = 3;
constexpr char kBundle[] = "gamelobbyres";

// The values of ibestvalue that bring up a badge; SetItemInfo hides the badge for every other
// value.
enum Badge { kBestValue = 1, kFirstOnly = 2 };

constexpr int kBestValueText = 915309, kFirstOnlyText = 915310;

// Ties notifications to the window's methods. Relay is used where the method takes the message
// body, Listen where it takes nothing.
class ExchangeMediator : public WindowMediator {
 public:
  explicit ExchangeMediator(ExchangeWindow& window) : WindowMediator("ExchangeMediator", window) {
    Relay(EXCHANGE_ITEMLIST_RES, window, &ExchangeWindow::ShowItemList);
    Listen(EXCHANGE_DTC_RES, window, &ExchangeWindow::OnExchangeRes);
    Listen(HubNoti::userbasedate_res, window, &ExchangeWindow::UpdateShowInfo);
    Relay(HubNoti::USER_NEWSHORTDATA_RES, window, &ExchangeWindow::UpdateChipsCount);
  }
};

}  // namespace

void ExchangeItemData::Describe(Type<ExchangeItemData>& type) { type.FIELD(ExchangeItemData, data); }

void ExchangeItem::Describe(Type<ExchangeItem>& type) {
  using I = ExchangeItem;
  type.Field("oldchipsLab", &I::oldchipsLab_)
      .Field("newchipsLab", &I::newchipsLab_)
      .Field("extraLab", &I::extraLab_);
  type.Field("priceLab", &I::priceLab_)
      .Field("chipTexture", &I::chipTexture_)
      .Field("BestValueGo", &I::BestValueGo_)
      .Field("badgeWord", &I::badgeWord_);
  type.Field("disCount", &I::disCount_)
      .Field("mData", &I::mData_)
      .METHOD(I, SetItemInfo)
      .METHOD(I, OnExchange);
}

void ExchangeItem::OnCreate() {
  disCount_->SetActive(false);
  BestValueGo_->object().SetActive(false);
}

void ExchangeItem::SetItemInfo(const pb::RechargeData& offer) {
  // The item keeps its own copy of the offer, because OnExchange reads the price long after this
  // call has returned.
  mData_ = std::make_shared<pb::RechargeData>(offer);
  priceLab_->SetText(fmt::format("{}", offer.fdollor()));
  ChipFigure::ShowGrouped(oldchipsLab_, offer.ichipsbase());
  ChipFigure::ShowGrouped(newchipsLab_, offer.ichipscount());
  // The base figure appears only when it differs from the full count: 100 and 120 show both
  // labels, 100 and 100 only the new one. Both conditions are passed to SetActive as they are, so
  // filling the same item again also undoes what the offer before it had shown or hidden.
  oldchipsLab_->object().SetActive(offer.ichipsbase() != offer.ichipscount());
  newchipsLab_->object().SetActive(offer.ichipscount() > 0);
  extraLab_->SetText(offer.iextrachip() < 1
                         ? LanUtil::getValue(kNoExtraText)
                         : LanUtil::getValue(kExtraText, ChipFormat::Grouped(offer.iextrachip())));
  ShowPicture(*chipTexture_, kBundle, "recharge/" + offer.szitemid());
  const bool badged = offer.ibestvalue() == kBestValue || offer.ibestvalue() == kFirstOnly;
  BestValueGo_->object().SetActive(badged);
  if (badged) {
    const bool best = offer.ibestvalue() == kBestValue;
    ShowPicture(*BestValueGo_, kBundle, best ? "recharge/ico_bestvalue" : "recharge/ico_firstonly");
    // The badge's word is optional; without that label the picture alone tells the two badges
    // apart.
    if (badgeWord_) badgeWord_->SetText(LanUtil::getValue(best ? kBestValueText : kFirstOnlyText));
  }
}

void ExchangeItem::OnExchange() {
  if (!mData_) return;
  pb::SQExchangeDTC request;
  // The price in whole diamonds; a price that no integer holds buys nothing.
  const float price = mData_->fdollor();
  // Written as a negated range so that a NaN price is turned away too. The upper bound is 2 to the
  // power 31, which a float holds exactly, while the largest int32 is one less and would be
  // rounded. A price of 4.99 asks for 4 diamonds, and 0.5 asks for nothing.
  if (!(price >= 1 && price < 2'147'483'648.0f)) return;
  request.set_diamondnum(static_cast<int32_t>(price));
  facade().SendNotification(EXCHANGE_DTC_REQ, request);
}

void ExchangeWindow::Describe(Type<ExchangeWindow>& type) {
  using W = ExchangeWindow;
  type.Base<ListeningWindow>().Field("bgframe", &W::bgframe_).Field("scrollview", &W::scrollview_);
  type.Field("chipsLab", &W::chipsLab_).Field("itemDataList", &W::itemDataList_);
  type.METHOD(W, ShowItemList).METHOD(W, UpdateItemsUI).METHOD(W, OnExchangeRes).METHOD(W, UpdateShowInfo);
  type.METHOD(W, UpdateChipsCount).METHOD(W, OnClose).METHOD(W, OnVip).METHOD(W, OnRecharge);
  type.Static("MoneySort", &W::MoneySort).Static("PlayMywinTips", &W::PlayMywinTips);
}

// Must stay a strict comparison, false for equal prices: ShowItemList's sort calls it both ways
// round to find out whether two offers cost the same.
bool ExchangeWindow::MoneySort(const pb::RechargeData& first, const pb::RechargeData& second) {
  return first.fdollor() < second.fdollor();
}

void ExchangeWindow::PlayMywinTips(int64_t basechips, int64_t extrachips, int vip) {
  UIManager::Ins().Show(
      "GetChip",
      getChips{
          .Basechips = basechips, .chipsType = getChips::kReward, .Extrachips = extrachips, .Viplevel = vip});
}

void ExchangeWindow::OnCreate() {
  // The handle is kept so that OnClose can cancel the effect.
  if (bgframe_) bgFx_ = AUIFxManager::PlayUIFx(kBackgroundEffect, bgframe_.get(), false, "");
}

void ExchangeWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  ListeningWindow::Show(key, openParam, callBack);
  // The proxy and the mediator come before the request, since they are what hears the answer and
  // hands it to ShowItemList.
  roles().AddProxy<ExchangeProxy>();
  roles().AddMediator<ExchangeMediator>(*this);
  pb::RechargeDataReq request;
  request.set_ipaytype(ExchangeProxy::kDiamondOffers);
  facade().SendNotification(EXCHANGE_ITEMLIST_REQ, request);
  // Puts the chips already known on the label at once, without waiting for an answer.
  UpdateShowInfo();
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_OPEN_EVENT);
}

void ExchangeWindow::Hide(bool isDestroy, const Action& callBack) {
  ListeningWindow::Hide(isDestroy, callBack);
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_CLOSE_EVENT);
}

// Every offer of every channel, cheaper first.
void ExchangeWindow::ShowItemList(const pb::RechargeDataRes& reply) {
  std::vector<std::pair<std::shared_ptr<const pb::RechargeData>, size_t>> offers;
  for (const pb::RechargechannelData& channel : reply.allrecaharge()) {
    for (const pb::RechargeData& offer : channel.channels()) {
      // The second member is the offer's place in the server's order, counted across all channels
      // from 0; the size is read before the new element goes in.
      offers.emplace_back(std::make_shared<pb::RechargeData>(offer), offers.size());
    }
  }
  // Offers of one price keep the server's order.
  std::sort(offers.begin(), offers.end(), [](const auto& first, const auto& second) {
    // std::sort promises nothing about equal elements, so the place breaks the tie. Prices 5, 2, 5
    // at places 0, 1, 2 come out as places 1, 0, 2.
    if (MoneySort(*first.first, *second.first)) return true;
    return !MoneySort(*second.first, *first.first) && first.second < second.second;
  });
  itemDataList_.clear();
  for (const auto& [offer, place] : offers)
    itemDataList_.push_back(std::make_shared<ExchangeItemData>(offer));
  UpdateItemsUI();
}

void ExchangeWindow::UpdateItemsUI() {
  scrollview_->Clear();
  scrollview_->Init(itemDataList_, {*this, &ExchangeWindow::OnItemInit});
}

void ExchangeWindow::OnItemInit(LoopItemObject& item, LoopItemData& data) {
  // Relies on ShowItemList filling the list with ExchangeItemData and nothing else.
  item.Get<ExchangeItem>().SetItemInfo(*data.As<ExchangeItemData>().data);
}

void ExchangeWindow::OnExchangeRes() {
  ShowToast(kExchangedText);
  // The chips label is not touched here; it follows when userbasedate_res reaches UpdateShowInfo.
  PublicProxy::Ins().sendGetBaseData(AccountUtil::UserID());
}

void ExchangeWindow::UpdateShowInfo() {
  chipsLab_->SetValue(NumberType::VALUE, UINumberChange::kGrouped, 0, kLargestChips,
                      AccountUtil::PlayerChips());
}

void ExchangeWindow::UpdateChipsCount(const pb::CGameShortDataRes& reply) {
  // Takes the new figure from the reply itself and runs the label to it over kRollSeconds, whereas
  // UpdateShowInfo reads AccountUtil.
  chipsLab_->ChangeTo(reply.stuserchips().ilongvalue(), kRollSeconds);
}

void ExchangeWindow::OnClose() {
  // Without a bgframe_ no effect was started, and there is nothing to cancel.
  if (bgFx_) AUIFxManager::CancelUIFx(bgFx_.get());
  Close();
  // Native and Lua listeners are reached by separate calls, so the same name is sent twice. OnVip
  // and OnRecharge do not send it, as they open another window in this one's place.
  facade().SendNotification(MAIN_CLOSESTORE_REOPENMAINPAGE);
  LuaMgr::SendNotification(MAIN_CLOSESTORE_REOPENMAINPAGE);
}

void ExchangeWindow::OnVip() {
  Close();
  UIManager::Ins().Show("VIP");
}

void ExchangeWindow::OnRecharge() {
  Close();
  LuaMgr::LuaShowUI(globals().isrechargeweixin ? "weixinRecharge" : "Recharge", true);
}

}  // namespace hall
