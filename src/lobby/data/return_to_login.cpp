/*
 * Wipes the account's traces from the globals and the stored sign-in before it hands over to the
 * scene change that leads back to start-up.
 */
#include "lobby/data/return_to_login.h"

#include "core/base/global_variable.h"
#include "core/base/lobby_hooks.h"
#include "core/flow/scene_change.h"
#include "lobby/data/account_util.h"

namespace hall {

void ReturnToLogin() {
  ThirdPartyToken::SetWeChat_refreshToken("");
  AccountUtil::SetWeChatID("");
  AccountUtil::SetLoginType(ELoginType::guest);

  GlobalVariable& state = globals();
  state.IsChangeAccount = true;
  // Just the lists in memory are emptied, which lets LoadRecords fill them from the next account's
  // files.
  state.scRecordData = {};
  state.bankRecordData = {};
  state.BankWord = state.BankPWInSendChips = state.BankModifyPW = "";
  SceneChange::Ins().BackToAutoUpdate();
}

Event<>& returningToLogin() { return lobbyHooks().returningToStartUp; }

}  // namespace hall
