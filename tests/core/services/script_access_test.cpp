// Scripts reach the core's services by name.
#include <gtest/gtest.h>

#include "core/base/global_variable.h"
#include "core/base/register.h"
#include "core/services/register.h"
#include "core/services/time_manager.h"
#include "engine/base/type.h"
#include "engine/engine.h"
#include "engine/script/lua_runtime.h"

namespace hall {
namespace {

// Each test gets a new fixture and so a new Lua state, while the registered types live in the
// shared Types.
class ScriptAccessTest : public testing::Test {
 protected:
  // lua_ is a member, so it is built before this body registers anything.
  ScriptAccessTest() {
    RegisterEngine();
    RegisterCoreBase(The<Types>());
    RegisterCoreServices(The<Types>());
  }

  // Takes the first returned value as text, so a script must return at least one; numbers and
  // booleans are compared by their printed form.
  std::string Evaluate(const std::string& code) { return lua_.Run(code, "test").at(0).ToString(); }

  LuaRuntime lua_;
};

TEST_F(ScriptAccessTest, Helpers) {
  // In the first case the last three digits become the fraction, of which two are shown: 993 gives
  // .99. Placeholders count from {0} although Lua lists count from 1. The last case changes a
  // clone and reads the original.
  const std::pair<const char*, const char*> cases[] = {
      {"return Hall.BaccaratUtil.FormatRealNums(9007199254740993)", "9,007,199,254,740.99"},
      {"return Hall.StringUtil.StringFormat('{0}/{1}', {3, 'five'})", "3/five"},
      {"local r = Hall.FLRandom.New(1); r:GetRndInt(); return r:GetRndInt(100)", "72"},
      {"return table.concat(Hall.FLRandom.GetRndIntFrom(10, 1), ' ')", "1 41"},
      {"Hall.AGameSettings.bSensitivity = 0.25; return Hall.AGameSettings.GetSensitivityScale()", "0.5"},
      {"Hall.GlobalVariable.apkdownload = 'x'; return Hall.GlobalVariable.apkdownload", "x"},
      {"return Hall.CatchFishUtils.FISH_RES_ROOT", "FishRes/Prefab/"},
      {"return Hall.BaccaratUtil.GetNickNameByID(2, {Hall.Message('BJL_PlayerData', {iPlayerID = 2, "
       "szNickName = 'Li'})})",
       "Li"},
      {"local m = Hall.Message('LongType', {iLongValue = 1}); Hall.CatchFishUtils.Clone(m).iLongValue = 2; "
       "return m.iLongValue",
       "1"},
  };
  for (const auto& [code, expected] : cases) EXPECT_EQ(Evaluate(code), expected) << code;
}

// What a game registers from its own `Register` function, scripts reach where they always did.
TEST_F(ScriptAccessTest, GamesOfferTheirOwnSwitchesAndConstants) {
  OfferOfflineSwitch(The<Types>(), "Skeleton");
  OfferFishingConstant(The<Types>(), "SKELETON_BUNDLE_NAME", "skeletonres");
  EXPECT_FALSE(globals().Offline("Skeleton"));
  EXPECT_EQ(Evaluate("return Hall.GlobalVariable.SkeletonTestCode"), "false");
  // The script writes the same switch that Offline reads under the name without "TestCode".
  lua_.Run("Hall.GlobalVariable.SkeletonTestCode = true", "test");
  EXPECT_TRUE(globals().Offline("Skeleton"));
  EXPECT_FALSE(globals().Offline("Other"));
  EXPECT_EQ(Evaluate("return Hall.CatchFishUtils.SKELETON_BUNDLE_NAME"), "skeletonres");
  // pcall's first result is false when its function raises an error: a script may not read a
  // switch that was not offered, whereas Offline answers false for it.
  EXPECT_EQ(Evaluate("return (pcall(function() return Hall.GlobalVariable.OtherTestCode end))"), "false");
}

TEST_F(ScriptAccessTest, Timers) {
  // log is a Lua global because a local would end with this chunk, before Evaluate reads it.
  lua_.Run(
      "log = ''; Hall.TimeManager.frameTimer:add(0, 2, function() log = log .. 'x' end, "
      "function() log = log .. '.' end)",
      "test");
  // Two passes use up the count and bring the end callback; the other two must add nothing.
  for (int pass = 0; pass < 4; ++pass) TimeManager::frameHandle();
  EXPECT_EQ(Evaluate("return log"), "xx.");
}

}  // namespace
}  // namespace hall
