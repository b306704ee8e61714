// The command table of a seated table's proxy, as rows: each id of its server, the class that its messages
// must be, what the proxy checks and keeps of one (its effect), and the notification that carries it on to
// the window. A message of another class is dropped, and so is one whose effect gives no body.
//
//   constexpr CommandRow<XProxy> kRows[] = {
//     {MsgID::MSGID_X_JOIN, &pb::XJoinS2C::descriptor, XNoti::EXIT, &XProxy::OnJoin},
//   };
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "core/base/app_facade.h"
#include "engine/base/log.h"
#include "engine/base/value.h"
#include "games/cards/common/card_table.h"
#include "net/net_proxy.h"
#include "net/packet.h"

namespace hall {

template <class Proxy>
struct CommandRow {
  MsgID id;
  const google::protobuf::Descriptor* (*message)();
  std::string_view notification;
  std::optional<Value> (Proxy::*effect)(const MessagePtr& message);
};

// A proxy whose handlers are its rows. `Self` gives `static std::span<const CommandRow<Self>> Rows()`.
template <class Self>
class SeatedProxy : public CardProxy<Self> {
 public:
  // Hands a message to the row of its id, as if the game connection had delivered it; false when it was
  // dropped.
  bool Deliver(MsgID id, const MessagePtr& message) {
    for (const CommandRow<Self>& row : Self::Rows()) {
      if (row.id != id) continue;
      if (!message || message->GetDescriptor() != row.message()) {
        Log::Warn("{}: no {}", static_cast<int>(id), row.message()->name());
        return false;
      }
      const std::optional<Value> body = (static_cast<Self*>(this)->*row.effect)(message);
      if (!body) return false;
      if (!row.notification.empty()) hall::facade().SendNotification(row.notification, *body);
      return true;
    }
    return false;
  }

 protected:
  // One handler for each row, in the rows' order; they end with the proxy.
  void Listen() override {
    for (const CommandRow<Self>& row : Self::Rows())
      this->Handle(NetProxy::game(), row.id, &SeatedProxy::OnPacket);
  }

  template <class Message>
  static std::shared_ptr<const Message> As(const MessagePtr& message) {
    return std::static_pointer_cast<const Message>(message);
  }

 private:
  void OnPacket(const Packet& packet) { Deliver(packet.Cmd, packet.Msg); }
};

}  // namespace hall
