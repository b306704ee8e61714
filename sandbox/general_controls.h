// The controls that belong to no one feature: accounts, balances and the server information.
#pragma once

#include "sandbox/feature.h"

namespace hall::sandbox {

class GeneralControls : public Feature {
 public:
  explicit GeneralControls(Sandbox& sandbox);

 private:
  Value ChangeAccount(const Value& changes);
  Value HousePlayers(const Value&) const;
  Value ChangeServerInfo(const Value& members);
};

}  // namespace hall::sandbox
