#include "lobby/data/recieve_trade_chips_util.h"

#include "core/base/offer.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kBanner[] = "RecieveTradeChips";

}  // namespace

void RecieveInfo::Describe(Type<RecieveInfo>& type) {
  type.Constructible().FIELD(RecieveInfo, user_name).FIELD(RecieveInfo, chips_count);
}

RecieveTradeChipsUtil& RecieveTradeChipsUtil::Ins() { return The<RecieveTradeChipsUtil>(); }

void RecieveTradeChipsUtil::Describe(Type<RecieveTradeChipsUtil>& type) {
  using U = RecieveTradeChipsUtil;
  type.Single().FIELD(U, RecieveList).OFFER(U, SetInfo).OFFER(U, ShowTradeChipWindow);
}

void RecieveTradeChipsUtil::SetInfo(const std::string& name, int64_t chipcount) {
  Ins().RecieveList.push_back({name, chipcount});
  ShowTradeChipWindow();
}

void RecieveTradeChipsUtil::ShowTradeChipWindow() {
  if (Ins().RecieveList.empty()) return UIManager::Ins().Hide(kBanner, true);
  UIManager::Ins().Show(kBanner);
}

}  // namespace hall
