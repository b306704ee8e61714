#include "core/base/lua/lua_behaviour.h"

#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "engine/base/type.h"

namespace hall {
namespace {

constexpr float kGCInterval = 1;

struct BehaviourClock {
  float lastGCTime = 0;
};

}  // namespace

void ScriptedComponent::Describe(Type<ScriptedComponent>& type) {
  type.Field("luaScriptsName", &ScriptedComponent::luaScriptsName)
      .Computed(
          "LuaScriptsName", [](ScriptedComponent& self) { return self.luaScriptsName; },
          [](ScriptedComponent& self, std::string name) { self.luaScriptsName = std::move(name); })
      .Computed("scriptEnv", &ScriptedComponent::scriptEnv);
  // Lets a template's button call into the script: tap = {"CallScript", "OnBuy", 1}.
  type.Method("CallScript", [](ScriptedComponent& self, std::string_view function, Value first,
                               Value second) { self.CallScript(function, {first, second}); });
}

void ScriptedComponent::OnCreate() {
  scriptEnv_ = LuaMgr::NewTable();
  scriptEnv_.Set("self", this);
  scriptEnv_.Set("view", scriptEnv_);
  const auto script = globals().LuaScriptsDic.find(luaScriptsName);
  if (script == globals().LuaScriptsDic.end()) return Log::Error("严重错误！{}", luaScriptsName);
  LuaMgr::DoString(script->second, luaScriptsName, scriptEnv_);
  luaUpdate_ = scriptEnv_.Get("Update");
  CallScript("Awake");
}

void ScriptedComponent::OnUpdate() {
  if (!luaUpdate_.IsNil()) luaUpdate_.Call();
  if (Time::Now() - LastGCTime() <= kGCInterval) return;
  LuaMgr::Tick();
  LastGCTime() = Time::Now();
}

void ScriptedComponent::OnDestroy() {
  CallScript("OnDestroy");
  luaUpdate_ = {};
  scriptEnv_ = {};
}

void ScriptedComponent::CallScript(std::string_view function, const Value::List& arguments) {
  if (scriptEnv_.HasFunction(function)) LuaMgr::CallFunction(function, scriptEnv_, arguments);
}

float& LuaBehaviour::LastGCTime() { return The<BehaviourClock>().lastGCTime; }

}  // namespace hall
