/*
 * Turns JSON text into a Value and back with nlohmann::json. In parsing, Builder keeps the open
 * arrays and objects on a stack and puts each finished value into the topmost, until the outermost
 * one becomes `result`. In writing, Convert recurses through the Value to make a library document,
 * which is then dumped as text.
 */
#include "engine/base/json.h"

#include <nlohmann/json.hpp>

#include "engine/base/message_values.h"

namespace hall {
namespace {

using Json = nlohmann::json;

// Builds the value straight from the parser's events.
class Builder final : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override {
    // Whole numbers without a minus sign arrive here. 9223372036854775807 is passed on as an
    // integer; one more no longer fits int64_t and becomes a double, which may lose its last
    // digits.
    return Add(std::in_range<int64_t>(value) ? Value(value) : Value(static_cast<double>(value)));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(Json::binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(); }
  bool start_array(size_t) override { return Open(); }
  bool end_object() override { return Close(std::move(open_.back().members)); }
  bool end_array() override { return Close(std::move(open_.back().items)); }

  bool key(std::string& name) override {
    open_.back().key = std::move(name);
    return true;
  }

  bool parse_error(size_t, const std::string&, const Json::exception& failure) override {
    error = failure.what();
    return false;
  }

  Value result;
  // Stays as the reason when Open stops the parser by returning false, because parse_error is not
  // called then.
  std::string error = "nested too deep";

 private:
  static constexpr size_t kDeepest = 200;

  struct Container {
    Value::List items;
    Value::Map members;
    std::optional<std::string> key;
  };

  bool Open() {
    open_.emplace_back();
    // 200 containers may be open at once; the 201st ends the parse.
    return open_.size() <= kDeepest;
  }

  bool Close(Value container) {
    // The parameter already owns the contents, so the container can go first; Add then sees its
    // parent on top, or an empty stack for the outermost.
    open_.pop_back();
    return Add(std::move(container));
  }

  // A key marks the top container as an object, since an array never receives one. The key stays
  // set while a nested value is built above it, and the next key overwrites it. With a duplicate
  // the last wins: {"a":1,"a":2} keeps 2.
  bool Add(Value value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (Container& top = open_.back(); top.key) {
      top.members.insert_or_assign(std::move(*top.key), std::move(value));
    } else {
      top.items.push_back(std::move(value));
    }
    return true;
  }

  std::deque<Container> open_;
};

Json Convert(const Value& value) {
  switch (value.kind()) {
    case Value::Kind::Nil: return nullptr;
    case Value::Kind::Bool: return value.AsBool();
    case Value::Kind::Int: return value.AsInt();
    case Value::Kind::Float: return value.AsFloat();
    case Value::Kind::Text: return value.AsText();
    case Value::Kind::Message: return Convert(MessageToMap(*value.AsMessage()));
    case Value::Kind::List: {
      // Starting from an explicit array makes an empty list come out as [] and not as null.
      Json items = Json::array();
      for (const Value& item : value.AsList()) items.push_back(Convert(item));
      return items;
    }
    case Value::Kind::Map: {
      Json members = Json::object();
      for (const auto& [name, member] : value.AsMap()) members[name] = Convert(member);
      return members;
    }
    default: value.Refuse("something that JSON can hold");
  }
}

}  // namespace

std::optional<Value> ParseJson(std::string_view text, std::string* error) {
  Builder builder;
  if (Json::sax_parse(text, &builder)) return builder.result;
  if (error) *error = builder.error;
  return std::nullopt;
}

std::string ToJson(const Value& value) {
  // An indent of -1 puts all on one line. Bytes that are no valid UTF-8 become the replacement
  // character instead of throwing, and a float that is not finite is written as null.
  return Convert(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace hall
