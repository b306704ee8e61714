/*
 * Moves values between C++ and the Lua stack. Reading copies plain tables, but holds functions and
 * tables with a metatable by an anchor, a slot in the Lua registry. Pushing gives an anchored
 * value back as itself if it belongs to the same runtime, and wraps what has no Lua form in
 * userdata that Read recognises by its metatable. CallOnStack joins both directions around a
 * protected call. Anchors and the function cache meet in the LuaLink, found through the state's
 * extra space.
 */
#include "engine/script/lua_values.h"

namespace hall {
namespace {

using detail::LuaAnchor;
using detail::LuaLink;

// The outermost table has depth 0, so 41 levels pass and the next throws. This is also what stops
// a table that contains itself.
constexpr int kDeepestTable = 40;

struct LuaFunction {
  Value operator()(Value::Arguments arguments) const {
    // This is the runtime's main state, even when the function was read from a coroutine's stack.
    lua_State* const lua = anchor->link->lua;
    if (!lua) return {};
    anchor->Push(lua);
    const Value::List results = CallOnStack(lua, arguments);
    return results.empty() ? Value() : results.front();
  }
  std::shared_ptr<LuaAnchor> anchor;
};

Value Read(lua_State* lua, int index, int depth);

Value ReadTable(lua_State* lua, int index, int depth) {
  if (lua_getmetatable(lua, index)) {
    lua_pop(lua, 1);
    return LuaTable(std::make_shared<LuaAnchor>(lua, index));
  }
  if (depth > kDeepestTable || !lua_checkstack(lua, 4)) throw ValueError("a table is nested too deep");
  // A table with only the keys 1 to length becomes a list, and an empty one an empty list. One
  // other key turns everything into a map: { "a", "b", x = 1 } gives "1" = a, "2" = b and x = 1.
  const size_t length = lua_rawlen(lua, index);
  Value::List items(length);
  Value::Map members;
  for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
    // A negative key wraps to a huge size_t, fails the length test and lands in members.
    const size_t position = lua_isinteger(lua, -2) ? lua_tointeger(lua, -2) : 0;
    Value& place =
        position >= 1 && position <= length ? items[position - 1] : members[Read(lua, -2, depth).ToString()];
    place = Read(lua, -1, depth + 1);
  }
  if (members.empty()) return items;
  for (size_t i = 0; i < length; ++i) members[std::to_string(i + 1)] = items[i];
  return members;
}

Value ReadFunction(lua_State* lua, int index) {
  // The address is a sound key because the entry's anchor keeps the function alive, so Lua cannot
  // reuse the address while the entry stands.
  Value& known = LuaLink::Of(lua).functions[lua_topointer(lua, index)];
  if (known.IsNil()) known = Value::Function(LuaFunction{std::make_shared<LuaAnchor>(lua, index)});
  return known;
}

Value Read(lua_State* lua, int index, int depth) {
  // Pushing would shift what a negative index refers to.
  index = lua_absindex(lua, index);
  switch (lua_type(lua, index)) {
    case LUA_TNONE:
    case LUA_TNIL: return {};
    case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
      return lua_isinteger(lua, index) ? Value(lua_tointeger(lua, index)) : lua_tonumber(lua, index);
    // Taking the length from Lua keeps zero bytes inside the string.
    case LUA_TSTRING: return std::string(lua_tostring(lua, index), lua_rawlen(lua, index));
    case LUA_TTABLE: return ReadTable(lua, index, depth);
    case LUA_TFUNCTION: return ReadFunction(lua, index);
  }
  if (const void* held = luaL_testudata(lua, index, detail::kValueMetatable))
    return *static_cast<const Value*>(held);
  throw ValueError(fmt::format("a {} cannot leave its script", luaL_typename(lua, index)));
}

void PushHandle(lua_State* lua, const Value& value) {
  new (lua_newuserdatauv(lua, sizeof(Value), 0)) Value(value);
  luaL_setmetatable(lua, detail::kValueMetatable);
}

int CallNative(lua_State* lua) {
  PushValue(lua, ToValue(lua, lua_upvalueindex(1)).Call(ToValues(lua, 1)));
  return 1;
}

bool PushIfOwn(lua_State* lua, const LuaAnchor* anchor) {
  // A slot number means something only in the registry it came from, so a value of another runtime
  // is refused and crosses as a handle.
  if (!anchor || anchor->link.get() != &LuaLink::Of(lua)) return false;
  anchor->Push(lua);
  return true;
}

void PushFunction(lua_State* lua, const Value& value) {
  const auto* script = value.AsFunction()->target<LuaFunction>();
  // A script function that comes home is pushed as the original, not as a wrapper around it.
  if (script && PushIfOwn(lua, script->anchor.get())) return;
  PushHandle(lua, value);
  lua_pushcclosure(lua, LuaEntry<CallNative>, 1);
}

int AddTraceback(lua_State* lua) {
  // Level 1 leaves this handler itself out of the traceback.
  luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
  return 1;
}

}  // namespace

