/*
 * Serves the gold flower game's messages by passing them to the table where the player sits. The
 * constructor prices the rooms from the resource tables, registers the message handlers and adds
 * the controls that script deals, moves and timings through rules_. OnJoin creates a room's table
 * on first use and notes the player's room in joined_; the other handlers find the table again
 * through TableOf and mostly do nothing when it gives null.
 */
#include "sandbox/games/cards/gold_flower/gold_flower.h"

#include <algorithm>

#include "engine/base/value.h"
#include "protocol/result_code.h"
#include "resources/tables/room_rows.pb.h"

namespace hall::sandbox {
namespace {

constexpr char kMode[] = "GoldFlower";
constexpr int kCannotJoin = 10013;
// The rooms, cheapest first: the cell score and what a player needs to sit down, in whole chips.
struct Prices {
  int64_t cellScore, minimum;
};
constexpr Prices kRooms[] = {{1, 50}, {5, 300}, {10, 600}, {20, 1200}};

}  // namespace

GoldFlowerMove GoldFlowerMoveNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, GoldFlowerMove> kNames[] = {
      {"follow", GoldFlowerMove::Follow},   {"raise", GoldFlowerMove::Raise},
      {"look", GoldFlowerMove::Look},       {"giveup", GoldFlowerMove::GiveUp},
      {"compare", GoldFlowerMove::Compare}, {"allin", GoldFlowerMove::AllIn},
  };
  for (const auto& [named, move] : kNames) {
    if (named == name) return move;
  }
  // An unknown name is no error: it becomes Think.
  return GoldFlowerMove::Think;
}

GoldFlower::GoldFlower(Sandbox& sandbox) : Feature(sandbox, "gold_flower"), server_(game(kMode)) {
  std::vector<int> ids;
  for (const auto* row : tables().Rows<rows::RoomModeInfo>()) {
    if (row->szmodeid() == kMode) ids.push_back(row->keyid());
  }
  // Prices go by position, so the ids must be in order: the lowest id gets the cheapest room.
  std::ranges::sort(ids);
  for (size_t i = 0; i < ids.size(); ++i) {
    // Rooms past the end of the price list share its last entry: a fifth id has index 4, which min
    // turns into 3, for a cell score of 20 and a minimum of 1200.
    const Prices& room = kRooms[std::min(i, std::size(kRooms) - 1)];
    // The minimum is scaled by kChip because OnJoin compares it with the account's chips; the cell
    // score stays in whole chips.
    rooms_[ids[i]] = Room{.cellScore = room.cellScore, .minimum = room.minimum * kChip};
  }

  Handle(server_, MsgID::MSGID_GOLDFLOWER_JOIN_ROOM, &GoldFlower::OnJoin);
  Handle(server_, MsgID::MSGID_GOLDFLOWER_GET_ROOM_DATA, &GoldFlower::OnRoomData);
  Handle(server_, MsgID::MSGID_GOLDFLOWER_EXIT_ROOM, &GoldFlower::OnExit);
  Handle(server_, MsgID::MSGID_GOLDFLOWER_ADD_SCORE, &GoldFlower::OnAddScore);
  Handle(server_, MsgID::MSGID_GOLDFLOWER_COMPARE_POKER, &GoldFlower::OnCompare);
  Handle(server_, MsgID::MSGID_GOLDFLOWER_GIVE_UP, &GoldFlower::OnGiveUp);
  Handle(server_, MsgID::MSGID_GOLDFLOWER_LOOK_CART, &GoldFlower::OnLook);
  Handle(server_, MsgID::MSGID_GOLDFLOWER_ALWAYS_FOLLOW, &GoldFlower::OnAlwaysFollow);
  OnLeave(server_, &GoldFlower::OnLeft);

  Control("gold_flower_deal", [this](const Value& given) {
    const auto hands = given["hands"].As<std::optional<std::vector<std::vector<int>>>>().value_or(
        std::vector<std::vector<int>>{});
    std::array<std::vector<int>, GoldFlowerTable::kSeats> deal;
    // Seats without a given hand keep an empty one, and hands beyond the last seat are ignored.
    // Every call adds one more deal to the queue.
    for (size_t seat = 0; seat < deal.size() && seat < hands.size(); ++seat) deal[seat] = hands[seat];
    rules_.deals.push_back(std::move(deal));
  });
  Control("gold_flower", [this](const Value& given) {
    // A setting left out keeps its present value. The house gets at most one seat fewer than the
    // table has, which leaves room for a player.
    rules_.housePlayers = std::clamp(given["house"].As<std::optional<int>>().value_or(rules_.housePlayers), 0,
                                     GoldFlowerTable::kSeats - 1);
    // A negative banker clears the choice, a larger number wraps around the seats, and leaving it
    // out changes nothing.
    if (const auto banker = given["banker"].As<std::optional<int>>())
      rules_.banker = *banker >= 0 ? std::optional<int>(*banker % GoldFlowerTable::kSeats) : std::nullopt;
    rules_.houseThinks = given["think"].As<std::optional<double>>().value_or(rules_.houseThinks);
    rules_.waitSeconds = given["wait"].As<std::optional<double>>().value_or(rules_.waitSeconds);
    rules_.turnSeconds = given["turn"].As<std::optional<double>>().value_or(rules_.turnSeconds);
    rules_.restartSeconds = given["restart"].As<std::optional<double>>().value_or(rules_.restartSeconds);
    rules_.followAfter = given["follow"].As<std::optional<double>>().value_or(rules_.followAfter);
    // Tables already open are refilled at once, so a new number of house players need not wait for
    // the next join.
    for (auto& [room, table] : tables_) table->Refill();
  });
  Control("gold_flower_moves", [this](const Value& given) {
    const int seat = given["seat"].As<int>();
    if (seat < 0 || seat >= GoldFlowerTable::kSeats) return;
    auto& moves = rules_.moves[seat];
    // The new list replaces the old one, so a call without moves leaves the seat with none
    // scripted.
    moves.clear();
    for (const std::string& name :
         given["moves"].As<std::optional<std::vector<std::string>>>().value_or(std::vector<std::string>{}))
      moves.push_back(GoldFlowerMoveNamed(name));
  });
  Control("gold_flower_leave", [this](const Value& given) {
    for (auto& [room, table] : tables_) table->HouseLeaves(given["seat"].As<int>());
  });
}

