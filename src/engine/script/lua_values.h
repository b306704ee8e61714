// Values on a Lua stack. For code that talks to a LuaRuntime's state directly.
#pragma once

#include <lua.hpp>
#include <memory>
#include <unordered_map>

#include "engine/script/lua_runtime.h"

namespace hall {

void PushValue(lua_State* lua, const Value& value);
// Throws ValueError for what cannot cross: a thread, foreign userdata, a plain table that contains itself.
Value ToValue(lua_State* lua, int index);
// Everything from `first` to the top.
Value::List ToValues(lua_State* lua, int first);

// Calls the function on top of the stack, pops it and gives its results. Throws LuaError.
Value::List CallOnStack(lua_State* lua, Value::Arguments arguments);

// A lua_CFunction whose C++ exceptions become Lua errors.
template <int (*Function)(lua_State*)>
int LuaEntry(lua_State* lua) {
  try {
    return Function(lua);
  } catch (const std::exception& error) {
    luaL_where(lua, 1);
    lua_pushstring(lua, error.what());
    lua_concat(lua, 2);
  }
  return lua_error(lua);
}

namespace detail {

// What outlives a runtime: handles find out here that it has closed.
struct LuaLink : std::enable_shared_from_this<LuaLink> {
  static LuaLink& Of(lua_State* lua) { return **static_cast<LuaLink**>(lua_getextraspace(lua)); }

  lua_State* lua = nullptr;
  // The same Lua function always crosses as the same Value, so that a handler can be removed again.
  std::unordered_map<const void*, Value> functions;
};

// Holds one Lua value against collection.
struct LuaAnchor {
  LuaAnchor(lua_State* lua, int index);
  ~LuaAnchor();
  void Push(lua_State* lua) const { lua_rawgeti(lua, LUA_REGISTRYINDEX, slot); }

  std::shared_ptr<LuaLink> link;
  int slot;
};

inline constexpr char kValueMetatable[] = "hall.Value";

// Sets up the metatable of objects, records and messages, and the global `Hall`.
void OpenBinding(lua_State* lua);
int OpenJsonModule(lua_State* lua);
int OpenMessageModule(lua_State* lua);
int OpenForeignCallModule(lua_State* lua);

}  // namespace detail
}  // namespace hall
