/*
 * Starts a scene by opening its first window; in the lobby, kept toasts wait for the main page's
 * callback.
 */
#include "ui/windows/scene_starters.h"

#include "core/base/lobby_hooks.h"
#include "core/base/lua/lua_mgr.h"
#include "core/services/pending_recharge.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/window_templates.h"

namespace hall {

void UIStart::OnStart() {
  LuaMgr::LuaShowUI(WindowKey::kMainPage, {}, [] {
    Log::Info("加载主页面啦");
    ShowToastKeptForLobby();
  });
  LobbyHooks& lobby = lobbyHooks();
  // Only a stored receipt for the current user raises the signal; the handling is left to its
  // listeners.
  if (PendingRecharge(lobby.userId()).Has(PendingRecharge::Item::Receipt)) lobby.receiptStored.Emit();
}

void UIFight::OnStart() { UIManager::Ins().Show("FightInfo"); }

}  // namespace hall
