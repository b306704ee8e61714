// A game keeps its quirks to itself, and hands them to the layers below from its `Register` function.
#include <gtest/gtest.h>

#include "core/base/register.h"
#include "core/services/chip_format.h"
#include "core/services/register.h"
#include "engine/base/type.h"
#include "engine/engine.h"
#include "engine/script/lua_runtime.h"
#include "games/fishing/catchfish/register.h"
#include "games/fishing/common/register.h"

namespace hall {
namespace {

TEST(CatchFishRegister, OffersItsBundleSeatsAndWholeChips) {
  RegisterEngine();
  RegisterCoreBase(The<Types>());
  RegisterCoreServices(The<Types>());
  LuaRuntime lua;
  const auto evaluate = [&](const std::string& code) { return lua.Run(code, "test").at(0).ToString(); };
  // Indexing the missing table raises a Lua error, which `pcall` turns into false. This shows that
  // the name is absent until the game registers, so the later checks can't pass on something the
  // engine or core put there.
  EXPECT_EQ(evaluate("return (pcall(function() return Hall.CatchFishUtils.CATCHFISH_BUNDLE_NAME end))"),
            "false");
  EXPECT_FALSE(ChipFormat::ShowsWholeChips("Game_CatchFish"));

  RegisterFishing(The<Types>());
  RegisterCatchFish(The<Types>());
  EXPECT_EQ(evaluate("return Hall.CatchFishUtils.CATCHFISH_BUNDLE_NAME"), "catchfishres");
  EXPECT_EQ(evaluate("return Hall.CatchFishUtils.SEATGUNPOSITION[3][1]"), "890.5");
  // The coordinate is held as a float, and 398.6 has no exact float; widened to Lua's double it
  // prints these extra digits. 890.5 is exact and prints plainly.
  EXPECT_EQ(evaluate("return Hall.CatchFishUtils.SEATBULLETPOSITION[2][1]"), "398.6000061035156");
  EXPECT_TRUE(ChipFormat::ShowsWholeChips("Game_CatchFish"));
  // Whole chips are switched on by game name, so another game keeps its format.
  EXPECT_FALSE(ChipFormat::ShowsWholeChips("Game_Jssk"));
}

}  // namespace
}  // namespace hall
