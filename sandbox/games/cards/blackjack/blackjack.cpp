/*
 * Routes blackjack requests from clients to the table of the room that their account last joined.
 * A join authenticates the account, checks that the room plays this mode, and makes the room's
 * table on first use. Bets, insurance, operations and departures then go through TableOf, and are
 * dropped when it finds no table. All tables read the same rules_ by reference, so a change made
 * by a control also reaches tables that already exist.
 */
#include "sandbox/games/cards/blackjack/blackjack.h"

#include "engine/base/value.h"
#include "resources/tables/room_rows.pb.h"

namespace hall::sandbox {
namespace {

constexpr char kMode[] = "BlackJack";
constexpr int kCannotJoin = 10013;
constexpr int kLimitInChipValues = 2'000'000;

}  // namespace

BlackJack::BlackJack(Sandbox& sandbox) : Feature(sandbox, "blackjack"), server_(game(kMode)) {
  for (const auto* row : tables().Rows<rows::ChipsInfo>()) {
    // Bet refuses a chip value that is not in this list.
    if (row->iblackjack() == 1) rules_.chipList.push_back(row->iprice());
  }
  rules_.limit = kLimitInChipValues;
  Handle(server_, MsgID::MSGID_BLACKJACK_JOIN_REQ, &BlackJack::OnJoin);
  Handle(server_, MsgID::MSGID_BLACKJAC_BET_REQ, &BlackJack::OnBet);
  Handle(server_, MsgID::MSGID_BLACKJAC_BUYINSURANCE_REQ, &BlackJack::OnInsurance);
  Handle(server_, MsgID::MSGID_BLACKJAC_PLAYEROPER_REQ, &BlackJack::OnOperate);
  OnLeave(server_, &BlackJack::OnLeft);
  // A field that is absent keeps its present value, so { house = 0 } leaves face_down alone.
  Control("blackjack", [this](const Value& given) {
    rules_.houseCount = given["house"].As<std::optional<int>>().value_or(rules_.houseCount);
    rules_.faceDown = given["face_down"].As<std::optional<int>>().value_or(rules_.faceDown);
  });
  Control("blackjack_deck", [this](const Value& given) {
    const auto cards = given["cards"].As<std::vector<int>>();
    // Before any table exists the cards wait for the first one made; afterwards each table gets
    // its own copy.
    if (tables_.empty()) stacked_.insert(stacked_.end(), cards.begin(), cards.end());
    for (auto& [room, table] : tables_) table->Stack(cards);
  });
}

void BlackJack::OnJoin(Client& client, const pb::Blackjack_JoinReq& request) {
  Account* account = sandbox().Authenticate(client, request.iplayerid(), request.sztoken());
  const auto rooms = tables().Rows<rows::RoomModeInfo>();
  const auto room = std::ranges::find(rooms, request.iroomtypeid(), &rows::RoomModeInfo::keyid);
  const auto refuse = [&client] {
    pb::Black_JoinRoomRes refusal;
    refusal.set_iresultid(kCannotJoin);
    client.Send(MsgID::MSGID_BLACKJACK_JOIN_RES, refusal);
  };
  if (!account || room == rooms.end() || (*room)->szmodeid() != kMode) return refuse();
  const int roomId = request.iroomtypeid();
  // Joining the same room again skips Leave, so the seat and any round in progress are kept.
  if (const auto earlier = rooms_.find(account->id); earlier != rooms_.end() && earlier->second != roomId) {
    if (BlackjackTable* table = TableOf(*account)) table->Leave(*account);
  }
  auto& table = tables_[roomId];
  if (!table) {
    table = std::make_unique<BlackjackTable>(roomId, rules_, server_, wallet(), chance(), sandbox().timers());
    // The exchange empties stacked_, so a second table does not get the same cards.
    table->Stack(std::exchange(stacked_, {}));
  }
  if (!table->Join(*account)) return refuse();
  rooms_[account->id] = roomId;
}

// Leaving does not erase the entry in rooms_, so the table must still check that the account has a
// seat.
BlackjackTable* BlackJack::TableOf(const Account& account) {
  const auto room = rooms_.find(account.id);
  if (room == rooms_.end()) return nullptr;
  const auto table = tables_.find(room->second);
  return table == tables_.end() ? nullptr : table->second.get();
}

void BlackJack::OnBet(Client& client, const pb::Blackjack_BetReq& request) {
  if (BlackjackTable* table = TableOf(client.account())) table->Bet(client.account(), request);
}

void BlackJack::OnInsurance(Client& client) {
  if (BlackjackTable* table = TableOf(client.account())) table->BuyInsurance(client.account());
}

void BlackJack::OnOperate(Client& client, const pb::Black_Player_OperateReq& request) {
  if (BlackjackTable* table = TableOf(client.account()))
    table->Operate(client.account(), request.ioperatetype());
}

void BlackJack::OnLeft(Client& client) {
  if (!client.bound()) return;
  if (BlackjackTable* table = TableOf(client.account())) table->Leave(client.account());
}

}  // namespace hall::sandbox
