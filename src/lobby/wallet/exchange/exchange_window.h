// The diamond exchange, "ExchangeDTC": offers of chips for diamonds, as the server lists them, and the
// player's chips. It also leads to the VIP window and the shop.
#pragma once

#include <memory>
#include <string>

#include "lobby/social/listening_window.h"
#include "ui/lists/loop_scroll_view.h"

namespace hall {

namespace pb {
class RechargeData;
class RechargeDataRes;
class CGameShortDataRes;
}  // namespace pb

class Label;
class Sprite;
class UINumberChange;

// One entry of the scroll list. It shares ownership of its offer, so the entry stays valid after
// the server's reply is gone.
struct ExchangeItemData : LoopItemData {
  static void Describe(Type<ExchangeItemData>& type);
  explicit ExchangeItemData(std::shared_ptr<const pb::RechargeData> offer) : data(std::move(offer)) {}
  // Must not be null: OnItemInit dereferences it unchecked.
  std::shared_ptr<const pb::RechargeData> data;
};

// One offer.
class ExchangeItem : public Component {
 public:
  static void Describe(Type<ExchangeItem>& type);
  void SetItemInfo(const pb::RechargeData& offer);
  void OnExchange();

 protected:
  void OnCreate() override;

 private:
  // Null until the first SetItemInfo; until then OnExchange does nothing.
  std::shared_ptr<const pb::RechargeData> mData_;
  // Only badgeWord_ may be left unset; the other labels are used without a check.
  Ref<Label> oldchipsLab_, newchipsLab_, extraLab_, priceLab_, badgeWord_;
  Ref<Sprite> chipTexture_, BestValueGo_;
  Ref<Object> disCount_;
};

class ExchangeWindow : public ListeningWindow {
 public:
  static void Describe(Type<ExchangeWindow>& type);
  // Cheaper first.
  static bool MoneySort(const pb::RechargeData& first, const pb::RechargeData& second);
  static void PlayMywinTips(int64_t basechips, int64_t extrachips, int vip);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void ShowItemList(const pb::RechargeDataRes& reply);
  void UpdateItemsUI();
  void OnExchangeRes();
  void UpdateShowInfo();
  void UpdateChipsCount(const pb::CGameShortDataRes& reply);
  // Closes the window and announces it to both native and Lua listeners, unlike OnVip and
  // OnRecharge, which close it and open another window.
  void OnClose();
  void OnVip();
  void OnRecharge();

 protected:
  void OnCreate() override;

 private:
  void OnItemInit(LoopItemObject& item, LoopItemData& data);

  // Sorted by price and rebuilt whole by each ShowItemList; UpdateItemsUI hands it to the scroll
  // view.
  LoopItems itemDataList_;
  // bgFx_ is the effect played on bgframe_, and stays empty when there is no frame.
  Ref<Object> bgframe_, bgFx_;
  Ref<LoopScrollView> scrollview_;
  Ref<UINumberChange> chipsLab_;
};

}  // namespace hall
