// Calls that fire after a delay, on frame time. Those of one name stack; those due in the same frame fire in
// the order they were armed. They outlast deactivation and end with their owner. `The<DelayedCalls>()`.
#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace hall {

class DelayedCalls {
 public:
  // With a period it fires again and again, at most once a frame.
  void Arm(const Tracked& owner, std::string_view name, float delay, Action action,
           std::optional<float> period = std::nullopt);
  // Without a name: any of the owner's.
  void Cancel(const Tracked& owner, std::string_view name = {});
  bool Pending(const Tracked& owner, std::string_view name = {}) const;
  size_t Count() const;

  void FireDue();

 private:
  struct Call {
    bool Matches(const Tracked& wanted, std::string_view wantedName) const {
      return owner == &wanted && (wantedName.empty() || name == wantedName);
    }

    Ref<const Tracked> owner;  // Emptied when the call is over.
    std::string name;
    double due;
    std::optional<float> period;
    Action action;
  };

  std::list<Call> calls_;
};

}  // namespace hall
