// JSON to and from Value, for code that only needs to read or write a small document.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/value.h"

namespace hall {

// Nothing, with the reason in `error`, for text that is no JSON or nests unreasonably deep.
std::optional<Value> ParseJson(std::string_view text, std::string* error = nullptr);

// Messages are written by member. Throws ValueError for functions, objects and records.
std::string ToJson(const Value& value);

}  // namespace hall
