/*
 * Asks the system's resolver for a name and turns its answers into numeric text, in the order
 * given.
 */
#include "engine/platform/host.h"

#include <netdb.h>
#include <sys/socket.h>

#include <memory>

namespace hall {

std::vector<HostAddress> ResolveHost(const std::string& name) {
  addrinfo hints{};
  // Without a socket type, the resolver would list an address once for each type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* first = nullptr;
  if (getaddrinfo(name.c_str(), nullptr, &hints, &first) != 0) return {};
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> release(first, freeaddrinfo);

  std::vector<HostAddress> addresses;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
    char text[NI_MAXHOST];
    // The numeric form needs no second lookup. An entry that cannot be written as text is skipped.
    if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text, sizeof text, nullptr, 0, NI_NUMERICHOST) == 0) {
      addresses.push_back({text, entry->ai_family == AF_INET6});
    }
  }
  return addresses;
}

}  // namespace hall
