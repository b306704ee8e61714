#include "net/packet_dispatcher.h"

#include "engine/base/log.h"
#include "net/msg_registry.h"

namespace hall {

void PacketDispatcher::Add(Packet packet) {
  MessagePtr freed_after_unlocking;
  std::scoped_lock lock(mutex_);
  incoming_.push_back(std::move(packet));
  if (spent_.empty()) return;
  freed_after_unlocking = std::move(spent_.back());
  spent_.pop_back();
}

void PacketDispatcher::Dispatcher(float) {
  std::vector<Packet> waiting;
  {
    std::scoped_lock lock(mutex_);
    if (incoming_.empty()) return spent_.clear();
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
  std::scoped_lock lock(mutex_);
  for (Packet& packet : waiting) spent_.push_back(std::move(packet.Msg));
}

}  // namespace hall
