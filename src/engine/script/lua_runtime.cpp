/*
 * Owns one Lua state and carries C++ calls into it. Table reads and writes run as small C
 * functions under CallOnStack, so an error raised by a metamethod comes back as a LuaError. Source
 * text is compiled by LoadText first and called afterwards. Tables handed out share the runtime's
 * link, whose state pointer turns null on closing, and they test that pointer before touching Lua.
 */
#include "engine/script/lua_runtime.h"

#include "engine/script/lua_values.h"

extern "C" int luaopen_lpeg(lua_State* lua);

namespace hall {
namespace {

LuaTable PopTable(lua_State* lua) {
  // The anchor takes its own registry reference, so the stack slot can go right after.
  LuaTable table(std::make_shared<detail::LuaAnchor>(lua, -1));
  lua_pop(lua, 1);
  return table;
}

void LoadText(lua_State* lua, std::string_view script, std::string_view chunkName) {
  // Lua reads a leading @ as "this chunk is a file", so messages name it as path:line.
  const std::string name = fmt::format("@{}", chunkName);
  if (luaL_loadbufferx(lua, script.data(), script.size(), name.c_str(), "t") == LUA_OK) return;
  const LuaError error(lua_tostring(lua, -1));
  lua_pop(lua, 1);
  throw error;
}

int SearchLoader(lua_State* lua) {
  const auto& loader = *static_cast<LuaRuntime::Loader*>(lua_touserdata(lua, lua_upvalueindex(1)));
  std::string path = luaL_checkstring(lua, 1);
  // The loader may rewrite path, so the chunk name and the second result below carry the resolved
  // one.
  const std::string script = loader(path);
  LoadText(lua, script, path);
  PushValue(lua, path);
  return 2;
}

// These run as Lua calls, since a table's metamethods may raise errors.
int GetMember(lua_State* lua) {
  // The name on top, at index 2, is replaced by the member found.
  lua_gettable(lua, 1);
  return 1;
}

int SetMember(lua_State* lua) {
  lua_settable(lua, 1);
  return 0;
}

Value::List Invoke(const LuaTable& table, lua_CFunction function, Value::Arguments arguments) {
  if (!table) return {};
  lua_pushcfunction(table.anchor()->link->lua, function);
  return CallOnStack(table.anchor()->link->lua, arguments);
}

}  // namespace

LuaTable::operator bool() const { return anchor_ && anchor_->link->lua; }

Value LuaTable::Get(std::string_view name) const {
  return Value(Invoke(*this, GetMember, Value::List{*this, name}))[0];
}

void LuaTable::Set(std::string_view name, const Value& value) const {
  Invoke(*this, SetMember, Value::List{*this, name, value});
}

bool LuaTable::HasFunction(std::string_view name) const { return Get(name).kind() == Value::Kind::Function; }

Value::List LuaTable::Call(std::string_view name, Value::Arguments arguments) const {
  if (!*this) return {};
  // A name the table lacks pushes nil here, and calling that ends in a LuaError.
  PushValue(anchor_->link->lua, Get(name));
  return CallOnStack(anchor_->link->lua, arguments);
}

LuaRuntime::LuaRuntime() : link_(std::make_shared<detail::LuaLink>()) {
  // The link goes into the state's extra space before anything else runs, since LuaLink::Of reads
  // it there. Lua copies that space into new coroutines, so they find the same link.
  link_->lua = luaL_newstate();
  *static_cast<detail::LuaLink**>(lua_getextraspace(link_->lua)) = link_.get();
  luaL_openlibs(link_->lua);
  detail::OpenBinding(link_->lua);
}

LuaRuntime::~LuaRuntime() {
  // The pointer is null before lua_close starts, so anchors released by finalizers leave the
  // registry alone.
  lua_close(std::exchange(link_->lua, nullptr));
  // The cached functions hold anchors that hold the link, a cycle that would keep the link alive
  // for good.
  link_->functions.clear();
}

LuaTable LuaRuntime::Globals() const {
  lua_pushglobaltable(state());
  return PopTable(state());
}

LuaTable LuaRuntime::NewEnvironment() const {
  lua_State* const lua = state();
  lua_newtable(lua);
  lua_newtable(lua);
  lua_pushglobaltable(lua);
  // Only reads fall through to the globals; assignments stay in the environment.
  lua_setfield(lua, -2, "__index");
  lua_setmetatable(lua, -2);
  return PopTable(lua);
}

Value::List LuaRuntime::Run(std::string_view script, std::string_view chunkName,
                            const LuaTable& environment) {
  LoadText(state(), script, chunkName);
  if (environment) {
    PushValue(state(), environment);
    // The first upvalue of a freshly loaded chunk is _ENV, so this replaces the globals for the
    // chunk and the functions it defines.
    lua_setupvalue(state(), -2, 1);
  }
  return CallOnStack(state(), {});
}

void LuaRuntime::SetLoader(Loader loader) {
  loader_ = std::move(loader);
  // The first searcher looks in the preload table, which AddNativeModules fills, so native modules
  // win over the loader's.
  LoadText(state(), "package.searchers = { package.searchers[1], ... }", "loader");
  lua_pushlightuserdata(state(), &loader_);
  lua_pushcclosure(state(), LuaEntry<SearchLoader>, 1);
  lua_call(state(), 1, 0);
}

void LuaRuntime::AddNativeModules() {
  static constexpr luaL_Reg kModules[] = {{"rapidjson", detail::OpenJsonModule},
                                          {"lpeg", luaopen_lpeg},
                                          {"pb", detail::OpenMessageModule},
                                          {"ffi", detail::OpenForeignCallModule},
                                          {nullptr, nullptr}};
  // This only registers the modules; each is opened when a script first requires it.
  luaL_getsubtable(state(), LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
  luaL_setfuncs(state(), kModules, 0);
  lua_pop(state(), 1);
}

void LuaRuntime::Tick() {
  // Erasing comes first, so the collection step can already reclaim functions whose registry slots
  // were freed here.
  std::erase_if(link_->functions, [](const auto& entry) { return entry.second.Unshared(); });
  constexpr int kStepKilobytes = 256;
  lua_gc(state(), LUA_GCSTEP, kStepKilobytes);
}

lua_State* LuaRuntime::state() const { return link_->lua; }

}  // namespace hall
