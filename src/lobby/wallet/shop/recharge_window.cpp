/*
 * Keeps a window and its Lua script in step: the base shows first and hides last, so the script
 * runs inside the base's showing.
 */
#include "lobby/wallet/shop/recharge_window.h"

#include "engine/base/type.h"
#include "ui/windows/lua_base_window.h"

namespace hall {

void RechargeWindow::Describe(Type<RechargeWindow>& type) { type.Base<BaseWindow>(); }

void RechargeWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  // The callback goes to the base alone.
  if (auto* script = object().GetComponent<LuaBaseWindow>()) script->Show(key, openParam, nullptr);
}

void RechargeWindow::Hide(bool isDestroy, const Action& callBack) {
  if (auto* script = object().GetComponent<LuaBaseWindow>()) script->Hide(false, nullptr);
  BaseWindow::Hide(isDestroy, callBack);
}

}  // namespace hall
