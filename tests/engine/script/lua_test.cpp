/*
 * Runs short scripts in a fresh runtime for each test of the fixture and checks the bridge between
 * Lua and the engine. Most checks are asserts inside the scripts: a failed one is a Lua error,
 * which Run throws as LuaError. Globals last from one Run to the next, so a later script or the
 * C++ side can look at what an earlier one left.
 */
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.pb.h>

#include "engine/base/type.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "engine/script/lua_runtime.h"

namespace hall {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Lua : public testing::Test {
 protected:
  Lua() {
    RegisterScene(The<Types>());
    lua_.AddNativeModules();
  }
  void Run(std::string_view script) { lua_.Run(script, "test"); }

  LuaRuntime lua_;
};

// The door is destroyed by a callback on its own component. The script's handle outlives it: Alive
// answers false, and writing through the handle throws.
TEST_F(Lua, ReachesObjectsAndFindsOutWhenTheyAreGone) {
  Run(R"(
    door = Hall.Object.Create("Door")
    door.localPosition = { x = 3, y = 4 }
    assert(Hall.World:Find("Door") == door and door.position[2] == 4)
    door:AddComponent("SpawnPool"):CallLater("close", 0, function() door:Destroy() end))");
  The<World>().Step(0.1f);
  Run("assert(not Hall.Alive(door))");
  EXPECT_THAT([&] { Run("door.name = 'x'"); }, ThrowsMessage<LuaError>(HasSubstr("something destroyed")));
}

// The number is one above the least 64-bit integer. A double cannot hold it and would round it to
// the least, so any detour through floating point shows. The lone byte 0xff opens a varint that
// never ends, for which decode gives nil.
TEST_F(Lua, ReadsAndBuildsMessagesExactly) {
  Run(R"(
    local big = math.mininteger + 1
    message = Hall.Message("google.protobuf.UninterpretedOption", { negative_int_value = big })
    message.name = { { name_part = "a" } }
    assert(message:Has("name") and not message:Has("string_value") and message.name[1].name_part == "a")
    local pb, type = require "pb", "google.protobuf.UninterpretedOption"
    assert(pb.decode(type, pb.encode(type, message)).negative_int_value == big)
    assert(pb.decode(type, "\xff") == nil))");
  const Value message = lua_.Globals().Get("message");
  EXPECT_EQ(message.Get<google::protobuf::UninterpretedOption>()->negative_int_value(), INT64_MIN + 1);
}

TEST_F(Lua, HasWorkingNativeModules) {
  // The raw string needs its own delimiter because the script contains a bracket followed by a
  // quote, which would end a plain one.
  Run(R"lua(
    local json, lpeg, ffi = require "rapidjson", require "lpeg", require "ffi"
    assert(json.encode(json.decode('{"a":[1,2.5,"大"]}')) == '{"a":[1,2.5,"大"]}' and json.decode("{") == nil)
    assert(lpeg.C(lpeg.R"09"^1):match("42x") == "42" and not pcall(lpeg.R, "abc"))
    ffi.cdef "double pow(double x, double y); int atoi(const char *text);"
    assert(ffi.load("libm.so.6").pow(2, 10) == 1024 and ffi.C.atoi("-7") == -7)
    assert(not pcall(ffi.C.atoi) and not pcall(ffi.cdef, "int f(struct s)")))lua");
}

TEST_F(Lua, RefusesCompiledChunksAndTablesThatContainThemselves) {
  const Value compiled = lua_.Run("return string.dump(function() end)", "test").at(0);
  EXPECT_THROW(Run(compiled.AsText()), LuaError);
  // The table is its own first element, so encoding it would never end without a limit on depth.
  EXPECT_THAT([&] { Run("local t = {} t[1] = t require('rapidjson').encode(t)"); },
              ThrowsMessage<LuaError>(HasSubstr("too deep")));
}

TEST(LuaFunctions, OutliveTheirRuntimeHarmlessly) {
  // Declared outside the block so that it is still held when the runtime is gone; calling it then
  // gives nil.
  Value function;
  {
    LuaRuntime lua;
    const Value::List both = lua.Run("local f = function(n) return n + 1 end return f, f", "test");
    function = both[0];
    EXPECT_TRUE(both[0].Same(both[1]));
    EXPECT_EQ(function.Call(Value::List{1}).AsInt(), 2);
  }
  EXPECT_TRUE(function.Call().IsNil());
}

}  // namespace
}  // namespace hall
