#include "lobby/social/register.h"

#include "core/base/lobby_hooks.h"
#include "engine/base/type.h"
#include "lobby/data/casino_chat_util.h"
#include "lobby/data/friend_data_mgr.h"
#include "lobby/data/friend_util.h"
#include "lobby/data/red_point_util.h"
#include "lobby/social/chat/baccaret_chat_item.h"

namespace hall {
namespace {

void ForgetAccount() {
  FriendDataMgr::getInstance().Clear();
  FriendUtil::Ins().Clear();
  RedPointUtil::Ins().Clear();
  CasinoChatUtil::dispose();
}

}  // namespace

void RegisterSocial(Types& types) {
  types.Add<RedPointUtil, FriendUtil, FriendInfo, FriendTradeInfo, FriendDataMgr>();
  types.Add<sitePeople, SeatedPlayer, ChatWordItemData, CasinoChatUtil, BaccaretChatItem>();
  lobbyHooks().returningToStartUp.Add(lobbyHooks(), ForgetAccount);
}

}  // namespace hall
