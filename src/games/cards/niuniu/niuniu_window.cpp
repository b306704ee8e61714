#include "games/cards/niuniu/niuniu_window.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "engine/base/type.h"
#include "games/cards/common/banker/banker_wire.h"
#include "games/cards/common/banker/table_seat.h"
#include "games/cards/niuniu/niuniu_proxy.h"
#include "games/cards/niuniu/niuniu_setup.h"
#include "games/cards/niuniu/niuniu_wire.h"
#include "lobby/data/account_util.h"
#include "lobby/data/publish.h"
#include "protocol/lobby/chat.pb.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

using namespace NiuniuNoti;

constexpr CardTableSetup kCardSetup{
    .mediator = "NiuniuMediator", .music = "music_niuniu", .helpKey = "NiuniuDesc", .helpRow = 10005};

// Hands a message of the game, in the family's form, to the table.
template <class Message, class Form>
void Route(Mediator& mediator, std::string_view name, NiuniuWindow& window, Form form) {
  mediator.Listen(name, window, [form](const Value& body) {
    if (const Message* message = body.Get<Message>()) form(*message);
  });
}

}  // namespace

void NiuniuGame::OnCreate() { UIManager::Ins().Show(kNiuniuSetup.window); }

void NiuniuBg::Describe(Type<NiuniuBg>& type) { type.Static("Ins", &NiuniuBg::Instance); }

NiuniuWindow::NiuniuWindow() : BankerTable(kNiuniuSetup, kCardSetup) {}

void NiuniuWindow::AddProxies() { roles().AddProxy<NiuniuProxy>(); }

void NiuniuWindow::SendJoinRequest() {
  pb::SQNiuNiuJoinRoom request;
  request.set_iplayerid(AccountUtil::UserID());
  request.set_sztoken(AccountUtil::ServerToken());
  request.set_iroomtypeid(globals().current_roomID);
  facade().SendNotification(JOIN_REQ, Value(request));
}

void NiuniuWindow::ListenTo(CardMediator& mediator) {
  constexpr int kFirst = NiuniuWire::kFirstOwnEntry;
  Route<pb::SAGetRoomData>(mediator, ROOM_RES, *this,
                           [this](const auto& room) { OnRoom(banker::RoomDataOf(room, kFirst)); });
  Route<pb::SQStartNiuNiuGame>(mediator, START_GAME, *this,
                               [this](const auto& start) { OnStart(start.time()); });
  Route<pb::SANiuNiuBetting>(mediator, CHIPIN_SUCCED, *this,
                             [this](const auto& reply) { OnBetReply(banker::BetReplyOf(reply)); });
  Route<pb::SANiuNiuBetting>(mediator, CHIPIN_FAILED, *this,
                             [this](const auto& reply) { OnBetReply(banker::BetReplyOf(reply)); });
  Route<pb::SQNiuNiuOverGame>(mediator, GAMERESULT_RES, *this,
                              [this](const auto& over) { OnResult(banker::RoundResultOf(over, kFirst)); });
  Route<pb::SANiuNiuJoinRoom>(mediator, JOIN_REFUSED, *this, [this](const auto&) { OnJoinRefused(); });
  Route<pb::SANiuNiuSitDown>(mediator, UPDATE_PLAYERS, *this, [this](const auto& record) {
    if (record.iseatid() < 0) return OnLeft(record.iplayerid());
    OnSeat(banker::SeatOf(record));
  });
  Route<pb::SQNiuNiuStandUp>(mediator, PLAYER_STANDUP_RES, *this,
                             [this](const auto& push) { OnStandUp(push.index(), push.iret()); });
  Route<pb::SAGetNoSitPlayer>(mediator, NOSITPLAYER_RES, *this, [this](const auto& list) {
    std::vector<banker::SeatRecord> players;
    for (const pb::SANiuNiuSitDown& player : list.saniuniusitdown())
      players.push_back(banker::SeatOf(player));
    OnStanding(players);
  });
  Route<pb::BJL_MessageRes>(mediator, HubNoti::sendMessageRes, *this,
                            [this](const auto& chat) { OnChat(chat.iusrid(), chat.szmsg()); });
}

void NiuniuWindow::SendSit(int seat) {
  pb::SQNiuNiuSitDown request;
  request.set_index(seat);
  facade().SendNotification(SIT_REQ, Value(request));
}

void NiuniuWindow::SendStandingList() { facade().SendNotification(NOSIT_REQ, Value(pb::SQGetNoSitPlayer())); }

void NiuniuWindow::SendBets(const std::vector<banker::Bet>& bets, bool repeat) {
  pb::SQNiuNiuBetting request;
  for (const banker::Bet& bet : bets) {
    pb::PokerBettingData& entry = *request.add_pokerbettingdata();
    entry.set_index(bet.area);
    entry.set_chips(bet.amount);
    if (bet.player > 0) entry.set_iplayerid(bet.player);
  }
  if (repeat) request.set_icontiuebet(true);
  facade().SendNotification(BET_REQ, Value(request));
}

void NiuniuWindow::SendExit() { facade().SendNotification(EXIT_REQ, Value(pb::SQNiuNiuExitRoom())); }

void NiuniuWindow::Describe(Type<NiuniuWindow>& type) { type.Base<BankerTable>(); }

void RegisterNiuniu(Types& types) {
  NiuniuProxy::RegisterRequests();
  types.Add<NiuniuGame, NiuniuBg, NiuniuWindow, TableSeat>();
}

}  // namespace hall
