/*
 * Runs a scripted window and the lobby's opening against small Lua scripts and checks what those
 * scripts were told. The fixture writes its scripts in scrambled form before it starts Lua. The
 * scripts report through a global say function into one list, and Said joins that list into a
 * single string, so a test checks the calls and their order together.
 */
#include <gtest/gtest.h>

#include "core/base/global_variable.h"
#include "core/base/lobby_hooks.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/scramble.h"
#include "core/services/pending_recharge.h"
#include "engine/base/files.h"
#include "engine/base/type.h"
#include "engine/engine.h"
#include "tests/support/settle.h"
#include "ui/register.h"
#include "ui/windows/lua_base_window.h"
#include "ui/windows/scene_starters.h"

namespace hall {
namespace {

struct ScriptedWindows : testing::Test, Tracked {
  ScriptedWindows() {
    RegisterEngine();
    RegisterUi(The<Types>());
    Store("Global/AppConfig",
          "said = {} function say(...) table.move({...}, 1, select('#', ...), #said + 1, said) end");
    Store("Mgr/GameMgrLua", "function Awake() end function ShowUI(key) say(key) end");
    EXPECT_TRUE(LuaMgr::InitStart() && LuaMgr::StartUp());
  }
  static void Store(const std::string& name, const std::string& script) {
    ReplaceFile(globals().LuaRoot + "/Lua/" + name + ".lua", Scramble(script, globals().luaKey));
  }
  static std::string Said() {
    return LuaMgr::DoString("return table.concat(said, ' ')", "test").at(0).AsText();
  }
};

TEST_F(ScriptedWindows, TheScriptHearsShowAndHideAndDisposalDestroysNothing) {
  // The flag goes through tostring because table.concat in Said takes only strings and numbers and
  // would fail on a boolean.
  globals().LuaScriptsDic["Shop"] = R"(
    function Show(key, page) say(self.Key, page) end
    function Hide(destroy) say(tostring(destroy)) end)";
  Object& object = Object::Create("Shop");
  object.SetActive(false);
  auto& window = object.AddComponent<LuaBaseWindow>();
  window.luaScriptsName = "Shop";
  window.Show("Gems", 2, nullptr);
  window.Hide(true, nullptr);
  Settle();
  EXPECT_TRUE(window.IsRunning());
  window.Hide(false, nullptr);
  EXPECT_FALSE(window.IsRunning());
  EXPECT_EQ(Said(), "Gems 2 true false");
}

TEST_F(ScriptedWindows, TheLobbyResumesOnlyItsOwnPlayersReceipt) {
  PendingRecharge(8).Set(PendingRecharge::Item::Receipt, "paid");
  std::vector<int> resumed;
  // Each entry is the user at the time of the event, so a resume in player 7's lobby would put a 7
  // in the list.
  lobbyHooks().receiptStored.Add(*this, [&] { resumed.push_back(lobbyHooks().userId()); });
  for (const int player : {7, 8}) {
    lobbyHooks().userId = [player] { return player; };
    Object::Create("Lobby").AddComponent<UIStart>();
    Settle();
  }
  EXPECT_EQ(resumed, std::vector{8});
  EXPECT_EQ(Said(), "MainPage MainPage");
}

}  // namespace
}  // namespace hall
