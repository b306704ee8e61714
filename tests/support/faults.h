// Every unit test runs in a registry of its own and fails when a fault is reported. One that provokes faults
// on purpose holds a `CaughtFaults` meanwhile.
#pragma once

#include <string>
#include <vector>

namespace hall {

class CaughtFaults {
 public:
  CaughtFaults();
  ~CaughtFaults();

  std::vector<std::string> lines;
};

// Called once, by the tests' main.
void IsolateTests();

}  // namespace hall
