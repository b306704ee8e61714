// The proxy of one wheel game, on its own messages and command ids, which `Wire` names:
//
//   struct JsskWire : wheel::WireBase {
//     static constexpr wheel::WireShape kShape = {};      how its messages differ (wheel_wire.h)
//     using JoinC2S = pb::JsskJoinRoomC2S; ...            the game's classes
//     static constexpr MsgID kJoin = MsgID::MSGID_JSSK_JOIN_ROOM; ...
//     static const auto& Standing(const SitS2C& reply) { return reply.sajssksitdown(); }
//   };
//
// A game without a clear-bet command, or without a list of the players without a seat, names no messages for
// it.
//
// A game gives its `Wire` and its setup, and names its proxy (`static constexpr char NAME[]`); it overrides
// nothing. Registering the proxy registers the handlers of the wire's ids; each message is checked and turned
// into the common form and handed to `WheelProxy`'s handler, which updates the round's state and posts the
// setup's notification for the window.
#pragma once

#include <type_traits>

#include "games/common/join_request.h"
#include "games/wheels/common/wheel_proxy.h"
#include "games/wheels/common/wheel_wire.h"
#include "lobby/data/account_util.h"

namespace hall {

template <class Wire>
class WheelProxyOf : public WheelProxy {
  static_assert(wheel::kWireChecked<Wire>);

 public:
  using WheelProxy::WheelProxy;

  void OnRegister() override {
    using Self = WheelProxyOf;
    Handle(game(), Wire::kJoin, &Self::OnJoin);
    Handle(game(), Wire::kRoomData, &Self::OnRoomData);
    Handle(game(), Wire::kGameStart, &Self::OnGameStart);
    Handle(game(), Wire::kOwnBet, &Self::OnOwnBet);
    Handle(game(), Wire::kAllBet, &Self::OnAllBet);
    Handle(game(), Wire::kLottery, &Self::OnLottery);
    Handle(game(), Wire::kResult, &Self::OnResult);
    Handle(game(), Wire::kAutoBet, &Self::OnAutoBet);
    Handle(game(), Wire::kExit, &Self::OnExit);
    if constexpr (kHasClear) Handle(game(), Wire::kClearBet, &Self::template OnClear<>);
    if constexpr (kHasStanding) Handle(game(), Wire::kNoSit, &Self::template OnNoSit<>);
  }

 protected:
  static constexpr bool kHasClear = wheel::kHasClearBet<Wire>;
  static constexpr bool kHasStanding = wheel::kHasStanding<Wire>;

  void SendJoin() override {
    const auto request = JoinRequest<typename Wire::JoinC2S>(setup().roomType);
    game().SendMsg(Wire::kJoin, request);
  }
  void SendRoomData() override {
    typename Wire::RoomDataC2S request;
    request.set_iplayerid(AccountUtil::UserID());
    game().SendMsg(Wire::kRoomData, request);
  }
  bool SendOwnBet(const AreaAmounts& bets, std::optional<bool> iContinue) override {
    typename Wire::OwnBetC2S request;
    request.set_iplayerid(AccountUtil::UserID());
    if (!wheel::FillAmounts<Wire>(*request.mutable_betdata(), bets)) return false;
    if constexpr (Wire::kShape.betExtras) {
      if (iContinue) request.set_icontinue(*iContinue);
    }
    Log::Info("打印检查：{}", request.ShortDebugString());
    game().SendMsg(Wire::kOwnBet, request);
    return true;
  }
  bool SendAutoBet(int autoCount, const AreaAmounts& bets) override {
    typename Wire::AutoBetC2S request;
    request.set_autocount(autoCount);
    if (!wheel::FillAmounts<Wire>(*request.mutable_betdata(), bets)) return false;
    game().SendMsg(Wire::kAutoBet, request);
    return true;
  }
  void SendExit() override { game().SendMsg(Wire::kExit, typename Wire::ExitC2S()); }
  void SendClear() override {
    if constexpr (kHasClear) game().SendMsg(Wire::kClearBet, typename Wire::ClearBetC2S());
  }
  void SendNoSit() override {
    if constexpr (kHasStanding) game().SendMsg(Wire::kNoSit, typename Wire::SitC2S());
  }

 private:
  static void Wrong() { Log::Error("wrong data from server !"); }

  void OnJoin(const typename Wire::JoinS2C* reply) { reply ? EnterGameModeRes(reply->result()) : Wrong(); }
  void OnRoomData(const typename Wire::RoomDataS2C& data) {
    GetRoomDataHandler(wheel::RoomDataOf<Wire>(data));
  }
  void OnGameStart(const typename Wire::GameStartS2C& start) {
    GameStartHandler(wheel::GameStartOf<Wire>(start));
  }
  void OnOwnBet(const typename Wire::OwnBetS2C& reply) { OwnBetHandler(wheel::OwnBetOf<Wire>(reply)); }
  void OnAllBet(const typename Wire::AllBetS2C& push) {
    AllBetHandler(wheel::AmountsOf<Wire>(push.betdata(), "all bets"));
  }
  void OnLottery(const typename Wire::LotteryS2C& push) { IsTheLotteryHandler(wheel::SpecialOf<Wire>(push)); }
  void OnResult(const typename Wire::ResultS2C* push) {
    LotteryResultHandler(push ? wheel::ResultOf<Wire>(*push) : std::nullopt);
  }
  void OnAutoBet(const typename Wire::AutoBetS2C& reply) {
    AutoBetResultHandler({.ret = reply.iret(), .count = reply.autocount()});
  }
  void OnExit(const typename Wire::ExitS2C* reply) { reply ? ExitRoomHandler(reply->result()) : Wrong(); }
  template <class Reply = typename Wire::ClearBetS2C>
  void OnClear(const Reply* reply) {
    reply ? ClearBetHandler(reply->iret()) : Wrong();
  }
  template <class Reply = typename Wire::SitS2C>
  void OnNoSit(const Reply* reply) {
    reply ? NoSitPlayerRes(wheel::StandingOf(Wire::Standing(*reply))) : Wrong();
  }
};

}  // namespace hall
