/*
 * Implements a value whose type is known at run time: a kind, with a number held in place or other
 * content behind a shared pointer. Copies share that content. The constructors and Of functions
 * set kind and content together; the As functions check the kind before they cast, and on a
 * mismatch either return null or throw ValueError through Refuse. Nil reads as false, zero or
 * something empty. FillRecord, FindReference and the ValueTraits build records, objects and
 * vectors on top of these.
 */
#include "engine/base/value.h"

#include <cmath>

#include "engine/base/message_values.h"
#include "engine/base/registry.h"
#include "engine/base/text.h"
#include "engine/base/type.h"

namespace hall {
namespace {

// Both index operators return a reference to this when there is nothing to find.
const Value kNil;

// When `binding` is set, Call goes by it and `function` is empty.
struct Callable {
  Value::Function function;
  std::optional<Value::Binding> binding;
};

Value CallBinding(const Value::Binding& binding, Value::Arguments arguments) {
  // A binding without a target does nothing and gives nil; it is not an error.
  if (!binding.target) return {};
  // Bound arguments go before those of the call. They are copied because copies of the value share
  // the binding, which must not grow from call to call.
  Value::List all = binding.arguments;
  all.insert(all.end(), arguments.begin(), arguments.end());
  return CallMethod(binding.target, binding.method, all);
}

// Reads a list of numbers, or a map of them under one-letter names, over the defaults in `numbers`.
Vec4 ReadNumbers(const Value& value, std::string_view names, Vec4 numbers) {
  // A single number fills all the places: 2 gives (2, 2, 2, 2).
  if (value.IsNumber()) return Vec4(value.As<float>());
  const bool named = value.kind() == Value::Kind::Map;
  // AsList also refuses what is neither a list, a map nor nil. Extra keys in a map are not looked
  // at.
  if (!named && value.AsList().size() > names.size()) value.Refuse("fewer numbers");
  for (size_t i = 0; i < names.size(); ++i) {
    const Value& number = named ? value[names.substr(i, 1)] : value[i];
    // A missing number keeps its default, so a map with y = 3 over zeros gives (0, 3, 0, 0), and
    // nil as the whole value gives the defaults.
    if (!number.IsNil()) numbers[static_cast<int>(i)] = number.As<float>();
  }
  return numbers;
}

}  // namespace

Value::Value() noexcept = default;
Value::Value(std::nullptr_t) noexcept {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(std::string text) : Value(Kind::Text, std::make_shared<std::string>(std::move(text))) {}
Value::Value(List items) : Value(Kind::List, std::make_shared<List>(std::move(items))) {}
Value::Value(Map members) : Value(Kind::Map, std::make_shared<Map>(std::move(members))) {}
Value::Value(Function function)
    : Value(Kind::Function, std::make_shared<Callable>(Callable{std::move(function)})) {}
Value::Value(Binding binding)
    : Value(Kind::Function, std::make_shared<Callable>(Callable{nullptr, std::move(binding)})) {}
Value::Value(Kind kind, std::shared_ptr<void> content) : kind_(kind), content_(std::move(content)) {}

Value::Value(const Value&) noexcept = default;
Value::Value(Value&& other) noexcept { *this = std::move(other); }
// The copy holds the content before the old one is let go, so a value can be assigned to itself or
// from an item of its own list.
Value& Value::operator=(const Value& other) noexcept { return *this = Value(other); }
Value::~Value() = default;

Value& Value::operator=(Value&& other) noexcept {
  // The source has to become nil: its content moves away, and AsText or AsList would otherwise
  // follow a null pointer.
  kind_ = std::exchange(other.kind_, Kind::Nil);
  // This is the one number copied, whatever the kind, so float_ and boxed_ have to share storage
  // with int_.
  int_ = other.int_;
  content_ = std::move(other.content_);
  return *this;
}

Value Value::OfBool(bool value) {
  Value made(Kind::Bool, nullptr);
  made.int_ = value;
  return made;
}

Value Value::OfInt(int64_t value) {
  Value made(Kind::Int, nullptr);
  made.int_ = value;
  return made;
}

Value Value::OfFloat(double value) {
  Value made(Kind::Float, nullptr);
  made.float_ = value;
  return made;
}

Value Value::OfReference(const Tracked* target) {
  // Null becomes nil here, so a value of kind Reference does hold a Ref, and a null target found
  // in it later means that the object is gone.
  if (!target) return {};
  return {Kind::Reference, std::make_shared<Ref<Tracked>>(const_cast<Tracked*>(target))};
}

Value Value::OfMessage(std::shared_ptr<const google::protobuf::Message> message) {
  if (!message) return {};
  return {Kind::Message, std::const_pointer_cast<google::protobuf::Message>(message)};
}

Value Value::OfBox(std::shared_ptr<const void> content, const std::type_info& type) {
  if (!content) return {};
  Value made(Kind::Box, std::const_pointer_cast<void>(content));
  made.boxed_ = &type;
  return made;
}

bool Value::AsBool() const {
  if (kind_ != Kind::Bool && !IsNil()) Refuse("true or false");
  return !IsNil() && int_ != 0;
}

int64_t Value::AsInt() const {
  if (IsNil()) return 0;
  if (kind_ == Kind::Int) return int_;
  // The bound keeps the cast within int64_t, and NaN fails it too. The fraction is cut off: 2.9
  // gives 2 and -2.9 gives -2.
  if (kind_ == Kind::Float && std::abs(float_) < 0x1p63) return static_cast<int64_t>(float_);
  // The text "12" gives 12 but "2.5" is refused. AsFloat, unlike this, takes no text at all.
  if (const auto parsed = IsText() ? ParseInt64(AsText()) : std::nullopt) return *parsed;
  Refuse("a whole number");
}

double Value::AsFloat() const {
  if (kind_ == Kind::Float) return float_;
  if (kind_ != Kind::Int && !IsNil()) Refuse("a number");
  return static_cast<double>(AsInt());
}

const std::string& Value::AsText() const {
  static const std::string kEmpty;
  if (IsNil()) return kEmpty;
  if (!IsText()) Refuse("a text");
  return *static_cast<const std::string*>(content_.get());
}

// Lua writes an empty list and an empty map alike, so each passes for the other.
const Value::List& Value::AsList() const {
  static const List kEmpty;
  if (kind_ == Kind::List) return *static_cast<const List*>(content_.get());
  // AsMap returns at once for a map, so these two functions cannot call each other endlessly.
  if (!IsNil() && !(kind_ == Kind::Map && AsMap().empty())) Refuse("a list");
  return kEmpty;
}

const Value::Map& Value::AsMap() const {
  static const Map kEmpty;
  if (kind_ == Kind::Map) return *static_cast<const Map*>(content_.get());
  if (!IsNil() && !(kind_ == Kind::List && AsList().empty())) Refuse("a map");
  return kEmpty;
}

Value Value::Call(Arguments arguments) const {
  if (kind_ != Kind::Function) Refuse("a function");
  // This second owner keeps the callable alive if the call itself overwrites or destroys the
  // value.
  const auto callable = std::static_pointer_cast<const Callable>(content_);
  return callable->binding ? CallBinding(*callable->binding, arguments) : callable->function(arguments);
}

Tracked* Value::AsReference() const {
  return kind_ == Kind::Reference ? static_cast<const Ref<Tracked>*>(content_.get())->get() : nullptr;
}

std::shared_ptr<google::protobuf::Message> Value::AsMessage() const {
  return kind_ == Kind::Message ? std::static_pointer_cast<google::protobuf::Message>(content_) : nullptr;
}

std::shared_ptr<void> Value::Unbox(const std::type_info& type) const {
  // The types must be equal: a box of a derived class does not open as its base.
  return kind_ == Kind::Box && *boxed_ == type ? content_ : nullptr;
}

const Value::Function* Value::AsFunction() const {
  // For a binding this points to an empty function, so a caller has to ask AsBinding first.
  return kind_ == Kind::Function ? &static_cast<const Callable*>(content_.get())->function : nullptr;
}

const Value::Binding* Value::AsBinding() const {
  if (kind_ != Kind::Function) return nullptr;
  const auto& binding = static_cast<const Callable*>(content_.get())->binding;
  return binding ? &*binding : nullptr;
}

const Value& Value::operator[](std::string_view name) const {
  // A wrong kind gives nil, like a missing name, so lookups can be chained without checks.
  if (kind_ != Kind::Map) return kNil;
  const auto found = AsMap().find(name);
  return found == AsMap().end() ? kNil : found->second;
}

const Value& Value::operator[](size_t index) const {
  return kind_ == Kind::List && index < AsList().size() ? AsList()[index] : kNil;
}

bool Value::Same(const Value& other) const {
  // An int and a float are compared as floats, so 2 and 2.0 are the same; the text "2" and the
  // number 2 are not.
  if (kind_ != other.kind_) return IsNumber() && other.IsNumber() && AsFloat() == other.AsFloat();
  switch (kind_) {
    case Kind::Nil: return true;
    case Kind::Bool:
    case Kind::Int: return int_ == other.int_;
    case Kind::Float: return float_ == other.float_;
    case Kind::Text: return AsText() == other.AsText();
    case Kind::Reference: return AsReference() == other.AsReference();
    // Lists, maps, functions, messages and boxes are the same when they share content. Two lists
    // built separately differ even if their items match.
    default: return content_ == other.content_;
  }
}

std::string Value::ToString() const {
  switch (kind_) {
    case Kind::Nil: return "nil";
    case Kind::Bool: return int_ ? "true" : "false";
    case Kind::Int: return std::to_string(int_);
    case Kind::Float: return fmt::format("{}", float_);
    case Kind::Text: return AsText();
    case Kind::List: return "a list";
    case Kind::Map: return "a map";
    case Kind::Function: return "a function";
    case Kind::Message: return MessageName(*AsMessage());
    case Kind::Box: return TypeName(*boxed_);
    case Kind::Reference: break;
  }
  const Tracked* const target = AsReference();
  // Dereferencing for typeid names the actual class, and needs the null check for a target that is
  // gone.
  return target ? TypeName(typeid(*target)) : "something destroyed";
}

void Value::Refuse(std::string_view wanted) const {
  throw ValueError(fmt::format("wanted {}, got {}", wanted, ToString()));
}

void detail::FillRecord(const Value& record, const Value& members) {
  // A list passes here because an empty one may stand for an empty map; AsMap below refuses one
  // with items.
  if (!members.IsNil() && members.kind() != Value::Kind::Map && members.kind() != Value::Kind::List) {
    members.Refuse(record.ToString());
  }
  // Members are set one by one, so those before a failing one stay set.
  for (const auto& [name, member] : members.AsMap()) SetField(record, name, member);
}

Tracked* detail::FindReference(const Value& value, bool (*matches)(Tracked*), const std::type_info& wanted) {
  Tracked* target = value.AsReference();
  if (value.IsText()) {
    // An empty text, a name that finds nothing, or no `find` function at all gives null, not an
    // error.
    const auto& find = The<NamedReferences>().find;
    target = find && !value.AsText().empty() ? find(value.AsText()) : nullptr;
  } else if (!value.IsNil() && value.kind() != Value::Kind::Reference) {
    value.Refuse(TypeName(wanted));
  }
  // Null is a valid answer, so callers must expect it. A target that does not match may still be
  // represented by a companion, and the first that matches is taken; if none does, the value is
  // refused.
  if (!target || matches(target)) return target;
  for (Tracked* companion : target->Companions()) {
    if (matches(companion)) return companion;
  }
  value.Refuse(TypeName(wanted));
}

std::string detail::ReferenceKind(const std::type_info& type) {
  const std::string name = TypeName(type);
  return name == "Object" ? "object" : "ref:" + name;
}

template <>
std::string ValueTraits<Vec2>::Kind() {
  return "vec2";
}
template <>
Value ValueTraits<Vec2>::To(const Vec2& v) {
  return Value::List{v.x, v.y};
}
template <>
Vec2 ValueTraits<Vec2>::From(const Value& value) {
  return ReadNumbers(value, "xyz", Vec4(0));
}

template <>
std::string ValueTraits<Vec3>::Kind() {
  return "vec3";
}
template <>
Value ValueTraits<Vec3>::To(const Vec3& v) {
  return Value::List{v.x, v.y, v.z};
}
template <>
Vec3 ValueTraits<Vec3>::From(const Value& value) {
  // The list {1, 2} gives (1, 2, 0).
  return ReadNumbers(value, "xyz", Vec4(0));
}

template <>
std::string ValueTraits<Vec4>::Kind() {
  return "list:float";
}
template <>
Value ValueTraits<Vec4>::To(const Vec4& v) {
  return Value::List{v.x, v.y, v.z, v.w};
}
template <>
Vec4 ValueTraits<Vec4>::From(const Value& value) {
  return ReadNumbers(value, "xyzw", Vec4(0));
}

template <>
std::string ValueTraits<Color>::Kind() {
  return "color";
}
template <>
Value ValueTraits<Color>::To(const Color& c) {
  return Value::List{c.r, c.g, c.b, c.a};
}
template <>
Color ValueTraits<Color>::From(const Value& value) {
  if (!value.IsText()) {
    // The defaults are ones, so {1, 0, 0} is opaque red, and nil is opaque white.
    const Vec4 c = ReadNumbers(value, "rgba", Vec4(1));
    return {c.x, c.y, c.z, c.w};
  }
  if (const auto parsed = Color::Parse(value.AsText())) return *parsed;
  value.Refuse("a colour");
}

template <>
std::string ValueTraits<Rect>::Kind() {
  return "list:float";
}
template <>
Value ValueTraits<Rect>::To(const Rect& r) {
  return Value::List{r.x, r.y, r.width, r.height};
}
template <>
Rect ValueTraits<Rect>::From(const Value& value) {
  // The third and fourth numbers, z and w of the Vec4, are the width and height, which a map gives
  // under "w" and "h".
  const Vec4 r = ReadNumbers(value, "xywh", Vec4(0));
  return {r.x, r.y, r.z, r.w};
}

}  // namespace hall
