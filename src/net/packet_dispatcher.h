// The queue between one connection's receive thread and the main thread, which drains it into a registry.
#pragma once

#include <mutex>
#include <vector>

#include "net/transport.h"

namespace hall {

class ANetMsgManager;

class PacketDispatcher : public IPacketDispatcher {
 public:
  explicit PacketDispatcher(ANetMsgManager& registry) : registry_(registry) {}

  void Add(Packet packet) override;

  // Packets that arrive meanwhile wait for the next call. A failing handler costs only its own packet.
  void Dispatcher(float delta) override;

 private:
  ANetMsgManager& registry_;
  std::mutex mutex_;
  std::vector<Packet> incoming_;
};

}  // namespace hall
