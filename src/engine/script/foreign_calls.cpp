// The module "ffi": calls into native libraries, for functions of scalars and strings.
//
//   ffi.cdef "double pow(double x, double y);"      ffi.load("libm.so.6").pow(2, 10) ffi.C.strlen("hall")
#include <dlfcn.h>
#include <ffi.h>

#include <algorithm>

#include "engine/base/text.h"
#include "engine/script/lua_values.h"

namespace hall {
namespace {

// The registry key of one table, from a function's name to the text of its declaration. All
// libraries of a Lua state share it, so a name has one declaration, whichever library it is then
// looked up in.
constexpr char kDeclarations[] = "hall.ffi";

// Every pointer but a string is passed as a number.
struct NativeType {
  std::string_view name;
  ffi_type* type;
};

constexpr std::string_view kString = "char*";

// Names are spelled as `FindType` leaves them, without spaces or "const ": "unsigned char" is
// found as "unsignedchar". An entry with a space in its name would never match.
const NativeType kTypes[] = {
    {"void", &ffi_type_void},          {"bool", &ffi_type_uint8},         {"char", &ffi_type_schar},
    {"unsignedchar", &ffi_type_uchar}, {"short", &ffi_type_sshort},       {"unsignedshort", &ffi_type_ushort},
    {"int", &ffi_type_sint},           {"unsigned", &ffi_type_uint},      {"unsignedint", &ffi_type_uint},
    {"long", &ffi_type_slong},         {"unsignedlong", &ffi_type_ulong}, {"longlong", &ffi_type_sint64},
    {"size_t", &ffi_type_ulong},       {"int8_t", &ffi_type_sint8},       {"uint8_t", &ffi_type_uint8},
    {"int16_t", &ffi_type_sint16},     {"uint16_t", &ffi_type_uint16},    {"int32_t", &ffi_type_sint32},
    {"uint32_t", &ffi_type_uint32},    {"int64_t", &ffi_type_sint64},     {"uint64_t", &ffi_type_uint64},
    {"float", &ffi_type_float},        {"double", &ffi_type_double},      {kString, &ffi_type_pointer},
    {"void*", &ffi_type_pointer}};

const NativeType* FindType(std::string_view words) {
  std::string name = Replaced(words, "const ", "");
  std::erase_if(name, [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
  // Any other pointer becomes "void*", so "int*", "char**" and pointers to undeclared structs all
  // need no entry of their own.
  if (name.ends_with('*') && name != kString) name = "void*";
  const auto found = std::ranges::find(kTypes, name, &NativeType::name);
  return found == std::end(kTypes) ? nullptr : found;
}

// With no separator `find_last_of` gives npos, and adding one wraps it to 0: the whole text is the
// last word.
size_t StartOfLastWord(std::string_view text) { return text.find_last_of(" \t\n*") + 1; }

// "const char* name", or the type alone.
const NativeType& TypeOfDeclarator(std::string_view text) {
  text = Trimmed(text);
  // The whole text is tried first, since an unnamed "unsigned char" would otherwise lose its last
  // word and pass for "unsigned". With "const char* name" the whole fails, and the second try sees
  // "const char* ".
  if (const NativeType* type = FindType(text)) return *type;
  if (const NativeType* type = FindType(text.substr(0, StartOfLastWord(text)))) return *type;
  throw ValueError(fmt::format("ffi: unknown type in '{}'", text));
}

struct Prototype {
  // For "double pow(double x, double y)" the head is "double pow", which gives both the name and
  // the result type, and the list gives two parameters. A variadic function is refused, as "..."
  // names no type.
  explicit Prototype(std::string_view text) {
    const size_t open = text.find('('), close = text.rfind(')');
    if (open == text.npos || close == text.npos || close < open) {
      throw ValueError(fmt::format("ffi: '{}' is no function", text));
    }
    const std::string_view head = Trimmed(text.substr(0, open));
    const std::string_view list = Trimmed(text.substr(open + 1, close - open - 1));
    name = head.substr(StartOfLastWord(head));
    result = &TypeOfDeclarator(head);
    if (list.empty() || list == "void") return;
    for (const std::string& parameter : SplitText(list, ','))
      parameters.push_back(&TypeOfDeclarator(parameter));
  }

  std::string name;
  // Points into `kTypes`, as the parameters do, so that a prototype can be copied and kept freely.
  const NativeType* result;
  std::vector<const NativeType*> parameters;
};

// On the little-endian machines that run the client, a narrow integer is the start of a wide one.
union Slot {
  int64_t whole;
  float single;
  double real;
  const char* text;
};

// The slot owns nothing: a string is passed as a borrowed pointer, and nil as a null one. An
// integer is stored whole, and the call reads only as many bytes as the type has: 300 for a
// `uint8_t` arrives as 44.
Slot ToSlot(const NativeType& type, const Value& value) {
  if (type.name == kString) return {.text = value.IsNil() ? nullptr : value.AsText().c_str()};
  if (type.type == &ffi_type_float) return {.single = value.As<float>()};
  if (type.type == &ffi_type_double) return {.real = value.AsFloat()};
  return {.whole = type.name == "bool" ? value.AsBool() : value.AsInt()};
}

// libffi widens a narrow integer result to a full register, so `whole` is right for each integer
// type. A float is not widened and has to be read through `single`. A null string becomes nil.
Value FromSlot(const NativeType& type, const Slot& slot) {
  if (type.type == &ffi_type_void) return {};
  if (type.name == kString) return slot.text ? Value(slot.text) : Value();
  if (type.type == &ffi_type_float) return slot.single;
  if (type.type == &ffi_type_double) return slot.real;
  return type.name == "bool" ? Value(slot.whole != 0) : Value(slot.whole);
}

Value Call(void* symbol, const Prototype& prototype, Value::Arguments arguments) {
  const size_t count = prototype.parameters.size();
  if (arguments.size() != count)
    throw ValueError(fmt::format("{} takes {} arguments", prototype.name, count));
  // Sized up front, because `addresses` points into `slots` and the call interface keeps the
  // pointer to `types`: none of them may reallocate or go before the call is over.
  std::vector<Slot> slots(count);
  std::vector<void*> addresses(count);
  std::vector<ffi_type*> types(count);
  for (size_t i = 0; i < count; ++i) {
    slots[i] = ToSlot(*prototype.parameters[i], arguments[i]);
    addresses[i] = &slots[i];
    types[i] = prototype.parameters[i]->type;
  }
  ffi_cif interface;
  if (ffi_prep_cif(&interface, FFI_DEFAULT_ABI, count, prototype.result->type, types.data()) != FFI_OK) {
    throw ValueError("ffi: cannot call " + prototype.name);
  }
  Slot result{};
  ffi_call(&interface, FFI_FN(symbol), &result, addresses.data());
  return FromSlot(*prototype.result, result);
}

// Parsing here makes a bad declaration fail at once and yields the key, but what is stored is the
// text, which `FindFunction` parses again. Declaring a name anew replaces its text. Statements
// ahead of a bad one stay declared.
int Declare(lua_State* lua) {
  const auto statements = SplitText(luaL_checkstring(lua, 1), ';');
  luaL_getsubtable(lua, LUA_REGISTRYINDEX, kDeclarations);
  for (const std::string& statement : statements) {
    if (Trimmed(statement).empty()) continue;
    PushValue(lua, statement);
    lua_setfield(lua, -2, Prototype(statement).name.c_str());
  }
  return 0;
}

// The `__index` of a library's table. Nothing is stored in that table, so each `lib.name` looks up
// and parses again; a script that calls often does well to hold the function in a local.
int FindFunction(lua_State* lua) {
  const char* const name = luaL_checkstring(lua, 2);
  luaL_getsubtable(lua, LUA_REGISTRYINDEX, kDeclarations);
  if (lua_getfield(lua, -1, name) != LUA_TSTRING)
    throw ValueError(fmt::format("ffi: {} is not declared", name));
  void* const symbol = dlsym(lua_touserdata(lua, lua_upvalueindex(1)), name);
  if (!symbol) throw ValueError(fmt::format("ffi: the library has no {}", name));
  // The closure has its own prototype, so a later `cdef` of the same name does not alter functions
  // already handed out.
  PushValue(lua,
            Value::Function([symbol, prototype = Prototype(lua_tostring(lua, -1))](
                                Value::Arguments arguments) { return Call(symbol, prototype, arguments); }));
  return 1;
}

// Leaves an empty table whose metatable finds functions by name. The handle travels as the first
// upvalue of `FindFunction`.
void PushLibrary(lua_State* lua, void* handle) {
  lua_newtable(lua);
  lua_newtable(lua);
  lua_pushlightuserdata(lua, handle);
  lua_pushcclosure(lua, LuaEntry<FindFunction>, 1);
  lua_setfield(lua, -2, "__index");
  lua_setmetatable(lua, -2);
}

// A library stays loaded for the life of the process, as its functions may be held anywhere.
int Load(lua_State* lua) {
  const std::string name = luaL_checkstring(lua, 1);
  // "m" becomes "libm.so", while "libm.so.6" or a path goes to `dlopen` unchanged.
  const bool bare = name.find_first_of("./") == name.npos;
  void* const handle = dlopen((bare ? "lib" + name + ".so" : name).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw ValueError(fmt::format("ffi: {}", dlerror()));
  PushLibrary(lua, handle);
  return 1;
}

}  // namespace

int detail::OpenForeignCallModule(lua_State* lua) {
  static constexpr luaL_Reg kFunctions[] = {
      {"cdef", LuaEntry<Declare>}, {"load", LuaEntry<Load>}, {nullptr, nullptr}};
  luaL_newlib(lua, kFunctions);
  // `ffi.C` searches the symbols that are global in the process. Libraries from `Load` are opened
  // with RTLD_LOCAL, so their functions are found only through the table that `load` returned.
  PushLibrary(lua, RTLD_DEFAULT);
  lua_setfield(lua, -2, "C");
  return 1;
}

}  // namespace hall