void PushValue(lua_State* lua, const Value& value) {
  if (!lua_checkstack(lua, 4)) throw ValueError("a value is nested too deep");
  switch (value.kind()) {
    case Value::Kind::Nil: return lua_pushnil(lua);
    case Value::Kind::Bool: return lua_pushboolean(lua, value.AsBool());
    case Value::Kind::Int: return lua_pushinteger(lua, value.AsInt());
    case Value::Kind::Float: return lua_pushnumber(lua, value.AsFloat());
    case Value::Kind::Text: return void(lua_pushlstring(lua, value.AsText().data(), value.AsText().size()));
    case Value::Kind::Function: return PushFunction(lua, value);
    case Value::Kind::Reference: return value.AsReference() ? PushHandle(lua, value) : lua_pushnil(lua);
    case Value::Kind::Message: return PushHandle(lua, value);
    case Value::Kind::Box:
      if (const auto* table = value.Get<LuaTable>(); table && PushIfOwn(lua, table->anchor())) return;
      return PushHandle(lua, value);
    case Value::Kind::List:
      lua_newtable(lua);
      for (lua_Integer position = 0; const Value& item : value.AsList()) {
        PushValue(lua, item);
        lua_rawseti(lua, -2, ++position);
      }
      return;
    case Value::Kind::Map:
      lua_newtable(lua);
      for (const auto& [name, member] : value.AsMap()) {
        PushValue(lua, member);
        // Keys go in as strings, so a list part that crossed within a map returns under "1", not
        // 1.
        lua_setfield(lua, -2, name.c_str());
      }
  }
}

Value ToValue(lua_State* lua, int index) { return Read(lua, index, 0); }

Value::List ToValues(lua_State* lua, int first) {
  Value::List values;
  for (int index = first; index <= lua_gettop(lua); ++index) values.push_back(ToValue(lua, index));
  return values;
}

Value::List CallOnStack(lua_State* lua, Value::Arguments arguments) {
  // The function's own index. With the function at 5, the handler is inserted at 5, the function
  // moves to 6, and the results start at 6, which is base + 1.
  const int base = lua_gettop(lua);
  const auto restore = [base](lua_State* state) { lua_settop(state, base - 1); };
  // Trims the stack to below the function on each way out, including a throw while arguments are
  // pushed or results read.
  const std::unique_ptr<lua_State, decltype(restore)> balanced(lua, restore);
  lua_pushcfunction(lua, AddTraceback);
  lua_insert(lua, base);
  for (const Value& argument : arguments) PushValue(lua, argument);
  if (lua_pcall(lua, static_cast<int>(arguments.size()), LUA_MULTRET, base) != LUA_OK) {
    throw LuaError(lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "a script failed");
  }
  return ToValues(lua, base + 1);
}

// Sharing the link lets the anchor outlive the runtime and still ask whether it is open.
LuaAnchor::LuaAnchor(lua_State* lua, int index) : link(LuaLink::Of(lua).shared_from_this()) {
  lua_pushvalue(lua, index);
  slot = luaL_ref(lua, LUA_REGISTRYINDEX);
}

LuaAnchor::~LuaAnchor() {
  // After closing, the registry is gone and there is no slot to give back.
  if (link->lua) luaL_unref(link->lua, LUA_REGISTRYINDEX, slot);
}

}  // namespace hall
