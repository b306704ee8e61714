#include "tools/drive/prompter.h"

#include <fmt/format.h>
#include <google/protobuf/message.h>

#include "engine/base/message_values.h"
#include "protocol/codec.h"

namespace hall::drive {
namespace {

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

Prompter::Prompter(sandbox::Sandbox& sandbox) {
  sandbox.SetFilter(std::bind_front(&Prompter::Intercept, this));
}

void Prompter::Push(sandbox::Server& server, MsgID id, const Value& message) {
  if (server.clients().empty()) throw std::runtime_error("the client is not connected to " + server.name());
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
  bodies_[id].emplace_back(body);
  const auto cue = std::ranges::find(cues_, id, &Cue::request);
  if (cue == cues_.end()) return false;
  if (cue->reply) {
    Guarded("scripted reply",
            [&] { client.SendBody(*cue->reply, BodyOf(client.server(), *cue->reply, cue->message)); });
  }
  if (cue->times > 0 && --cue->times == 0) cues_.erase(cue);
  return true;
}

}  // namespace hall::drive
