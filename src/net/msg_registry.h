// The handlers of received packets, by command id. The gate connection has a registry of its own; the login
// and game connections share the other. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "net/msg_handler.h"

namespace hall {

class ANetMsgManager {
 public:
  // Ids of 0 or less and empty handlers are ignored. A handler registered twice is called twice.
  void RegisterMsgHandler(MsgID cmd, MsgInvokeHandler handler);

  // Each removes one registration: without an id, from the first id that holds the handler.
  void UnregisterMsgHandler(const MsgInvokeHandler& handler);
  void UnregisterMsgHandler(MsgID cmd, const MsgInvokeHandler& handler);

  // Removes every registration of every handler of that owner.
  void UnregisterAll(const Tracked& owner);

  // Calls, in order, each handler that is registered when the call begins and still is when its turn comes.
  // What a handler throws ends the calls and goes to the caller.
  void DispatchMsgHandler(const Packet& packet);

  // The ids that have a handler whose owner is still there, in the order of their first registration.
  std::vector<MsgID> HandledIds() const;
  // The registrations whose owner is still there.
  size_t HandlerCount() const;

 private:
  struct Registration {
    uint64_t serial;
    std::shared_ptr<const MsgInvokeHandler> handler;
  };
  using Registrations = std::vector<Registration>;  // in ascending order of serial

  static bool RemoveFirst(Registrations& list, const MsgInvokeHandler& handler);

  std::unordered_map<MsgID, Registrations> lists_;
  std::vector<MsgID> ids_;  // in the order of their first registration
  uint64_t next_serial_ = 0;
};

class AGateNetManager : public ANetMsgManager {
 public:
  static AGateNetManager& Instance();
};

class AGameNetMsgManager : public ANetMsgManager {
 public:
  static AGameNetMsgManager& Instance();
};

}  // namespace hall
