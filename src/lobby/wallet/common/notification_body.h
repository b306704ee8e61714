// The request that a notification carries, for a command that sends it: a body of another type still sends
// the request, empty, as the server expects one.
#pragma once

#include "engine/facade/facade.h"

namespace hall {

template <class Request>
Request BodyOf(const Notification& notification) {
  if (const auto* given = notification.body.Get<Request>()) return *given;
  return Request();
}

}  // namespace hall
