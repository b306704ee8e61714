/*
 * Routes the baccarat messages of one server to tables, one for each room id, made when the first
 * player joins that room. Joining checks the account and the room's row, renews the room's rules
 * from the resource tables and notes which room the account is in. Later requests find their table
 * through that note, and are dropped without an answer when there is none. Controls act on the
 * tables already made and keep some settings for those still to come.
 */
#include "sandbox/games/cards/baccarat/baccarat.h"

#include <charconv>

#include "engine/base/value.h"
#include "resources/tables/room_rows.pb.h"

namespace hall::sandbox {
namespace {

constexpr char kMode[] = "Baccarat";
constexpr int kRefused = 10001;

}  // namespace

Baccarat::Baccarat(Sandbox& sandbox) : Feature(sandbox, "baccarat") {
  const auto modes = tables().Rows<rows::GameModeInfo>();
  // The server is opened only if the resource tables list this mode; the controls are registered
  // either way, which is why they check the server pointer.
  if (std::ranges::find(modes, std::string_view(kMode), &rows::GameModeInfo::szmodeid) != modes.end())
    Open(game(kMode));
  Controls();
}

void Baccarat::Open(Server& server) {
  // Must be set before the Forward calls, which register their handlers through it.
  server_ = &server;
  Handle(server, MsgID::MSGID_JOIN_ROOM_REQ, &Baccarat::OnJoin);
  Forward(MsgID::MSGID_BJL_ROOM_CHIPS_REQ, &BaccaratTable::Bet);
  Forward(MsgID::MSGID_BJL_ROOM_MIPAI_REQ, &BaccaratTable::OpenCard);
  Forward(MsgID::MSGID_BJL_SETTOUCH_POINT_REQ, &BaccaratTable::Touch);
  Forward(MsgID::MSGID_BJL_DRAG_POKER_REQ, &BaccaratTable::Drag);
  Forward(MsgID::MSGID_BJL_ROTATE_POKER_REQ, &BaccaratTable::Rotate);
  Forward(MsgID::MSGID_BJL_ROOM_CHANGESEAT_REQ, &BaccaratTable::ChangeSeat);
  // This request and the next need nothing from the body, so they skip the decoding that Forward
  // does.
  server.HandleBody(MsgID::MSGID_BJL_CARD_ROAD_REQ, [this](Client& client, std::string_view) {
    if (BaccaratTable* table = TableOf(client)) table->Road(client.account());
  });
  server.HandleBody(MsgID::MSGID_BJL_GET_NO_SIT_PLAYER, [this](Client& client, std::string_view) {
    if (BaccaratTable* table = TableOf(client)) table->Standing(client.account());
  });
  OnLeave(server, &Baccarat::OnLeft);
}

void Baccarat::Controls() {
  Control("baccarat", [this](const Value& given) {
    if (!given["cards"].IsNil()) {
      const auto cards = given["cards"].As<std::vector<int>>();
      // Before any table exists the cards are kept for the first one made; afterwards every table
      // gets the same cards at once.
      if (tables_.empty()) stacked_.insert(stacked_.end(), cards.begin(), cards.end());
      for (auto& [room, table] : tables_) table->Stack(cards);
    }
    if (given["shuffle"].As<std::optional<bool>>().value_or(false)) {
      for (auto& [room, table] : tables_) table->Shuffle();
    }
    if (const auto level = given["level"].As<std::optional<int>>()) {
      // Reaches only clients connected now, and only bound ones, since the others have no account
      // to change.
      for (Client* client : server_ ? server_->clients() : std::vector<Client*>{}) {
        if (client->bound()) client->account().level = *level;
      }
    }
    if (const auto idle = given["idle"].As<std::optional<bool>>()) {
      // Kept for rooms not joined yet, and written to the rules of those that were. The same goes
      // for the next setting.
      idle_ = *idle;
      for (auto& [room, rules] : rules_) rules.idle = idle_;
    }
    if (const auto sideless = given["sideless"].As<std::optional<bool>>()) {
      sideless_ = *sideless;
      for (auto& [room, rules] : rules_) rules.sideless = sideless_;
    }
  });
}

// Ties a message to a table method: the body is decoded into the type that the method takes, and a
// body that fails to decode is dropped without a reply.
template <class Request>
void Baccarat::Forward(MsgID id, void (BaccaratTable::*action)(Account&, const Request&)) {
  server_->HandleBody(id, [this, action](Client& client, std::string_view body) {
    Request request;
    if (!DecodeRequest(body, request)) return;
    if (BaccaratTable* table = TableOf(client)) (table->*action)(client.account(), request);
  });
}

void Baccarat::OnJoin(Client& client, const pb::BJL_JoinRoomReq& request) {
  Account* account = sandbox().Authenticate(client, request.iplayerid(), request.sztoken());
  const auto rooms = tables().Rows<rows::RoomModeInfo>();
  const auto room = std::ranges::find(rooms, request.iroomtypeid(), &rows::RoomModeInfo::keyid);
  if (!account || room == rooms.end() || (*room)->szmodeid() != kMode) {
    pb::BJL_JoinRoomRes refusal;
    refusal.set_iresultid(kRefused);
    return client.Send(MsgID::MSGID_JOIN_ROOM_RES, refusal);
  }
  const int roomId = request.iroomtypeid();
  // The earlier table is left before the new room is noted, as TableOf would otherwise find the
  // new one. Joining the same room again skips this and goes straight to Join.
  if (const auto earlier = rooms_.find(account->id); earlier != rooms_.end() && earlier->second != roomId) {
    if (BaccaratTable* table = TableOf(client)) table->Leave(*account);
  }
  BaccaratRules& rules = rules_[roomId];
  rules.limit = (*room)->iroomlimit();
  rules.idle = idle_;
  rules.sideless = sideless_;
  // The rules outlast a join, so without this each further join would add the same chips again.
  rules.chips.clear();
  const auto chipRows = tables().Rows<rows::ChipsInfo>();
  std::string_view ids = (*room)->szchipsiconid();
  while (!ids.empty()) {
    // Cuts off one id at a time: "3;5" gives 3, leaves "5", then gives 5 and leaves nothing. The
    // two min calls cover the last id, which has no semicolon after it. Ids without a chip row are
    // skipped.
    const size_t end = std::min(ids.find(';'), ids.size());
    int id = 0;
    std::from_chars(ids.data(), ids.data() + end, id);
    const auto chip = std::ranges::find(chipRows, id, &rows::ChipsInfo::keyid);
    if (chip != chipRows.end()) rules.chips.push_back((*chip)->iprice());
    ids.remove_prefix(std::min(end + 1, ids.size()));
  }
  auto& table = tables_[roomId];
  if (!table) {
    table = std::make_unique<BaccaratTable>(roomId, rules, *server_, wallet(), chance(), sandbox().timers());
    // Hands over the kept cards and empties the store, so that a second table does not get them
    // too.
    table->Stack(std::exchange(stacked_, {}));
  }
  rooms_[account->id] = roomId;
  table->Join(*account);
}

// Gives null for a client that is not bound or has not joined a room, so callers must test the
// result.
BaccaratTable* Baccarat::TableOf(const Client& client) {
  if (!client.bound()) return nullptr;
  const auto room = rooms_.find(client.account().id);
  if (room == rooms_.end()) return nullptr;
  const auto table = tables_.find(room->second);
  return table == tables_.end() ? nullptr : table->second.get();
}

void Baccarat::OnLeft(Client& client) {
  if (BaccaratTable* table = TableOf(client)) table->Leave(client.account());
}

}  // namespace hall::sandbox
