/*
 * Takes the landlord game's requests and hands each one to the table where the player sits.
 * Joining makes a room's table on first use and notes the player's room; the later requests find
 * the table through that note, so a join has to come first. The tables share one set of rules,
 * which the journey controls change while games run, so a control reaches the tables of all rooms
 * at once.
 */
#include "sandbox/games/cards/landlord/landlord.h"

#include <algorithm>

#include "engine/base/value.h"
#include "protocol/result_code.h"
#include "resources/tables/room_rows.pb.h"

namespace hall::sandbox {
namespace {

constexpr char kMode[] = "FightLandlord";
constexpr int kCannotJoin = 10013;
// The rooms' base bets, cheapest room first, in thousandths of a chip.
constexpr int64_t kBaseBets[] = {500, 5 * kChip, 50 * kChip};

// A value of -1, or none, leaves the house to its own judgement.
std::array<std::optional<int>, LandlordTable::kSeats> BySeat(const Value& given) {
  // A short list leaves the other seats to the house, and values past the last seat are dropped: {
  // 0, -1 } gives seat 0 a 0 and the other two seats none.
  std::array<std::optional<int>, LandlordTable::kSeats> chosen;
  const auto values = given.As<std::optional<std::vector<int>>>().value_or(std::vector<int>{});
  for (size_t seat = 0; seat < chosen.size() && seat < values.size(); ++seat) {
    if (values[seat] >= 0) chosen[seat] = values[seat];
  }
  return chosen;
}

}  // namespace

FightLandlord::FightLandlord(Sandbox& sandbox) : Feature(sandbox, "landlord"), server_(game(kMode)) {
  std::vector<int> rooms;
  for (const auto* row : tables().Rows<rows::RoomModeInfo>()) {
    if (row->szmodeid() == kMode) rooms.push_back(row->keyid());
  }
  // The bets go out in order of id, so the lowest id has to be the cheapest room. Rooms past the
  // third get the last bet: for i = 3 the index is min(3, 2) = 2.
  std::ranges::sort(rooms);
  for (size_t i = 0; i < rooms.size(); ++i)
    baseBets_[rooms[i]] = kBaseBets[std::min(i, std::size(kBaseBets) - 1)];

  Handle(server_, MsgID::MSGID_LANDLORDS_JOIN_ROOM, &FightLandlord::OnJoin);
  Handle(server_, MsgID::MSGID_LANDLORDS_EXIT_ROOM, &FightLandlord::OnExit);
  Handle(server_, MsgID::MSGID_LANDLORDS_GET_ROOM_DATA, &FightLandlord::OnRoomData);
  Handle(server_, MsgID::MSGID_LANDLORDS_PLAYER_OPERATE, &FightLandlord::OnOperate);
  Handle(server_, MsgID::MSGID_LANDLORDS_PLAYER_PLAYPOKER, &FightLandlord::OnPlay);
  Handle(server_, MsgID::MSGID_LANDLORDS_CONTIUNE_GAME, &FightLandlord::OnContinue);
  OnLeave(server_, &FightLandlord::OnLeft);

  // Deals queue up, one for each call, and whichever table deals next takes the front one. Hands
  // left out stay empty here, and Deal fills them with random cards.
  Control("landlord_deal", [this](const Value& given) {
    LandlordDeal deal;
    const auto hands = given["hands"].As<std::optional<std::vector<std::vector<int>>>>().value_or(
        std::vector<std::vector<int>>{});
    for (size_t seat = 0; seat < deal.hands.size() && seat < hands.size(); ++seat)
      deal.hands[seat] = hands[seat];
    deal.bottom = given["bottom"].As<std::optional<std::vector<int>>>().value_or(std::vector<int>{});
    rules_.deals.push_back(std::move(deal));
  });
  Control("landlord", [this](const Value& given) {
    // A negative `first` gives the choice back to chance, and a large one wraps round: 4 names
    // seat 4 % 3 = 1. A field left out keeps its earlier value.
    if (const auto first = given["first"].As<std::optional<int>>()) {
      rules_.firstBidder = *first >= 0 ? std::optional<int>(*first % LandlordTable::kSeats) : std::nullopt;
    }
    if (!given["bids"].IsNil()) rules_.houseBids = BySeat(given["bids"]);
    if (!given["doubles"].IsNil()) rules_.houseDoubles = BySeat(given["doubles"]);
    rules_.houseThinks = given["think"].As<std::optional<double>>().value_or(rules_.houseThinks);
  });
  Control("landlord_leave", [this](const Value& given) {
    for (auto& [room, table] : tables_) table->HouseLeaves(given["seat"].As<int>());
  });
  Control("landlord_status", [this](const Value& given) {
    for (auto& [room, table] : tables_)
      table->HouseStatus(given["seat"].As<int>(), given["status"].As<int>());
  });
}

void FightLandlord::OnJoin(Client& client, const pb::LandlordsJoinRoomC2S& request) {
  Account* account = sandbox().Authenticate(client, request.iplayerid(), request.sztoken());
  const auto base = baseBets_.find(request.iroomtypeid());
  pb::LandlordsJoinRoomS2C reply;
  reply.set_stimestamp(static_cast<int64_t>(now() * 1000));
  reply.set_result(kCannotJoin);
  if (!account || base == baseBets_.end()) return client.Send(MsgID::MSGID_LANDLORDS_JOIN_ROOM, reply);
  const int roomId = request.iroomtypeid();
  // Joining another room leaves the earlier table first; joining the same room again goes on to
  // find the old seat.
  if (const auto earlier = rooms_.find(account->id); earlier != rooms_.end() && earlier->second != roomId) {
    if (LandlordTable* table = TableOf(*account)) table->Exit(*account);
  }
  auto& table = tables_[roomId];
  if (!table) {
    table = std::make_unique<LandlordTable>(base->second, rules_, server_, wallet(), chance(),
                                            sandbox().timers());
  }
  // The ten base bets are asked of a newcomer only; someone already seated may come back with
  // less. At a base bet of 500 the bar is 5000, five chips.
  if (!table->Holds(*account) && account->chips() < 10 * base->second)
    return client.Send(MsgID::MSGID_LANDLORDS_JOIN_ROOM, reply);
  // Join may push to the joiner himself, so the reply goes out ahead of it; if no seat is free, a
  // second reply takes the success back.
  reply.set_result(kResultSuccess);
  client.Send(MsgID::MSGID_LANDLORDS_JOIN_ROOM, reply);
  if (!table->Join(*account)) {
    reply.set_result(kCannotJoin);
    return client.Send(MsgID::MSGID_LANDLORDS_JOIN_ROOM, reply);
  }
  rooms_[account->id] = roomId;
}

LandlordTable* FightLandlord::TableOf(const Account& account) {
  // An entry in `rooms_` outlasts the seat, since leaving does not erase it; Holds tells whether
  // the player still sits there.
  const auto room = rooms_.find(account.id);
  if (room == rooms_.end()) return nullptr;
  const auto table = tables_.find(room->second);
  return table == tables_.end() || !table->second->Holds(account) ? nullptr : table->second.get();
}

void FightLandlord::OnExit(Client& client) {
  // The table sends its own answer. Without a seat the player still hears success, so leaving
  // twice gets the same result.
  if (LandlordTable* table = TableOf(client.account())) return table->Exit(client.account());
  pb::LandlordsExitRoomS2C reply;
  reply.set_userid(client.account().id);
  reply.set_result(kResultSuccess);
  client.Send(MsgID::MSGID_LANDLORDS_EXIT_ROOM, reply);
}

void FightLandlord::OnRoomData(Client& client) {
  if (LandlordTable* table = TableOf(client.account())) table->SendRoomData(client.account());
}

void FightLandlord::OnOperate(Client& client, const pb::LandlordsPlayerOperateC2S& request) {
  if (LandlordTable* table = TableOf(client.account())) table->Operate(client.account(), request);
}

void FightLandlord::OnPlay(Client& client, const pb::LandlordsPlayerPlayPokerC2S& request) {
  if (LandlordTable* table = TableOf(client.account()))
    table->Play(client.account(), {request.pokerid().begin(), request.pokerid().end()});
}

void FightLandlord::OnContinue(Client& client) {
  if (LandlordTable* table = TableOf(client.account())) table->Continue(client.account());
}

void FightLandlord::OnLeft(Client& client) {
  if (!client.bound()) return;
  if (LandlordTable* table = TableOf(client.account())) table->Dropped(client.account());
}

}  // namespace hall::sandbox
