/*
 * Runs Lua scripts through the bridge and judges them by the text they note down. The fixture
 * points the script root at a temporary folder and stores an AppConfig script whose note function
 * appends to the global heard, which Heard reads back. Root, key and AppConfig must be in place
 * before InitStart, because every later script relies on note.
 */
#include <gmock/gmock.h>

#include "core/base/global_variable.h"
#include "core/base/lua/lua_behaviour.h"
#include "core/base/lua/lua_helper.h"
#include "core/base/lua/lua_mgr.h"
#include "core/base/scramble.h"
#include "engine/base/files.h"
#include "engine/base/type.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "tests/support/faults.h"

namespace hall {
namespace {

class LuaBridge : public testing::Test {
 protected:
  LuaBridge() {
    RegisterScene(The<Types>());
    RegisterLuaBridge(The<Types>());
    globals().LuaRoot = folder_.path() / "root";
    globals().luaKey = 0xA5;
    Store("Lua/Global/AppConfig.lua", "heard = '' function note(text) heard = heard .. text .. ' ' end");
    EXPECT_TRUE(LuaMgr::InitStart());
  }

  static void Store(const std::string& path, const std::string& script) {
    ReplaceFile(globals().LuaRoot + "/" + path, Scramble(script, globals().luaKey));
  }
  static std::string Heard() { return LuaMgr::Global().Get("heard").AsText(); }

  TemporaryFolder folder_;
};

TEST_F(LuaBridge, RunsScrambledScriptsWithTheirTextIntact) {
  Store("Lua/Mgr/Words.lua", "\xEF\xBB\xBFreturn '大厅'");
  Store("Lua/Mgr/GameMgrLua.lua", R"(
    function Awake() note(require "Mgr/Words") end
    function ShowUI(key, param, done) note(key .. param) done() end)");
  ASSERT_TRUE(LuaMgr::StartUp());
  bool shown = false;
  LuaMgr::LuaShowUI("Bank", 7, [&] { shown = true; });
  LuaMgr::HideAllUI();
  // Awake notes the required text with its byte order mark gone, then ShowUI joins "Bank" and 7.
  // The script defines nothing for hiding, and HideAllUI adds no text.
  EXPECT_EQ(Heard(), "大厅 Bank7 ");
  EXPECT_TRUE(shown);
  EXPECT_FALSE(LuaMgr::Global().HasFunction("Awake"));
}

TEST_F(LuaBridge, ReadsNothingOutsideItsRootAndReportsAMissingMainScript) {
  Store("../secret.lua", "note 'escaped'");
  const CaughtFaults faults;
  LuaMgr::DoString("require '../secret.lua'", "chunk");
  EXPECT_THROW(LuaHelper::LoadTxtFile("../secret.lua"), LuaError);
  EXPECT_FALSE(LuaMgr::StartUp());
  EXPECT_EQ(Heard(), "");
  // LoadTxtFile throws to its caller, so the two reported lines belong to the DoString and StartUp
  // calls.
  EXPECT_EQ(faults.lines.size(), 2u);
}

TEST_F(LuaBridge, ABehaviourFollowsItsObject) {
  globals().LuaScriptsDic["Lamp"] = R"(
    for _, step in ipairs { "Awake", "Start", "Update", "OnDisable", "OnDestroy" } do
      view[step] = function() note(self.object.name .. step) end
    end)";
  auto behaviour = std::make_unique<LuaBehaviour>();
  behaviour->luaScriptsName = "Lamp";
  // Destroy comes before the first step, yet Start and Update still run: the object is only taken
  // down after that step's update.
  Object::Create("a").AddComponent(std::move(behaviour)).object().Destroy();
  The<World>().Step(0.1f);
  EXPECT_EQ(Heard(), "aAwake aStart aUpdate aOnDisable aOnDestroy ");
}

}  // namespace
}  // namespace hall
