// One embedded Lua state. Scripts reach every described type through the global `Hall`:
//
//   Hall.Object.Create("Toast")      a static method       label.text = "Hi"      a field
//   Hall.AccountUtil.userId          a single instance     window:Hide(true)      a method
//   Hall.Message("RankListReq", { iType = 1 })             Hall.Alive(object)
//
// Plain tables cross as copies (lists and maps); a table with a metatable keeps its identity.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/value.h"

struct lua_State;

namespace hall {

namespace detail {
struct LuaAnchor;
struct LuaLink;
}  // namespace detail

// A script's error, with its traceback.
class LuaError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Keeps a Lua table alive. Once its runtime is closed it acts as an empty one.
class LuaTable {
 public:
  LuaTable() = default;
  explicit LuaTable(std::shared_ptr<detail::LuaAnchor> anchor) : anchor_(std::move(anchor)) {}

  explicit operator bool() const;
  Value Get(std::string_view name) const;
  void Set(std::string_view name, const Value& value) const;
  bool HasFunction(std::string_view name) const;
  // Calls the function of that name and gives all its results. Throws LuaError.
  Value::List Call(std::string_view name, Value::Arguments arguments = {}) const;

  const detail::LuaAnchor* anchor() const { return anchor_.get(); }

 private:
  std::shared_ptr<detail::LuaAnchor> anchor_;
};

class LuaRuntime {
 public:
  // Gives the text of the module named in `path`, and may put the resolved path there. Throws when it cannot.
  using Loader = std::function<std::string(std::string& path)>;

  LuaRuntime();
  LuaRuntime(const LuaRuntime&) = delete;
  LuaRuntime& operator=(const LuaRuntime&) = delete;
  ~LuaRuntime();

  LuaTable Globals() const;
  // An empty table that reads what it lacks from the globals.
  LuaTable NewEnvironment() const;

  // Runs source text (never compiled chunks) in `environment`, or in the globals. Throws LuaError.
  Value::List Run(std::string_view script, std::string_view chunkName, const LuaTable& environment = {});

  // From now on `require` knows the native modules and what the loader gives, and nothing else.
  void SetLoader(Loader loader);
  // "rapidjson", "lpeg", "pb" and "ffi".
  void AddNativeModules();

  // Housekeeping: lets go of what only the other side still held.
  void Tick();

  lua_State* state() const;

 private:
  std::shared_ptr<detail::LuaLink> link_;
  Loader loader_;
};

}  // namespace hall
