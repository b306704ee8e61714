/*
 * Plays the server's side of a round by calling the proxy's handlers directly. One routine paces
 * the pushes, while the request methods answer inside the caller's own call. Both share the
 * player's stakes for the period, which are cleared when the loop restarts and again when betting
 * opens. The proxy is looked up afresh for each step, so a step without one is dropped and the
 * loop runs on.
 */
#include "games/wheels/common/wheel_simulator.h"

#include <map>

#include "engine/base/type.h"
#include "games/wheels/common/wheel_proxy.h"
#include "protocol/result_code.h"

namespace hall {
namespace {

constexpr float kFirstRoomDataSeconds = 0.2f;

// The transparent comparator lets Of search with a string_view without building a string.
struct WheelSimulators {
  std::map<std::string, Ref<WheelSimulator>, std::less<>> byGame;
};

}  // namespace

WheelSimulator* WheelSimulator::Of(std::string_view game) {
  auto& all = The<WheelSimulators>().byGame;
  const auto found = all.find(game);
  return found == all.end() ? nullptr : found->second.get();
}

void WheelSimulator::OnCreate() {
  // A later simulator of the same game replaces the earlier one here.
  The<WheelSimulators>().byGame[setup().game] = this;
  vs = PastDraws();
}

// Periods count from 0 in the order of vs, so ten draws become periods 0 to 9 and the newest is
// last.
History WheelSimulator::PastHistory() const {
  History history;
  for (size_t k = 0; k < vs.size(); ++k) history.push_back({static_cast<int>(k), vs[k]});
  return history;
}

void WheelSimulator::OnDestroy() {
  auto& all = The<WheelSimulators>().byGame;
  // The entry goes only if it is still this object's. When a new scene's simulator has registered
  // before the old one is destroyed, the new entry must survive.
  if (const auto found = all.find(setup().game); found != all.end() && found->second.get() == this) {
    all.erase(found);
  }
}

WheelProxy* WheelSimulator::proxy() const { return WheelProxy::Of(setup()); }

void WheelSimulator::AgainNewGame() {
  // The old routine stops first; otherwise two loops would push rounds to the same proxy.
  perGame_.Stop();
  curMyBetTotal_.clear();
  betOrder_.clear();
  perGame_ = StartRoutine(ProcessCtrl());
}

// One pass is one round. The restart at the end goes through a zero-delay call, because
// AgainNewGame stops this very routine and would otherwise do so from inside its body.
Routine WheelSimulator::ProcessCtrl() {
  // The flag is cleared before the wait and never set again, so a restarted loop goes straight to
  // the wait before betting.
  if (std::exchange(isFirst_, false)) {
    co_await Seconds(kFirstRoomDataSeconds);
    SendRoomDataS2C();
  }
  co_await Seconds(times().waitTime);
  GameStartS2C();
  co_await Seconds(times().betTime);
  IsTheLotteryS2C();
  co_await Seconds(times().waitResultTime);
  LotteryResultS2C();
  co_await Seconds(times().nextGameTime);
  // A new run, which ends this one.
  CallLater("AgainNewGame", 0, [this] { AgainNewGame(); });
}

void WheelSimulator::SendRoomDataS2C() {
  if (WheelProxy* link = proxy()) link->GetRoomDataHandler(RoomData());
}

void WheelSimulator::GameStartS2C() {
  // Cleared here too, since a bet may have arrived after the loop restarted and before betting
  // opened.
  curMyBetTotal_.clear();
  betOrder_.clear();
  if (WheelProxy* link = proxy()) link->GameStartHandler(GameStart());
}

void WheelSimulator::IsTheLotteryS2C() {
  // Asked before the proxy is looked up, so an override that keeps a sequence moves on even when
  // nobody receives the flag.
  const bool special = NextSpecial();
  if (WheelProxy* link = proxy()) link->IsTheLotteryHandler(special);
}

WheelResult WheelSimulator::Result() const { return {.results = resultList, .left = false, .userWin = 0}; }

void WheelSimulator::LotteryResultS2C() {
  Log::Error("测试代码，收到开奖结果");
  if (WheelProxy* link = proxy()) link->LotteryResultHandler(Result());
}

// The reply repeats the amounts just bet, while the table totals are cumulative. With 100 already
// on area 3, a bet of 50 on area 3 and 20 on area 5 is answered with 50 and 20, and the totals
// list 150 and 20.
void WheelSimulator::OwnBetS2C(const AreaAmounts& bets) {
  AreaAmounts totals;
  for (const AreaAmount& bet : bets) {
    // This test has to come before the next line, whose operator[] creates the area's entry.
    if (!curMyBetTotal_.contains(bet.area)) betOrder_.push_back(bet.area);
    totals.push_back({bet.area, curMyBetTotal_[bet.area] += bet.amount});
  }
  if (AllBetListsEveryArea()) {
    totals.clear();
    for (int area : betOrder_) totals.push_back({area, curMyBetTotal_[area]});
  }
  WheelProxy* link = proxy();
  if (!link) return;
  link->OwnBetHandler({.ret = kResultSuccess, .bets = bets});
  link->AllBetHandler(totals);
}

void WheelSimulator::OwnBetOn(int area, int64_t amount) {
  // Through the proxy, as the window places a bet, so that its reply answers a request.
  if (WheelProxy* link = proxy()) link->SendOwnBetReq({{area, amount}});
}

// The bets of an auto-bet are passed on as they come and are not added to the period's stakes.
void WheelSimulator::AutoBet(int autoCount, const AreaAmounts& bets) {
  WheelProxy* link = proxy();
  if (!link) return;
  link->AutoBetResultHandler({.ret = kResultSuccess, .count = autoCount});
  if (AllBetListsEveryArea()) {
    Log::Error("{}", autoCount);
    link->AllBetHandler(bets);
  }
}

void WheelSimulator::ExitRoom() {
  if (WheelProxy* link = proxy()) link->ExitRoomHandler(kResultSuccess);
}

WheelRoomData SimulatedAreaRoom(int areaCount, const History& history, float waitTime) {
  // The cast drops the fraction of a second: a wait of 3.7 is announced as 3.
  WheelRoomData data{
      .chipTypes = {1, 2, 3, 4}, .history = history, .canBet = false, .lastTime = static_cast<int>(waitTime)};
  for (int area = 0; area < areaCount; ++area) {
    data.limits.push_back({area, 10 * area});
    data.multiples.push_back({area, 10 * area});
  }
  return data;
}

WheelGameStart SimulatedAreaStart(int areaCount, float betTime) {
  WheelGameStart start{.time = static_cast<int>(betTime)};
  for (int area = 0; area < areaCount; ++area) start.multiples.push_back({area, 10 * area});
  return start;
}

std::vector<std::vector<int>> SimulatedAreaDraws() {
  return {{0, 1, 2, 3, 4}, {5, 6, 7, 8, 9}, {10, 11, 12, 13, 14}, {0, 5, 10, 14}, {1, 6, 11, 9},
          {2, 7, 12, 4},   {3, 8, 13, 9},   {0, 4, 9, 14},        {2, 4},         {1, 14}};
}

void WheelSimulator::Describe(Type<WheelSimulator>& type) {
  using Self = WheelSimulator;
  type.Field("resultList", &Self::resultList).Field("result", &Self::result);
  type.Method("AgainNewGame", &Self::AgainNewGame).Method("SendRoomDataS2C", &Self::SendRoomDataS2C);
  type.Method("GameStartS2C", &Self::GameStartS2C).Method("LotteryResultS2C", &Self::LotteryResultS2C);
  // Under the name OwnBetS2C scripts reach the one-bet form, which goes through the proxy.
  // ProcessCtrl is bound to a restart, so that a script cannot start a second loop beside the
  // running one.
  type.Method("ExitRoom", &Self::ExitRoom).Method("OwnBetS2C", &Self::OwnBetOn);
  type.Method("AutoBet", [](Self& self, int autoCount) { self.AutoBet(autoCount, {}); });
  type.Method("ProcessCtrl", [](Self& self) { self.AgainNewGame(); });
}

}  // namespace hall
