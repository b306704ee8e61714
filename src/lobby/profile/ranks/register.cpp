/*
 * Adds the ranking, VIP and free-chip types to the registry and binds their request notifications
 * to commands on the facade.
 */
#include "lobby/profile/ranks/register.h"

#include "core/base/app_facade.h"
#include "engine/base/type.h"
#include "lobby/profile/ranks/free_chips.h"
#include "lobby/profile/ranks/rank_item.h"
#include "lobby/profile/ranks/rank_list_proxy.h"
#include "lobby/profile/ranks/rank_list_window.h"
#include "lobby/profile/ranks/ranking_window.h"
#include "lobby/profile/ranks/vip_chips_windows.h"
#include "lobby/profile/ranks/vip_window.h"

namespace hall {

void RegisterRanks(Types& types) {
  types.Add<RankListProxy, RankItem, TopThreeItem, RankListWindow, RankingProxy, RankingWindow>();
  types.Add<VipUtil, VipProxy, VipCell, VipWindow>();
  types.Add<FreeChipUtil, FreeChipPopWindow, FreeChipsShow>();
  types.Add<VipChipsWindow, VipGiveChipsWindow, VipExtraChipsWindow>();
  facade().registerMultiCommand<RankListCommand>({RankNoti::RANK_LIST_REQ, RankNoti::RANK_MYDATA_REQ});
  // VipCommand expects a pb::BJL_RankinglistReq as the body. The VIP window does not come this
  // way: it asks through RankListProxy directly.
  facade().registerMultiCommand<VipCommand>({kBankerListReq});
}

}  // namespace hall
