// The real main script, with two small features of the test's own, read as a developer's plain scripts.
#include <gtest/gtest.h>

#include "core/base/app_facade.h"
#include "core/base/deployment.h"
#include "core/base/global_variable.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/register.h"
#include "core/flow/script_update.h"
#include "engine/base/files.h"
#include "engine/base/type.h"

namespace hall {
namespace {

// Both features relay "alone", yet it must be posted once. "both" has a Lua handler but no relay,
// so it is logged and never reaches the listener.
TEST(MainScript, GathersTheFeaturesAndRelaysOnlyWhatTheyList) {
  const TemporaryFolder folder;
  const auto scripts = folder.path() / "Lua";
  std::filesystem::copy("content/core/scripts", scripts, std::filesystem::copy_options::recursive);
  // Written after the copy because a plain recursive copy fails on a file that already exists.
  // This version replaces the real configuration with a log that note appends to.
  ReplaceFile(scripts / "Global/AppConfig.lua", "log = ''; function note(what) log = log .. what .. ' ' end");
  ReplaceFile(scripts / "Features/AFeature.lua",
              "return { relays = { 'alone' }, awake = function() note 'awake' end, on = { both = note } }");
  ReplaceFile(
      scripts / "Features/BFeature.lua",
      "return { relays = { 'alone' }, windows = { Own = note }, hide_all = function() note 'hidden' end }");
  // The scripts here are not scrambled, so the folder and the flag must be set before
  // LoadLuaScriptsText gathers them.
  deployment().developerFolder = folder.path();
  globals().isLan = true;
  RegisterCoreBase(The<Types>());
  std::string posted;
  Mediator& listener = facade().RegisterMediator<Mediator>("listener");
  for (const char* name : {"alone", "both"})
    listener.Listen(name, [&](const Value& body) { posted += body.AsText(); });

  ScriptUpdate::LoadLuaScriptsText();
  ASSERT_TRUE(LuaMgr::InitStart() && LuaMgr::StartUp());
  LuaMgr::SendNotification("alone", "once");
  LuaMgr::SendNotification("both", "heard");
  LuaMgr::LuaShowUI("Own", "shown");
  LuaMgr::HideAllUI();
  EXPECT_EQ(posted, "once");
  // The log holds one word per route in call order: awake from StartUp, heard from the
  // notification, shown from the window and hidden from HideAllUI.
  EXPECT_EQ(LuaMgr::Global().Get("log").AsText(), "awake heard shown hidden ");
}

}  // namespace
}  // namespace hall
