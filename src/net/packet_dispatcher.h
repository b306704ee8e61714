// The queue between one connection's receive thread and the main thread, which drains it into a registry.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "net/transport.h"

namespace hall {

class ANetMsgManager;

class PacketDispatcher : public IPacketDispatcher {
 public:
  // `preview` sees each packet on the main thread, before the handlers.
  explicit PacketDispatcher(ANetMsgManager& registry, std::function<void(const Packet&)> preview = nullptr)
      : registry_(registry), preview_(std::move(preview)) {}

  void Add(Packet packet) override;

  // Packets that arrive meanwhile wait for the next call. A failing handler costs only its own packet.
  void Dispatcher(float delta) override;

 private:
  ANetMsgManager& registry_;
  const std::function<void(const Packet&)> preview_;
  std::mutex mutex_;
  std::vector<Packet> incoming_;
  std::vector<Packet> spare_;  // main thread only
  // Handled messages go back to be freed by the thread that made them, one for each new one: freeing them on
  // the main thread during a burst makes the two threads queue for the allocator. A quiet frame frees what is
  // left.
  std::vector<MessagePtr> spent_;
};

}  // namespace hall
