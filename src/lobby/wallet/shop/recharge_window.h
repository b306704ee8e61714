// The shop, "Recharge" and "weixinRecharge": a window that the window manager opens like any other, whose
// behaviour is the script of its `LuaBaseWindow`. So both the Lua side and code can open it by key.
#pragma once

#include <string>

#include "ui/windows/base_window.h"

namespace hall {

class RechargeWindow : public BaseWindow {
 public:
  static void Describe(Type<RechargeWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;
};

}  // namespace hall
