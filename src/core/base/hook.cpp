#include "core/base/hook.h"

#include <algorithm>

#include "engine/base/registry.h"

namespace hall {

void Hook::AddHook(const std::string& hookName, Value hookFunc) {
  The<Hook>().chains_[hookName].push_back(std::move(hookFunc));
}

void Hook::RemoveHook(const std::string& hookName, const Value& hookFunc) {
  Value::List& chain = The<Hook>().chains_[hookName];
  if (hookFunc.IsNil()) return chain.clear();
  const auto last =
      std::find_if(chain.rbegin(), chain.rend(), [&](const Value& f) { return f.Same(hookFunc); });
  if (last != chain.rend()) chain.erase(std::next(last).base());
}

bool Hook::DoHook(const std::string& hookName, const Value::List& args) {
  const Value::List chain = The<Hook>().chains_[hookName];  // A handler may change it.
  const Value argument = args;
  bool answer = false;
  for (const Value& handler : chain) answer = handler.Call({&argument, 1}).Or(false);
  return answer;
}

}  // namespace hall
