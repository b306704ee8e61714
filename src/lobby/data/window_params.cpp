/*
 * Describes the two popups' parameters to the type system and opens the reward popup with them.
 */
#include "lobby/data/window_params.h"

#include "core/base/noti_const.h"
#include "core/base/offer.h"
#include "ui/windows/ui_manager.h"

namespace hall {

void getChips::Describe(Type<getChips>& type) {
  using G = getChips;
  type.Constructible().FIELD(G, Basechips).FIELD(G, chipsType).FIELD(G, Extrachips).FIELD(G, Viplevel);
}

void ShowChipReward(int64_t chips) {
  // The bonus keeps its default of zero, so the sum shown is the plain amount.
  UIManager::Ins().Show(NotiConst::M_GetChips, getChips{chips, getChips::kReward});
}

void findPWData::Describe(Type<findPWData>& type) {
  type.Constructible().FIELD(findPWData, isAccount).FIELD(findPWData, FromUIName);
}

}  // namespace hall
