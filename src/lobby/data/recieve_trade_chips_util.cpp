#include "lobby/data/recieve_trade_chips_util.h"

#include "core/base/offer.h"
#include "engine/base/log.h"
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

// A notice of no chips would tell the player of a gift that is not there ("sent you chips: -5").
void RecieveTradeChipsUtil::SetInfo(const std::string& name, int64_t chipcount) {
  if (chipcount <= 0) return Log::Warn("A received transfer of no chips ({}) is not told", chipcount);
  Ins().RecieveList.push_back({name, chipcount});
  ShowTradeChipWindow();
}

void RecieveTradeChipsUtil::ShowTradeChipWindow() {
  if (Ins().RecieveList.empty()) return UIManager::Ins().Hide(kBanner, true);
  UIManager::Ins().Show(kBanner);
}

}  // namespace hall
