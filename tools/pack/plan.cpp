/*
 * Runs the packer's Lua half in a fresh Lua state and turns the table it returns into a Plan.
 * OfferHost gives the scripts a host module, whose functions read content, digest text and keep
 * records under the output folder; the options reach them through an upvalue. PushJson carries the
 * schema and the paths into Lua, and JsonAt and TableAt bring arguments and the result back as
 * JSON. ReadPlan stops on reported problems before it copies anything into the plan.
 */
#include "tools/pack/plan.h"

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "tools/pack/content_error.h"
#include "tools/pack/paths.h"
#include "tools/pack/storage.h"

namespace hall::pack {
namespace {

using Json = nlohmann::json;

constexpr int kStackForOneLevel = 4;

void Push(lua_State* lua, std::string_view text) { lua_pushlstring(lua, text.data(), text.size()); }

// The schema holds only strings, flags, lists and maps.
void PushJson(lua_State* lua, const Json& value) {
  // Each level of nesting keeps its table on the stack while its items are pushed, and Lua
  // promises a C function only 20 free slots.
  luaL_checkstack(lua, kStackForOneLevel, nullptr);
  if (value.is_string()) return Push(lua, value.get_ref<const std::string&>());
  if (!value.is_structured()) return lua_pushboolean(lua, value == true);
  lua_newtable(lua);
  lua_Integer position = 0;
  for (const auto& [key, item] : value.items()) {
    PushJson(lua, item);
    // The item is on top and its table just below, hence -2. Lua's lists start at 1, so the
    // position is raised before use.
    value.is_array() ? lua_rawseti(lua, -2, ++position) : lua_setfield(lua, -2, key.c_str());
  }
}

std::string StringAt(lua_State* lua, int index) {
  size_t size = 0;
  const char* text = luaL_checklstring(lua, index, &size);
  return {text, size};
}

Json JsonAt(lua_State* lua, int index);

// A table is a list when it has no names; util.lua marks the exceptions.
Json TableAt(lua_State* lua, int index) {
  luaL_checkstack(lua, kStackForOneLevel, nullptr);
  Json result = Json::array();
  // The index has to be absolute, as JsonAt makes it, because the pushes from here on would shift
  // a relative one. A mark of null gives null; another mark starts an object, so that an empty
  // marked table becomes {} and not [].
  if (luaL_getmetafield(lua, index, "__json") != LUA_TNIL) {
    const bool isNull = StringAt(lua, -1) == "null";
    lua_pop(lua, 1);
    if (isNull) return nullptr;
    result = Json::object();
  }
  if (const auto length = static_cast<lua_Integer>(lua_rawlen(lua, index)); length > 0) {
    for (lua_Integer i = 1; i <= length; ++i, lua_pop(lua, 1)) {
      lua_rawgeti(lua, index, i);
      result.push_back(JsonAt(lua, -1));
    }
    return result;
  }
  // The pop removes the value and leaves the key, from which lua_next goes on.
  for (lua_pushnil(lua); lua_next(lua, index); lua_pop(lua, 1)) {
    if (result.is_array()) result = Json::object();
    // Reading a number key as a string would convert it in place and confuse lua_next, so such
    // keys are refused first.
    luaL_checktype(lua, -2, LUA_TSTRING);
    result[StringAt(lua, -2)] = JsonAt(lua, -1);
  }
  return result;
}

Json JsonAt(lua_State* lua, int index) {
  switch (lua_type(lua, index)) {
    case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
    case LUA_TNUMBER:
      return lua_isinteger(lua, index) ? Json(lua_tointeger(lua, index)) : Json(lua_tonumber(lua, index));
    case LUA_TTABLE: return TableAt(lua, lua_absindex(lua, index));
    default: return StringAt(lua, index);
  }
}

// A function of the "host" module, which returns one string.
template <std::string (*Work)(lua_State*)>
int Offered(lua_State* lua) {
  // A C++ exception must not pass through Lua's C frames, so it becomes a Lua error with the same
  // message.
  try {
    Push(lua, Work(lua));
  } catch (const std::exception& error) {
    luaL_error(lua, "%s", error.what());
  }
  return 1;
}

const Options& OptionsOf(lua_State* lua) {
  return *static_cast<const Options*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

std::string ReadContent(lua_State* lua) {
  const std::string name = StringAt(lua, 1);
  return Slurp(OptionsOf(lua).TreeOf(name) / name);
}

// Where memo.lua's record of one piece of work is.
fs::path RecordFile(lua_State* lua) { return OptionsOf(lua).out / "memo" / Digest({StringAt(lua, 1)}); }

std::string Recall(lua_State* lua) {
  const fs::path file = RecordFile(lua);
  return fs::exists(file) ? Slurp(file) : "";
}

std::string Keep(lua_State* lua) {
  Store(RecordFile(lua), StringAt(lua, 2));
  return {};
}

std::string DigestOf(lua_State* lua) { return Digest({StringAt(lua, 1)}); }
std::string JsonText(lua_State* lua) { return JsonAt(lua, 1).dump(); }

void OfferHost(lua_State* lua, const Options& options, const std::vector<std::string>& paths) {
  static constexpr luaL_Reg kFunctions[] = {{"read", Offered<ReadContent>},
                                            {"digest", Offered<DigestOf>},
                                            {"json", Offered<JsonText>},
                                            {"recall", Offered<Recall>},
                                            {"keep", Offered<Keep>},

                                            {}};
  // What is in the table of loaded modules is found by require without a search for a file.
  luaL_getsubtable(lua, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  PushJson(
      lua,
      {{"paths", paths}, {"revision", PackerRevision()}, {"schema", Json::parse(Slurp(options.schema))}});
  // luaL_setfuncs pops this pointer and makes it upvalue 1 of the functions, where OptionsOf finds
  // it. The options must therefore outlive the Lua state.
  lua_pushlightuserdata(lua, const_cast<Options*>(&options));
  luaL_setfuncs(lua, kFunctions, 1);
  lua_setfield(lua, -2, "host");

  lua_getglobal(lua, "package");
  Push(lua, (LuaFolder() / "?.lua").string());
  lua_setfield(lua, -2, "path");
}

Json RunLuaHalf(const Options& options, const std::vector<std::string>& paths) {
  // Nearly all that the content makes lives to the end, so collecting often would only cost time.
  constexpr int kCollectorPause = 600;
  const std::unique_ptr<lua_State, decltype(&lua_close)> state(luaL_newstate(), lua_close);
  lua_State* lua = state.get();
  luaL_openlibs(lua);
  // With a pause of 600 a new cycle waits until memory use has grown sixfold; the zeros leave the
  // other settings as they are.
  lua_gc(lua, LUA_GCINC, kCollectorPause, 0, 0);
  OfferHost(lua, options, paths);
  if (luaL_dofile(lua, (LuaFolder() / "main.lua").c_str())) throw std::runtime_error(StringAt(lua, -1));
  return JsonAt(lua, -1);
}

PlannedAsset AssetFrom(const Json& planned) {
  PlannedAsset asset{planned["bundle"]};
  asset.entry = {AssetKindNamed(planned["kind"].get<std::string>()).value(), planned["name"],
                 planned["folder"]};
  asset.place = planned["place"];
  asset.bytes = planned.value("bytes", "");
  if (const auto drawing = planned.find("drawing"); drawing != planned.end()) {
    drawing->at("size").get_to(asset.entry.size);
    drawing->at("border").get_to(asset.entry.border);
    asset.drawing = Drawing{drawing->at("svg"), asset.entry.size[0], asset.entry.size[1]};
    if (drawing->contains("scale")) asset.drawing->scale = drawing->at("scale").get<float>();
    // MakeMedia reports a failed drawing under this place instead of the asset's own.
    asset.place = drawing->at("place");
  }
  if (const auto recipe = planned.find("recipe"); recipe != planned.end()) {
    asset.recipe = Recipe{recipe->at("tracks"), recipe->at("after")};
  }
  return asset;
}

}  // namespace

Plan ReadPlan(const Options& options, const std::vector<std::string>& paths) {
  const Json result = RunLuaHalf(options, paths);
  if (!result["problems"].empty()) throw ContentError(result["problems"].get<std::vector<std::string>>());

  Plan plan;
  result["startUp"].get_to(plan.startUpBundles);
  for (const Json& asset : result["assets"]) plan.assets.push_back(AssetFrom(asset));
  for (const Json& row : result["rows"])
    plan.rows.push_back({row["table"], row["text"], row["file"], row["line"]});
  for (const Json& script : result["scripts"]) plan.scripts[script["path"]] = script["source"];
  for (const auto& [name, declared] : result["bundles"].items()) {
    PlannedBundle& bundle = plan.bundles[name];
    bundle.parent = declared.value("parent", "");
    // Only the keys count. An unmarked empty Lua table arrives as [], which yields no keys either,
    // so it needs no case of its own.
    for (const auto& used : declared["uses"].items()) bundle.uses.push_back(used.key());
  }
  return plan;
}

}  // namespace hall::pack
