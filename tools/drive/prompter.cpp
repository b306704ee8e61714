/*
 * Stands between the sandbox's servers and the client, records what passes and changes it as a
 * journey has asked. Intercept sees the requests and serves them from queued cues; Outbound sees
 * the servers' messages and applies queued faults. Both return true when they have dealt with a
 * message themselves and false to let it take its usual way. What Outbound sends itself goes
 * through Pass, which keeps it from being filtered again.
 */
#include "tools/drive/prompter.h"

#include <fmt/format.h>
#include <google/protobuf/message.h>

#include "engine/base/message_values.h"
#include "protocol/codec.h"

namespace hall::drive {
namespace {

// Text goes out as raw bytes, unchecked, and a finished message is encoded. Anything else fills a
// new message of the class that the server's kind has for the id.
std::string BodyOf(const sandbox::Server& server, MsgID id, const Value& message) {
  if (message.IsText()) return message.AsText();
  if (const auto ready = message.AsMessage()) return EncodeMessage(*ready);
  const std::unique_ptr<pb::Message> made = NewReceivedMessage(KindOf(server), id);
  if (!made)
    throw ValueError(fmt::format("the {} server has no message class for {}", server.name(), ToInt(id)));
  FillMessage(*made, message);
  return EncodeMessage(*made);
}

}  // namespace

ServerKind KindOf(const sandbox::Server& server) {
  if (server.name() == "login") return ServerKind::Login;
  return server.name() == "gate" ? ServerKind::Gate : ServerKind::Game;
}

Prompter::Prompter(sandbox::Sandbox& sandbox) : sandbox_(sandbox) {
  sandbox.SetFilter(std::bind_front(&Prompter::Intercept, this));
  sandbox.SetOutboundFilter(std::bind_front(&Prompter::Outbound, this));
}

void Prompter::Push(sandbox::Server& server, MsgID id, const Value& message) {
  if (server.clients().empty()) throw std::runtime_error("the client is not connected to " + server.name());
  // Not sent through Pass, so Outbound records a pushed message and may apply a fault to it.
  for (sandbox::Client* client : server.clients()) client->SendBody(id, BodyOf(server, id, message));
}

void Prompter::ReplyNext(MsgID request, MsgID reply, Value message) {
  cues_.push_back({.request = request, .reply = reply, .message = std::move(message)});
}

void Prompter::DropNext(MsgID request, int times) {
  if (times != 0) cues_.push_back({.request = request, .times = times});
}

void Prompter::NoteClass(const Packet& request) {
  if (request.Msg) samples_[request.Cmd] = request.Msg;
}

Value::List Prompter::Received(MsgID id) const {
  if (!bodies_.contains(id)) return {};
  // Without a known class the bodies cannot be decoded, but the list keeps its length.
  if (!samples_.contains(id)) return Value::List(ReceivedCount(id), Value::Map());
  const std::unique_ptr<pb::Message> message(samples_.at(id)->New());
  Value::List messages;
  for (const std::string& body : bodies_.at(id)) {
    DecodeMessage(body, *message);
    messages.push_back(MessageToMap(*message));
  }
  return messages;
}

size_t Prompter::ReceivedCount(MsgID id) const { return bodies_.contains(id) ? bodies_.at(id).size() : 0; }

std::vector<MsgID> Prompter::ReceivedIds() const {
  std::vector<MsgID> ids;
  for (const auto& [id, bodies] : bodies_) ids.push_back(id);
  return ids;
}

bool Prompter::Intercept(sandbox::Client& client, MsgID id, std::string_view body) {
  // Recorded first, so that requests which are cut, dropped or answered by a cue count as
  // received.
  bodies_[id].emplace_back(body);
  if (FaultOf(client, id, false)) {
    client.Close();
    return true;
  }
  const auto cue = std::ranges::find(cues_, id, &Cue::request);
  if (cue == cues_.end()) return false;
  if (cue->reply) {
    Guarded("scripted reply",
            [&] { client.SendBody(*cue->reply, BodyOf(client.server(), *cue->reply, cue->message)); });
  }
  // With `times` 2, the first match leaves 1 and the second 0, which removes the cue; a negative
  // count never runs out.
  if (cue->times > 0 && --cue->times == 0) cues_.erase(cue);
  return true;
}

std::optional<Prompter::Fault> Prompter::FaultOf(const sandbox::Client& client, MsgID id, bool outbound) {
  const std::optional<MsgID> answers = client.server().Answering(client);
  // The first fault that fits is removed, so it strikes once. A request can meet only a Cut
  // without conditions, and such a Cut also fits an outbound message of its id, whichever comes
  // first.
  const auto fault = std::ranges::find_if(faults_, [&](const Fault& fault) {
    if (fault.id != id || fault.server != client.server().name()) return false;
    if (!outbound) return fault.kind == Fault::Cut && !fault.answers && !fault.pushed;
    return fault.answers ? answers == fault.answers : !(fault.pushed && answers);
  });
  if (fault == faults_.end()) return std::nullopt;
  Fault met = std::move(*fault);
  faults_.erase(fault);
  return met;
}

bool Prompter::Outbound(sandbox::Client& client, MsgID id, std::string_view body) {
  if (passing_ || id == MsgID::MSGID_PING) return false;
  told_.push_back({client.server().name(), id, client.server().Answering(client)});
  std::optional<Fault> fault = FaultOf(client, id, true);
  if (!fault) {
    if (std::ranges::none_of(held_, [&](const Held& held) { return held.client == &client; })) return false;
    // A later message overtakes what is held: with A held, B goes out first and then A. Returning
    // false instead would send B after Release.
    Pass(client, id, body);
    Release(client, id);
    return true;
  }
  switch (fault->kind) {
    case Fault::Lose: break;
    case Fault::Replace:
      Guarded("a message in place of the server's",
              [&] { Pass(client, id, BodyOf(client.server(), id, fault->body)); });
      break;
    case Fault::Hold: {
      // The timer finds its message by number, since Release may have sent it by then and
      // positions in the list shift.
      const uint64_t number = ++holds_;
      held_.push_back({&client, id, std::string(body), number});
      sandbox_.timers().After(fault->seconds, [this, number] {
        const auto held = std::ranges::find(held_, number, &Held::number);
        if (held == held_.end()) return;
        const Held late = std::move(*held);
        held_.erase(held);
        Pass(*late.client, late.id, late.body);
      });
      break;
    }
    case Fault::Cut: client.Close(); break;
  }
  return true;
}

void Prompter::Release(sandbox::Client& client, MsgID id) {
  for (auto held = held_.begin(); held != held_.end();) {
    // A message does not release held ones of its own id; those wait for their timer.
    if (held->client != &client || held->id == id) {
      ++held;
      continue;
    }
    const Held late = std::move(*held);
    held = held_.erase(held);
    Pass(client, late.id, late.body);
  }
}

void Prompter::Pass(sandbox::Client& client, MsgID id, std::string_view body) {
  // SendBody comes back to Outbound, where the flag lets this message by, so that it is not
  // recorded twice or caught by another fault.
  passing_ = true;
  client.SendBody(id, body);
  passing_ = false;
}

}  // namespace hall::drive
