// The modules "rapidjson" and "pb": encode and decode. A decode that fails gives nil and the reason.
#include <google/protobuf/message.h>

#include "engine/base/json.h"
#include "engine/base/message_values.h"
#include "engine/script/lua_values.h"

namespace hall {
namespace {

// Success leaves one value, failure two: nil and the reason. The optional decides, not the value
// in it: a result that is present but holds nil still counts as success and gives a single nil, so
// a script tells the two apart by the second value.
int Outcome(lua_State* lua, const std::optional<Value>& result, std::string_view reason = {}) {
  PushValue(lua, result.value_or(Value()));
  if (result) return 1;
  PushValue(lua, reason);
  return 2;
}

int EncodeJson(lua_State* lua) { return Outcome(lua, ToJson(ToValue(lua, 1))); }

int DecodeJson(lua_State* lua) {
  std::string error;
  const auto value = ParseJson(ToValue(lua, 1).AsText(), &error);
  return Outcome(lua, value, error);
}

// An unknown name throws, unlike malformed bytes, which `DecodeMessage` reports as nil and a
// reason.
std::shared_ptr<google::protobuf::Message> NamedMessage(lua_State* lua) {
  const char* const name = luaL_checkstring(lua, 1);
  if (auto message = NewMessageNamed(name)) return message;
  throw ValueError(fmt::format("there is no message {}", name));
}

int EncodeMessage(lua_State* lua) {
  const auto message = NamedMessage(lua);
  FillMessage(*message, ToValue(lua, 2));
  // The partial forms, here and in `DecodeMessage`, let through a message whose required fields
  // are unset, which the plain ones count as an error.
  return Outcome(lua, message->SerializePartialAsString());
}

int DecodeMessage(lua_State* lua) {
  const auto message = NamedMessage(lua);
  if (!message->ParsePartialFromString(ToValue(lua, 2).AsText()))
    return Outcome(lua, std::nullopt, "malformed bytes");
  return Outcome(lua, MessageToMap(*message));
}

int OpenCodec(lua_State* lua, lua_CFunction encode, lua_CFunction decode) {
  const luaL_Reg functions[] = {{"encode", encode}, {"decode", decode}, {nullptr, nullptr}};
  luaL_newlib(lua, functions);
  return 1;
}

}  // namespace

int detail::OpenJsonModule(lua_State* lua) {
  return OpenCodec(lua, LuaEntry<EncodeJson>, LuaEntry<DecodeJson>);
}

int detail::OpenMessageModule(lua_State* lua) {
  return OpenCodec(lua, LuaEntry<EncodeMessage>, LuaEntry<DecodeMessage>);
}

}  // namespace hall
