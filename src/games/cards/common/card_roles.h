// What the card tables share in talking to their servers: a command that hands a window's request
// notification to the proxy registered under a name, and the relay of a reply that carries no result code.
#pragma once

#include <span>
#include <string_view>

#include "core/base/app_facade.h"
#include "engine/base/log.h"
#include "net/net_proxy.h"

namespace hall {

// One request: the notification that the window posts, and the proxy's method that sends its body.
template <class Proxy>
struct CardRequest {
  std::string_view notification;
  void (Proxy::*send)(const pb::Message& request);
};

// Registers `Command` for each request; `Command` needs only to name its table.
template <class Command, class Proxy, size_t N>
void RegisterCardCommands(const CardRequest<Proxy> (&requests)[N]) {
  for (const auto& request : requests) facade().RegisterCommand<Command>(request.notification);
}

// A request posted while no proxy of that name is registered, or with a body that is no message, is dropped.
template <class Proxy, size_t N>
void ForwardCardRequest(std::string_view proxyName, const CardRequest<Proxy> (&requests)[N],
                        const Notification& notification) {
  auto* proxy = dynamic_cast<Proxy*>(facade().RetrieveProxy(proxyName));
  const auto body = notification.body.AsMessage();
  if (!proxy || notification.name.empty()) return;
  for (const auto& request : requests) {
    if (request.notification != notification.name) continue;
    if (!body) return Log::Warn("{} carries no message", notification.name);
    (proxy->*request.send)(*body);
  }
}

}  // namespace hall
