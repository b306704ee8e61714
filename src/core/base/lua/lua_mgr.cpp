#include "core/base/lua/lua_mgr.h"

#include "core/base/deployment.h"
#include "core/base/global_variable.h"
#include "core/base/lua/lua_behaviour.h"
#include "core/base/lua/lua_helper.h"
#include "core/base/scramble.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/type.h"

namespace hall {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct LuaSide {
  std::optional<LuaRuntime> luaEnv;
  LuaTable luaMainEnv;
};

LuaSide& side() { return The<LuaSide>(); }

LuaRuntime& Runtime() {
  if (!side().luaEnv) throw LuaError("the Lua runtime has not been started");
  return *side().luaEnv;
}

std::string RequiredScript(std::string_view path) {
  if (auto script = LuaMgr::ReadScript(path)) return *std::move(script);
  throw LuaError(fmt::format("cannot read the script {}", path));
}

void CallMain(std::string_view function, const Value::List& arguments) {
  LuaMgr::CallFunction(function, side().luaMainEnv, arguments);
}

}  // namespace

bool LuaMgr::InitStart() {
  side().luaMainEnv = {};
  side().luaEnv.emplace().SetLoader(MyLoader);
  if (!GetLuaAppConfig()) return false;
  InitThirdLibs();
  Log::Info("lua 初始化完毕！");
  return true;
}

bool LuaMgr::StartUp() {
  return Guarded("GameMgrLua", [] {
    side().luaMainEnv = NewTable();
    Runtime().Run(LoadLuaMainScript(), "GameMgrLua", side().luaMainEnv);
    CallMain("Awake", {});
  });
}

void LuaMgr::Close() {
  CallMain("OnDisable", {});
  side().luaEnv.reset();
}

LuaTable LuaMgr::Global() { return side().luaEnv ? Runtime().Globals() : LuaTable(); }

LuaTable LuaMgr::MainEnv() { return side().luaMainEnv; }

LuaTable LuaMgr::NewTable(bool) { return side().luaEnv ? Runtime().NewEnvironment() : LuaTable(); }

Value::List LuaMgr::CallFunction(std::string_view funcName, const LuaTable& envTable,
                                 const Value::List& args) {
  Value::List results;
  Guarded(funcName, [&] {
    const LuaTable table = envTable ? envTable : Global();
    if (!table.HasFunction(funcName)) return Log::Error("不存在该FuncName：{}", funcName);
    results = table.Call(funcName, args);
  });
  return results;
}

Value::List LuaMgr::DoString(std::string_view script, std::string_view chunk, const LuaTable& env) {
  Value::List results;
  Guarded(chunk, [&] { results = Runtime().Run(script, chunk, env); });
  return results;
}

Value::List LuaMgr::DoFile(std::string filename, const LuaTable& env) {
  std::string script;
  if (!Guarded("DoFile", [&] { script = MyLoader(filename); })) return {};
  return DoString(script, filename, env);
}

void LuaMgr::Tick() {
  if (side().luaEnv) Runtime().Tick();
}

bool LuaMgr::GetLuaAppConfig() {
  return Guarded("AppConfig", [] { Runtime().Run(LoadLuaAppConfigScript(), "AppConfig"); });
}

void LuaMgr::InitThirdLibs() {
  Log::Info("------------ 初始化第三方库 -------------");
  Runtime().AddNativeModules();
}

std::string LuaMgr::LoadLuaAppConfigScript() {
  if (auto downloaded = ReadScript("Lua/Global/AppConfig.lua")) return *std::move(downloaded);
  if (const auto builtIn = The<Assets>().Find<std::string>("Lang/AppConfig")) return *builtIn;
  throw LuaError("there is no configuration script");
}

std::string LuaMgr::LoadLuaMainScript() { return RequiredScript("Lua/Mgr/GameMgrLua.lua"); }

std::string LuaMgr::MyLoader(std::string& fullPath) {
  if (fullPath.find('.') == fullPath.npos) fullPath = "Lua/" + fullPath + ".lua";
  return RequiredScript(fullPath);
}

std::optional<std::string> LuaMgr::ReadScript(std::string_view path) {
  const bool scrambled = globals().LuaIsEncry();
  const auto file = JoinInside(scrambled ? globals().LuaRoot : deployment().developerFolder, path);
  auto script = file ? ReadFile(*file) : std::nullopt;
  if (script && scrambled) script = Scramble(*std::move(script), globals().luaKey);
  if (script && script->starts_with(kByteOrderMark)) script->erase(0, kByteOrderMark.size());
  return script;
}

void LuaMgr::LuaShowUI(std::string_view key, const Value& param, const Action& callBack) {
  CallMain("ShowUI", {key, param, callBack});
}

void LuaMgr::HideAllUI() { CallMain("HideAll", {}); }

void LuaMgr::SendNotification(std::string_view noti, const Value& obj) {
  CallMain("SendNotification", {noti, obj});
}

void LuaMgr::Describe(Type<LuaMgr>& type) {
  type.Static("NewTable", &NewTable)
      .Static("CallFunction", &CallFunction)
      .Static("DoString", &DoString)
      .Static("DoFile", &DoFile)
      .Static("LuaShowUI", &LuaShowUI)
      .Static("HideAllUI", &HideAllUI)
      .Static("SendNotification", &SendNotification);
}

void RegisterLuaBridge(Types& types) { types.Add<LuaMgr, LuaBehaviour, LuaHelper>(); }

}  // namespace hall