// Null unless the player joined a room, that room has a table and the table still holds the
// player. The last check matters because joined_ is not cleared when a player leaves, so an entry
// can outlive the seat.
GoldFlowerTable* GoldFlower::TableOf(const Account& account) {
  const auto room = joined_.find(account.id);
  if (room == joined_.end()) return nullptr;
  const auto table = tables_.find(room->second);
  return table == tables_.end() || !table->second->Holds(account) ? nullptr : table->second.get();
}

void GoldFlower::OnJoin(Client& client, const pb::GoldFlower_JoinRoomReq& request) {
  Account* account = sandbox().Authenticate(client, request.iplayerid(), request.sztoken());
  const auto room = rooms_.find(request.iroomtypeid());
  pb::GoldFlowerJoinRoomS2C reply;
  // The reply starts out as a refusal, so the early returns can send it unchanged; success is set
  // after the player has a seat.
  reply.set_result(kCannotJoin);
  if (!account || room == rooms_.end()) return client.Send(MsgID::MSGID_GOLDFLOWER_JOIN_ROOM, reply);
  const int roomId = room->first;
  // A player changing rooms gives up the earlier table first. Joining the same room again skips
  // this and keeps the seat.
  if (const auto earlier = joined_.find(account->id); earlier != joined_.end() && earlier->second != roomId) {
    if (GoldFlowerTable* table = TableOf(*account)) table->Exit(*account);
  }
  // The lookup adds an empty pointer for a room not used before, and the table is built in its
  // place. Later joins to that room share it.
  auto& table = tables_[roomId];
  if (!table) {
    table = std::make_unique<GoldFlowerTable>(roomId, room->second.cellScore, rules_, server_, wallet(),
                                              chance(), sandbox().timers());
  }
  // Someone already seated passes both checks, so a player whose chips have dropped below the
  // minimum during play can still come back to the seat.
  if (!table->Holds(*account) && account->chips() < room->second.minimum)
    return client.Send(MsgID::MSGID_GOLDFLOWER_JOIN_ROOM, reply);
  if (!table->Holds(*account) && !table->Join(*account))
    return client.Send(MsgID::MSGID_GOLDFLOWER_JOIN_ROOM, reply);
  // Noted only after the table has accepted the player, as TableOf starts from this entry.
  joined_[account->id] = roomId;
  reply.set_result(kResultSuccess);
  client.Send(MsgID::MSGID_GOLDFLOWER_JOIN_ROOM, reply);
}

void GoldFlower::OnRoomData(Client& client) {
  if (GoldFlowerTable* table = TableOf(client.account())) table->SendRoomData(client.account());
}

void GoldFlower::OnExit(Client& client) {
  if (GoldFlowerTable* table = TableOf(client.account())) return table->Exit(client.account());
  // With no seat to leave, the quit is still answered with success, so the client gets its reply
  // either way.
  pb::GoldFlower_QuitRoomRes reply;
  reply.set_iresultid(kResultSuccess);
  reply.set_iplayerid(client.account().id);
  client.Send(MsgID::MSGID_GOLDFLOWER_EXIT_ROOM, reply);
}

void GoldFlower::OnAddScore(Client& client, const pb::GoldFlowerUserAddScoreC2S& request) {
  if (GoldFlowerTable* table = TableOf(client.account()))
    table->AddScore(client.account(), request.lscore(), request.waddtag());
}

void GoldFlower::OnCompare(Client& client, const pb::GoldFlowerUserCompareCardC2S& request) {
  // A tag of 1 becomes true and any other value false.
  if (GoldFlowerTable* table = TableOf(client.account()))
    table->Compare(client.account(), request.lcompareuser(), request.lscore(), request.ltag() == 1);
}

void GoldFlower::OnGiveUp(Client& client) {
  if (GoldFlowerTable* table = TableOf(client.account())) table->GiveUp(client.account());
}

void GoldFlower::OnLook(Client& client) {
  if (GoldFlowerTable* table = TableOf(client.account())) table->Look(client.account());
}

// Only acknowledges the request: nothing is stored and no table is told.
void GoldFlower::OnAlwaysFollow(Client& client) {
  pb::GoldFlowerAlwaysFollowS2C reply;
  reply.set_irect(kResultSuccess);
  client.Send(MsgID::MSGID_GOLDFLOWER_ALWAYS_FOLLOW, reply);
}

// A cut connection leaves the room as a quit would, without the reply.
void GoldFlower::OnLeft(Client& client) {
  // A connection not bound to an account has no seat to give up, so the account is not asked for.
  if (!client.bound()) return;
  if (GoldFlowerTable* table = TableOf(client.account())) table->Exit(client.account());
}

}  // namespace hall::sandbox
