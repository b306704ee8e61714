// Stands between the sandbox's sockets and its handlers: it notes every request, and answers or drops those
// that the journey has scripted.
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
  void AnswerNormally() { cues_.clear(); }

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

  bool Intercept(sandbox::Client& client, MsgID id, std::string_view body);

  std::vector<Cue> cues_;
  std::map<MsgID, std::vector<std::string>> bodies_;
  std::map<MsgID, MessagePtr> samples_;
};

}  // namespace hall::drive
