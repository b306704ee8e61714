// The bridge to the Lua side: the one runtime, the configuration and main scripts, and the calls into the
// main script. An error in a script is reported as a fault and goes no further.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/fwd.h"
#include "engine/script/lua_runtime.h"

namespace hall {

class LuaMgr {
 public:
  // Makes the runtime and runs the configuration script. False when that fails.
  static bool InitStart();
  // Runs the main script and its "Awake". False when that fails.
  static bool StartUp();
  static void Close();

  // Empty while there is no runtime.
  static LuaTable Global();
  static LuaTable MainEnv();
  static LuaTable NewTable(bool setGlobalEnv = true);

  // Without a table these use the globals.
  static Value::List CallFunction(std::string_view funcName, const LuaTable& envTable,
                                  const Value::List& args = {});
  static Value::List DoString(std::string_view script, std::string_view chunk, const LuaTable& env = {});
  static Value::List DoFile(std::string filename, const LuaTable& env = {});
  static void Tick();

  static bool GetLuaAppConfig();
  static void InitThirdLibs();
  // These three throw when the script cannot be read.
  static std::string LoadLuaAppConfigScript();
  static std::string LoadLuaMainScript();
  static std::string MyLoader(std::string& fullPath);

  // The plain text of a file under the scripts' root; nothing when it is missing or the path leaves the root.
  static std::optional<std::string> ReadScript(std::string_view path);

  static void LuaShowUI(std::string_view key, const Value& param = {}, const Action& callBack = nullptr);
  static void HideAllUI();
  static void SendNotification(std::string_view noti, const Value& obj = {});

  static void Describe(Type<LuaMgr>& type);
};

// Describes the bridge, LuaBehaviour and LuaHelper.
void RegisterLuaBridge(Types& types);

}  // namespace hall
