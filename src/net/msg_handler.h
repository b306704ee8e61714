// A handler of received packets: a member function with its object, or a script's function. Two handlers of
// the same object and function are equal, so a fresh one removes a registered one. It ends with its object.
//
// The member function takes any of these, in any order:
//   const pb::Reply&                   not called when the message is absent; a log line says so
//   const pb::Reply*                   null when the message is absent or of another class
//   std::shared_ptr<const pb::Reply>   the same, for a message that is kept or passed on without a copy
//   MsgID, const Packet&               the command id; the whole packet, with its time of arrival
#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/base/ref.h"
#include "engine/base/value.h"
#include "net/packet.h"

namespace hall {
namespace detail {

// Whether the packet holds a message of that class. Its dynamic type says so in a comparison, where its
// descriptor would take a look-up of the message's and the class's each.
template <class Message>
bool HoldsMessage(const Packet& packet) {
  const pb::Message* const message = packet.Msg.get();
  return message && typeid(*message) == typeid(Message);
}

// Logs that the packet lacks its message; false.
bool ReportMissing(const Packet& packet, const google::protobuf::Descriptor* wanted);

template <class Parameter>
bool CanPass(const Packet& packet) {
  using Plain = std::remove_cvref_t<Parameter>;
  if constexpr (MessageType<Plain>)
    return HoldsMessage<Plain>(packet) || ReportMissing(packet, Plain::descriptor());
  return true;
}

template <class Parameter>
decltype(auto) Pass(const Packet& packet) {
  using Plain = std::remove_cvref_t<Parameter>;
  if constexpr (std::is_same_v<Plain, Packet>) {
    return packet;
  } else if constexpr (std::is_same_v<Plain, MsgID>) {
    return packet.Cmd;
  } else if constexpr (std::is_pointer_v<Plain>) {
    return HoldsMessage<std::remove_pointer_t<Plain>>(packet) ? static_cast<Plain>(packet.Msg.get())
                                                              : nullptr;
  } else if constexpr (MessageType<Plain>) {
    return static_cast<const Plain&>(*packet.Msg);
  } else {
    return Plain(packet.Msg, Pass<typename Plain::element_type*>(packet));
  }
}

}  // namespace detail

class MsgInvokeHandler {
 public:
  MsgInvokeHandler() = default;

  template <class Owner, class Class, class Result, class... Parameters>
  MsgInvokeHandler(Owner* owner, Result (Class::*method)(Parameters...))
      : owner_(owner), object_(static_cast<Class*>(owner)), call_(&Call<Class, Result, Parameters...>) {
    static_assert(sizeof method <= sizeof method_);
    std::memcpy(method_.data(), &method, sizeof method);
  }

  // The function is called with the id, the message and the time of arrival in seconds since 1970.
  explicit MsgInvokeHandler(Value function) : function_(std::move(function)) {}

  explicit operator bool() const { return owner_ || !function_.IsNil(); }
  bool operator==(const MsgInvokeHandler& other) const;
  void operator()(const Packet& packet) const;
  const Tracked* owner() const { return owner_; }

 private:
  template <class Class, class Result, class... Parameters>
  static void Call(const MsgInvokeHandler& self, [[maybe_unused]] const Packet& packet) {
    Result (Class::*method)(Parameters...);
    std::memcpy(&method, self.method_.data(), sizeof method);
    if (!(detail::CanPass<Parameters>(packet) && ...)) return;
    (static_cast<Class*>(self.object_)->*method)(detail::Pass<Parameters>(packet)...);
  }

  Ref<const Tracked> owner_;
  void* object_ = nullptr;
  void (*call_)(const MsgInvokeHandler&, const Packet&) = nullptr;
  std::array<void*, 2> method_{};  // The bytes of the pointer to the member function.
  Value function_;
};

}  // namespace hall
