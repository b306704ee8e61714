// Host-name resolution.
#pragma once

#include <string>
#include <vector>

namespace hall {

struct HostAddress {
  std::string text;
  bool isIpv6 = false;
};

// The addresses of a host, best first; none when it is unknown. Blocks until the resolver answers.
std::vector<HostAddress> ResolveHost(const std::string& name);

}  // namespace hall
