// A window whose behaviour is a script, which may also define "Show" and "Hide". The Lua side opens and
// closes it; the window manager never sees it.
#pragma once

#include <string>

#include "core/base/lua/lua_behaviour.h"

namespace hall {

class LuaBaseWindow : public ScriptedComponent {
 public:
  virtual void Show(const std::string& key, const Value& openParam, const Action& callBack);
  virtual void Hide(bool isDestroy, const Action& callBack);
  // Destroys nothing: that is the script's to do.
  virtual void Dispose();

  static void Describe(Type<LuaBaseWindow>& type);

 protected:
  float& LastGCTime() override;

 private:
  std::string key_;
  Value openParam_;
};

}  // namespace hall
