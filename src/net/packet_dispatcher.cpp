#include "net/packet_dispatcher.h"

#include "engine/base/log.h"
#include "net/msg_registry.h"

namespace hall {

void PacketDispatcher::Add(Packet packet) {
  std::scoped_lock lock(mutex_);
  incoming_.push_back(std::move(packet));
}

void PacketDispatcher::Dispatcher(float) {
  std::vector<Packet> waiting;
  {
    std::scoped_lock lock(mutex_);
    waiting.swap(incoming_);
  }
  for (const Packet& packet : waiting) {
    try {
      if (preview_) preview_(packet);
      registry_.DispatchMsgHandler(packet);
    } catch (const std::exception& error) {
      ReportFault("PacketDispatcher{}: {}", ToInt(packet.Cmd), error.what());
    }
  }
}

}  // namespace hall
