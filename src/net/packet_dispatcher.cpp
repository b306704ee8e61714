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
  // The two lists trade places, so that neither grows afresh in every frame of a burst. A handler that
  // dispatches again finds no spare and takes a list of its own.
  std::vector<Packet> waiting = std::move(spare_);
  {
    std::scoped_lock lock(mutex_);
    if (incoming_.empty()) {
      spare_ = std::move(waiting);
      return spent_.clear();
    }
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
  {
    std::scoped_lock lock(mutex_);
    for (Packet& packet : waiting) spent_.push_back(std::move(packet.Msg));
  }
  waiting.clear();
  spare_ = std::move(waiting);
}

}  // namespace hall
