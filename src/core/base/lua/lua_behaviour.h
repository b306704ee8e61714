// Components whose behaviour is a script from the script dictionary.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/script/lua_runtime.h"

namespace hall {

// What behaviours and Lua windows share. The script runs in an environment of its own, in which "self" is the
// component and "view" the environment, and may define "Awake", "Start", "Update" and "OnDestroy".
class ScriptedComponent : public Component {
 public:
  std::string luaScriptsName;

  const LuaTable& scriptEnv() const { return scriptEnv_; }

  static void Describe(Type<ScriptedComponent>& type);

 protected:
  void OnCreate() override;
  void OnStart() override { CallScript("Start"); }
  void OnUpdate() override;
  void OnDestroy() override;

  // Does nothing when the script has no such function.
  void CallScript(std::string_view function, const Value::List& arguments = {});
  // When a component of this kind last ticked the runtime; each kind has one clock.
  virtual float& LastGCTime() = 0;

 private:
  LuaTable scriptEnv_;
  Value luaUpdate_;
};

// Its script may also define "OnDisable".
class LuaBehaviour : public ScriptedComponent {
 protected:
  void OnDisable() override { CallScript("OnDisable"); }
  float& LastGCTime() override;
};

}  // namespace hall
