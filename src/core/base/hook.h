// Named chains of handlers, through which scripts extend each other.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/value.h"

namespace hall {

class Hook {
 public:
  static void AddHook(const std::string& hookName, Value hookFunc);
  // Removes the last occurrence of `hookFunc`, or the whole chain when none is given.
  static void RemoveHook(const std::string& hookName, const Value& hookFunc = {});
  // Calls each handler with `args`, oldest first, and gives the last one's answer; false without any.
  static bool DoHook(const std::string& hookName, const Value::List& args);

 private:
  std::map<std::string, Value::List> chains_;
};

}  // namespace hall
