/*
 * Registers the types behind signing in and the account, then ties the core's lobby hooks to the
 * account's stores and to the hub. The core raises the hooks, and the functions added here answer
 * them, so an event such as a stored receipt reaches the hub by way of the hook alone. The return
 * to start-up has the longest answer, since it takes the account apart step by step.
 */
#include "lobby/signin/register.h"

#include "core/base/lobby_hooks.h"
#include "engine/base/type.h"
#include "lobby/data/account_util.h"
#include "lobby/data/hall_data.h"
#include "lobby/data/recieve_trade_chips_util.h"
#include "lobby/data/window_params.h"
#include "lobby/signin/auto_update.h"
#include "lobby/signin/bind_windows.h"
#include "lobby/signin/country_list.h"
#include "lobby/signin/find_password_window.h"
#include "lobby/signin/login.h"
#include "lobby/signin/my_upper_or_lpwer_chips.h"
#include "lobby/signin/phone_auto_update.h"
#include "lobby/signin/public_command.h"
#include "lobby/signin/public_proxy.h"
#include "lobby/signin/sms_code.h"
#include "protocol/lobby/chat.pb.h"

namespace hall {
namespace {

void HookIntoCore() {
  LobbyHooks& hooks = lobbyHooks();
  PublicProxy& hub = PublicProxy::Ins();
  hooks.userId = &AccountUtil::UserID;
  hooks.deviceTokenArrived.Add(hooks, &AccountUtil::SetDeviceToken);
  hooks.weChatCodeArrived.Add(hooks, &ThirdPartyToken::SetWeChat_code);
  // The room list belongs to the scene being left, so it is emptied at each change.
  hooks.sceneChanging.Add(hooks, [] { HallData::Ins().chatRoomList.clear(); });
  hooks.taskCompleted.Add(hub, &PublicProxy::SendTaskCompleteReq);
  hooks.receiptStored.Add(hub, &PublicProxy::rechargeVerReq);
  hooks.resumedInLobby.Add(hub, &PublicProxy::RefreshQuietly);
  hooks.resumedInLobby.Add(hub, &PublicProxy::GetFreeMsg);
  // Falls back to the guest login type, takes the hub's proxy away and drops its account data.
  // Ending the session comes last.
  hooks.returningToStartUp.Add(hub, [&hub] {
    AccountUtil::SetLoginType(ELoginType::guest);
    hub.removeProxy();
    hub.ForgetAccount();
    // A gate that broke during start-up would otherwise be reconnected, and the player signed in again.
    Login::EndSession();
  });
}

}  // namespace

void RegisterSignIn(Types& types) {
  types.Add<AccountUtil, ThirdPartyToken, HallData, getChips, findPWData, PublicProxy, Login>();
  types.Add<CountryList, CodeCountdown, AutoUpdate, PhoneAutoUpdate, FindPasswordWindow>();
  types.Add<BindAccountWindow, BindViewWindow, MyUpperOrLpwerChips, RecieveInfo, RecieveTradeChipsUtil>();
  PublicCommand::Register(types);
  HookIntoCore();
}

}  // namespace hall
