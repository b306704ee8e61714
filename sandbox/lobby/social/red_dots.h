// The gate's record of which red dots are lit for each player. It pushes them on arrival and at each change.
// Other features reach it as `sandbox().Get<RedDots>()`.
#pragma once

#include <map>
#include <set>

#include "sandbox/feature.h"

namespace hall::sandbox {

enum class Dot { Task, Mail, Service, Friend };

class RedDots : public Feature {
 public:
  explicit RedDots(Sandbox& sandbox);

  void Light(const Account& account, Dot dot, bool lit = true);

 private:
  void Push(const Account& account);

  std::map<int32_t, std::set<Dot>> lit_;
};

}  // namespace hall::sandbox
