// Stands between the sandbox's sockets and its handlers: it notes every request and every message that a
// server sends, answers or drops the requests that the journey has scripted, and loses, replaces, holds back
// or cuts under the servers' messages as the journey asks.
//
// A message is given as a map of its members, as a message, or as a text that is sent as the raw body.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/value.h"
#include "net/packet.h"
#include "protocol/codec.h"
#include "sandbox/sandbox.h"

namespace hall::drive {

// How the client decodes what this server sends.
ServerKind KindOf(const sandbox::Server& server);

class Prompter : public Tracked {
 public:
  explicit Prompter(sandbox::Sandbox& sandbox);

  // Throws when nobody is connected.
  static void Push(sandbox::Server& server, MsgID id, const Value& message);

  void ReplyNext(MsgID request, MsgID reply, Value message);
  // Negative: all of them.
  void DropNext(MsgID request, int times);
  // What can befall a server's next message of an id (on the server named): of those that reply to the
  // request `answers` only, or of those sent unasked only where `pushed`. A cut also befalls the next request
  // of the id. A message held back goes out once a message of another id (the heartbeat's echo aside) has
  // gone out to its client, or `seconds` later, whichever comes first.
  struct Fault {
    enum Kind { Lose, Replace, Hold, Cut } kind;
    std::string server;
    MsgID id;
    Value body{};  // What replaces the message.
    double seconds = 0;
    std::optional<MsgID> answers{};
    bool pushed = false;
  };
  void Befall(Fault fault) { faults_.push_back(std::move(fault)); }
  // The faults that no message has met yet.
  size_t FaultsLeft() const { return faults_.size(); }
  // A message that is held back stays so.
  void AnswerNormally() {
    cues_.clear();
    faults_.clear();
  }

  // Every message that a server meant to send, oldest first, the heartbeat's echo excepted; `answers` is the
  // request that it replied to, if it was a reply.
  struct Told {
    std::string server;
    MsgID id;
    std::optional<MsgID> answers;
  };
  const std::vector<Told>& told() const { return told_; }

  // Nothing on the wire names a request's class, so it is learnt from the sender.
  void NoteClass(const Packet& request);
  Value::List Received(MsgID id) const;
  size_t ReceivedCount(MsgID id) const;
  // The ids of every request so far.
  std::vector<MsgID> ReceivedIds() const;

 private:
  struct Cue {
    MsgID request;
    int times = 1;
    std::optional<MsgID> reply{};
    Value message{};
  };

  struct Held {
    sandbox::Client* client;
    MsgID id;
    std::string body;
    uint64_t number;
  };

  bool Intercept(sandbox::Client& client, MsgID id, std::string_view body);
  bool Outbound(sandbox::Client& client, MsgID id, std::string_view body);
  std::optional<Fault> FaultOf(const sandbox::Client& client, MsgID id, bool outbound);
  // Sends what is held back for the client that this message lets go.
  void Release(sandbox::Client& client, MsgID id);
  void Pass(sandbox::Client& client, MsgID id, std::string_view body);

  sandbox::Sandbox& sandbox_;
  std::vector<Cue> cues_;
  std::vector<Fault> faults_;
  std::vector<Held> held_;
  uint64_t holds_ = 0;
  bool passing_ = false;
  std::vector<Told> told_;
  std::map<MsgID, std::vector<std::string>> bodies_;
  std::map<MsgID, MessagePtr> samples_;
};

}  // namespace hall::drive
