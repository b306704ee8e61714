// Turns messages into frame bodies and back by the rules that the servers follow, which differ from the
// library's own in how required members and malformed fields are treated. Safe on any thread.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "protocol/message.h"
#include "protocol/msg_id.h"

namespace hall {

class CodecError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Appends the message's encoding to `out`. A required number, bool or enumeration is written even when it was
// never set; an unset required string or message is left out. Throws CodecError for a required enumeration
// that has no value to write.
void EncodeMessage(const pb::Message& message, std::string& out);
std::string EncodeMessage(const pb::Message& message);

// Replaces the contents of `message`. A missing required member is no error. Throws CodecError for truncated
// bytes, an undeclared enumeration value, or a declared tag of the wrong wire type.
void DecodeMessage(std::string_view bytes, pb::Message& message);
// The same for a message that is still empty, which saves clearing it: a quarter of the work.
void DecodeIntoEmpty(std::string_view bytes, pb::Message& message);

// How a log line shows a secret member: as a mask, or not at all.
enum class Secrets { Masked, LeftOut };

// The message as one line of JSON for the log, with passwords, tokens, keys and verification codes masked or
// left out.
std::string MaskedText(const pb::Message& message, Secrets secrets = Secrets::Masked);

// A new message of the class with this name ("SQLoginCheck"), or null when there is none.
std::unique_ptr<pb::Message> NewMessage(std::string_view name);

// Every file of the schema, for those who walk all messages and enumerations.
std::span<const google::protobuf::FileDescriptor* const> SchemaFiles();

// The far end of a connection. Nothing in a frame names the body's class, so the receiver picks it by server
// and id.
enum class ServerKind { Game, Gate, Login };

struct DecoderEntry {
  MsgID id;
  std::string_view message;
};

// The ids that have a class of their own on this connection, in ascending order.
std::span<const DecoderEntry> DecoderTable(ServerKind server);

// A new message of the class that `server` sends under `id`. Ids outside the table arrive in the envelope
// pb::CSMsgBody, except on the game connection, where those outside the baccarat block give null.
std::unique_ptr<pb::Message> NewReceivedMessage(ServerKind server, MsgID id);

}  // namespace hall
