// How scripts see described types, their instances, and messages.
#include "engine/base/message_values.h"
#include "engine/base/type.h"
#include "engine/script/lua_values.h"

namespace hall {
namespace {

// Raises a Lua error unless the first argument is one of our userdata. The reference points into
// that userdata, so it holds only while the argument stays on the stack.
const Value& Handle(lua_State* lua) {
  return *static_cast<const Value*>(luaL_checkudata(lua, 1, detail::kValueMetatable));
}

int Return(lua_State* lua, const Value& value) {
  PushValue(lua, value);
  return 1;
}

// The closure knows the method's name but no instance: that comes as the first argument, as in
// `object:Method(x)`, and the method's own arguments begin at 2.
int CallInstanceMethod(lua_State* lua) {
  return Return(lua, CallMethod(Handle(lua), lua_tostring(lua, lua_upvalueindex(1)), ToValues(lua, 2)));
}

int HasMessageMember(lua_State* lua) {
  const auto message = Handle(lua).AsMessage();
  return Return(lua, message && HasMember(*message, luaL_checkstring(lua, 2)));
}

// Methods come first, then `Has` for messages, then fields, so a field that shares its name with a
// method cannot be read this way.
int IndexInstance(lua_State* lua) {
  const Value& self = Handle(lua);
  const std::string_view name = luaL_checkstring(lua, 2);
  const TypeInfo* const type = The<Types>().Of(self);
  if (type && type->FindMethod(name)) {
    // Takes the top of the stack as its upvalue, which is the key that Lua passed to `__index`.
    // Nothing may be pushed before this.
    lua_pushcclosure(lua, LuaEntry<CallInstanceMethod>, 1);
    return 1;
  }
  if (self.kind() == Value::Kind::Message && name == "Has") {
    lua_pushcfunction(lua, LuaEntry<HasMessageMember>);
    return 1;
  }
  return Return(lua, GetField(self, name));
}

int AssignInstance(lua_State* lua) {
  SetField(Handle(lua), luaL_checkstring(lua, 2), ToValue(lua, 3));
  return 0;
}

// Lua asks this only for two userdata that are not the same one, so separate handles to one thing
// can still compare equal.
int CompareInstances(lua_State* lua) { return Return(lua, ToValue(lua, 1).Same(ToValue(lua, 2))); }

int NameInstance(lua_State* lua) { return Return(lua, Handle(lua).ToString()); }

// Assigns an empty Value rather than ending its life, since Lua may still let another finalizer
// reach this userdata, which then finds a valid Value.
int ReleaseInstance(lua_State* lua) {
  *static_cast<Value*>(lua_touserdata(lua, 1)) = Value();
  return 0;
}

// The functions of a class's table have its name as their first upvalue.
const TypeInfo& ClassOf(lua_State* lua) {
  const char* const name = lua_tostring(lua, lua_upvalueindex(1));
  const TypeInfo* const type = The<Types>().Find(name);
  if (!type) throw ValueError(fmt::format("there is no class {}", name));
  return *type;
}

Value SingleOf(const TypeInfo& type, std::string_view member) {
  if (!type.single) throw ValueError(fmt::format("{} has no static member {}", type.name, member));
  return type.single();
}

// Upvalues: the class's name, the method's name, the class's table. Both `Class.F()` and `Class:F()` do.
int CallClassMethod(lua_State* lua) {
  const TypeInfo& type = ClassOf(lua);
  const char* const name = lua_tostring(lua, lua_upvalueindex(2));
  // Not checked for null: `IndexClass` makes this closure only after it has found the method.
  const MethodInfo& method = *type.FindMethod(name);
  // `Class:F(5)` passes the table and 5, so the arguments start at 2; `Class.F(5)` passes 5 alone,
  // so they start at 1.
  const int first = lua_rawequal(lua, 1, lua_upvalueindex(3)) ? 2 : 1;
  return Return(lua, method.Call(method.isStatic ? Value() : SingleOf(type, name), ToValues(lua, first)));
}

int IndexClass(lua_State* lua) {
  const TypeInfo& type = ClassOf(lua);
  const std::string_view name = luaL_checkstring(lua, 2);
  if (type.FindMethod(name)) {
    // The order of pushing is the order of the upvalues that `CallClassMethod` reads: the class's
    // name, the method's name, the table.
    for (const int upvalue : {lua_upvalueindex(1), 2, 1}) lua_pushvalue(lua, upvalue);
    lua_pushcclosure(lua, LuaEntry<CallClassMethod>, 3);
    return 1;
  }
  const Value single = SingleOf(type, name);
  // `Ins` and `Instance` give the single instance itself; other names are read as its fields. It
  // is asked for at each access and never stored in the class's table.
  return Return(lua, name == "Ins" || name == "Instance" ? single : GetField(single, name));
}

int AssignClass(lua_State* lua) {
  const char* const name = luaL_checkstring(lua, 2);
  SetField(SingleOf(ClassOf(lua), name), name, ToValue(lua, 3));
  return 0;
}

// Lua passes the called table first, so in `Hall.Name{...}` the fields are the second argument.
int Construct(lua_State* lua) {
  const TypeInfo& type = ClassOf(lua);
  if (!type.newValue) throw ValueError(type.name + " cannot be made by a script");
  const Value made = type.newValue();
  detail::FillRecord(made, ToValue(lua, 2));
  return Return(lua, made);
}

// `Hall.Name` is the class's table, made once; nil for an unknown name.
int IndexHall(lua_State* lua) {
  static constexpr luaL_Reg kClass[] = {{"__index", LuaEntry<IndexClass>},
                                        {"__newindex", LuaEntry<AssignClass>},
                                        {"__call", LuaEntry<Construct>},
                                        {nullptr, nullptr}};
  const char* const name = luaL_checkstring(lua, 2);
  // An unknown name is not remembered, so a type that is registered later will still be found.
  if (!The<Types>().Find(name)) return 0;
  lua_newtable(lua);
  lua_newtable(lua);
  lua_pushvalue(lua, 2);
  // Pops the name and gives each of the three functions a copy as its first upvalue, where
  // `ClassOf` looks for it.
  luaL_setfuncs(lua, kClass, 1);
  lua_setmetatable(lua, -2);
  lua_pushvalue(lua, -1);
  // Stored in `Hall` itself, so that the next access finds the table there and does not come here.
  lua_setfield(lua, 1, name);
  return 1;
}

int MakeMessage(lua_State* lua) {
  const char* const name = luaL_checkstring(lua, 1);
  const auto message = NewMessageNamed(name);
  if (!message) throw ValueError(fmt::format("there is no message {}", name));
  FillMessage(*message, ToValue(lua, 2));
  return Return(lua, Value::OfMessage(message));
}

// A handle counts as true in a Lua condition whatever became of its object, so a script has to ask
// here.
int IsAlive(lua_State* lua) { return Return(lua, ToValue(lua, 1).AsReference() != nullptr); }

int Print(lua_State* lua) {
  std::string line;
  for (int i = 1, count = lua_gettop(lua); i <= count; ++i) {
    // `luaL_tolstring` honours `__tostring`, so instances print by `NameInstance`. It also pushes
    // the text, which is popped each round to keep the stack level.
    line.append(i > 1 ? "\t" : "").append(luaL_tolstring(lua, i, nullptr));
    lua_pop(lua, 1);
  }
  Log::Write(LogLevel::Info, line);
  return 0;
}

}  // namespace

void detail::OpenBinding(lua_State* lua) {
  static constexpr luaL_Reg kInstance[] = {{"__index", LuaEntry<IndexInstance>},
                                           {"__newindex", LuaEntry<AssignInstance>},
                                           {"__eq", LuaEntry<CompareInstances>},
                                           {"__tostring", LuaEntry<NameInstance>},
                                           {"__gc", ReleaseInstance},
                                           {nullptr, nullptr}};
  static constexpr luaL_Reg kHall[] = {
      {"Message", LuaEntry<MakeMessage>}, {"Alive", LuaEntry<IsAlive>}, {nullptr, nullptr}};
  // The name has to be the one that `Handle` checks for.
  luaL_newmetatable(lua, kValueMetatable);
  luaL_setfuncs(lua, kInstance, 0);
  lua_pop(lua, 1);

  luaL_newlib(lua, kHall);
  // This metatable has no `__newindex`, which lets `IndexHall` store class tables with a plain
  // `lua_setfield`. `Message` and `Alive` are real entries, so they hide any types of those names.
  lua_newtable(lua);
  lua_pushcfunction(lua, LuaEntry<IndexHall>);
  lua_setfield(lua, -2, "__index");
  lua_setmetatable(lua, -2);
  lua_setglobal(lua, "Hall");
  lua_register(lua, "print", Print);
}

}  // namespace hall
