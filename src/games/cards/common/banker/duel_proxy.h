// The network side of a table where two hands meet (red-black, dragon-tiger): the two share one message set
// and one set of notifications, and each sends on its own ids (its `Wire`). Requests are notifications that
// begin with the wire's `kRequests`, sent on the game connection while the proxy is registered; every reply
// and push becomes one of `DuelNoti`. The trend record is kept here for the table's life and beyond, as the
// server last sent it.
#pragma once

#include <string>
#include <string_view>

#include "games/cards/common/card_table.h"
#include "games/common/table_requests.h"
#include "protocol/games/red_black.pb.h"
#include "protocol/result_code.h"
#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall {

namespace DuelNoti {
inline constexpr char ROOM_RES[] = "GET_HHDZDATA_SUCCESS";
inline constexpr char START_GAME[] = "HHDZ_START_GAME";
inline constexpr char COMPLETETREND_RES[] = "HHDZ_GET_COMPLETETREND_RES";
inline constexpr char NOSITPLAYER_RES[] = "HHDZ_GET_NOSITPLAYER_RES";
inline constexpr char CHIPIN_SUCCED[] = "HHDZ_CHIPIN_SUCCED";
inline constexpr char CHIPIN_FAILED[] = "HHDZ_CHIPIN_FAILED";
inline constexpr char PLAYERSCHIPIN[] = "HHDZ_RECIEVE_PLAYERSCHIPIN";
inline constexpr char UPDATE_PLAYERS[] = "HHDZ_UPDATE_PLAYERS";
inline constexpr char GAMERESULT_RES[] = "HHDZ_GAMERESULT_RES";
inline constexpr char PLAYER_STANDUP_RES[] = "HHDZ_PLAYER_STANDUP_RES";
inline constexpr char JOIN_REFUSED[] = "HHDZ_JOIN_REFUSED";
// The record changed; an open trend window redraws.
inline constexpr char TRAND_REFRESH[] = "HHDZ_TRAND_REFRESH";
}  // namespace DuelNoti

// The names of one table's request notifications.
struct DuelRequests {
  std::string join, exit, sit, bet, room, trend, noSit, pool;

  explicit DuelRequests(std::string_view prefix)
      : join(Named(prefix, "JOIN")),
        exit(Named(prefix, "EXIT")),
        sit(Named(prefix, "SIT")),
        bet(Named(prefix, "BET")),
        room(Named(prefix, "ROOM")),
        trend(Named(prefix, "TREND")),
        noSit(Named(prefix, "NOSIT")),
        pool(Named(prefix, "POOL")) {}

 private:
  static std::string Named(std::string_view prefix, std::string_view what) {
    return std::string(prefix) + "_" + std::string(what) + "_REQ";
  }
};

// The short of chips has a text of the tables' own, since the code's own text speaks of a seat.
inline constexpr int kDuelShortOfChips = 10015, kDuelShortOfChipsText = kResultShortOfChips,
                     kDuelCannotSit = 70006;

template <class Self, class Wire>
class DuelProxy : public CardProxy<Self> {
 public:
  static const DuelRequests& requests() {
    static const DuelRequests names(Wire::kRequests);
    return names;
  }

  static void RegisterRequests() {
    const DuelRequests& names = requests();
    const TableRequest table[] = {
        {names.join, Wire::kJoin},   {names.exit, Wire::kExit},
        {names.sit, Wire::kSit},     {names.bet, Wire::kBet},
        {names.room, Wire::kRoom},   {names.trend, Wire::kTrend},
        {names.noSit, Wire::kNoSit}, {names.pool, MsgID::MSGID_NIUNIU_POOL_INFO},
    };
    RegisterTableRequests(Self::NAME, table);
  }

  // The table's record of results, as the server last sent it: empty until the first reply.
  static pb::SAGetHHDZCompleteTrend& CompleteTrend() {
    static pb::SAGetHHDZCompleteTrend record;
    return record;
  }

 protected:
  template <class Message>
  using Received = NetProxy::Received<Message>;

  void Listen() override {
    using P = DuelProxy;
    using N = NetProxy;
    this->Handle(N::game(), Wire::kJoin, &P::EnterGameModeRes);
    this->Handle(N::game(), Wire::kRoom, &P::template Relay<pb::SAHHDZGetRoomData, DuelNoti::ROOM_RES>);
    this->Handle(N::game(), Wire::kBet, &P::BettingChipsRes);
    this->Handle(N::game(), Wire::kOver, &P::template Relay<pb::SQHHDZOverGame, DuelNoti::GAMERESULT_RES>);
    this->Handle(N::game(), Wire::kStart, &P::template Relay<pb::SQStartHHDZGame, DuelNoti::START_GAME>);
    this->Handle(N::game(), Wire::kSit, &P::SitDownRes);
    this->Handle(N::game(), Wire::kExit, &P::ExitRoomRes);
    this->Handle(N::game(), Wire::kStandUp,
                 &P::template Relay<pb::SQHHDZStandUp, DuelNoti::PLAYER_STANDUP_RES>);
    this->Handle(N::game(), Wire::kTrend, &P::CompleteTrendRes);
    this->Handle(N::game(), Wire::kNoSit,
                 &P::template Relay<pb::SAGetNoSitPlayer, DuelNoti::NOSITPLAYER_RES>);
  }

 private:
  static void Post(std::string_view name, const Value& body) { facade().SendNotification(name, body); }

  // An accepted join asks for the room and its record; a refused one is shown and told to the table.
  void EnterGameModeRes(Received<pb::SAHHDZJoinRoom> reply) {
    if (!reply) return Log::Error("wrong data from server !");
    if (!NetProxy::Accepted(reply->iret(), Self::NAME)) return Post(DuelNoti::JOIN_REFUSED, Value(reply));
    Post(requests().room, Value(pb::SQHHDZGetRoomData()));
    Post(requests().trend, Value(pb::SQGetHHDZCompleteTrend()));
  }

  // An accepted reply is the own bet's success and another player's bet; a refusal is the table's to tell and
  // undo, once for the bet that it answers.
  void BettingChipsRes(Received<pb::SAHHDZBetting> reply) {
    if (!reply) return Log::Error("wrong data from server !");
    if (reply->iret() == kResultSuccess) {
      Post(DuelNoti::CHIPIN_SUCCED, Value(reply));
      return Post(DuelNoti::PLAYERSCHIPIN, Value(reply));
    }
    Post(DuelNoti::CHIPIN_FAILED, Value(reply));
  }

  void SitDownRes(Received<pb::SAHHDZSitDown> reply) {
    if (reply && reply->iret() == kResultSuccess) return Post(DuelNoti::UPDATE_PLAYERS, Value(reply));
    Log::Error("wrong data from server !");
    UIManager::Ins().ShowAlert(LanUtil::getValue(kDuelCannotSit));
  }

  void ExitRoomRes(Received<pb::SAHHDZExitRoom> reply) {
    if (!reply || !NetProxy::Accepted(reply->iret(), "ExitRoomRes")) return;
    pb::SAHHDZSitDown left;
    left.set_iplayerid(reply->iplayerid());
    left.set_iseatid(-1);
    Post(DuelNoti::UPDATE_PLAYERS, Value(left));
  }

  // The record is the server's as it comes: it knows the rounds that nobody bet on.
  void CompleteTrendRes(Received<pb::SAGetHHDZCompleteTrend> reply) {
    if (!reply) return Log::Error("wrong data from server !");
    CompleteTrend() = *reply;
    Post(DuelNoti::COMPLETETREND_RES, Value());
    Post(DuelNoti::TRAND_REFRESH, Value());
  }
};

}  // namespace hall
