#include "games/wheels/common/wheel_proxy.h"

#include <algorithm>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "games/wheels/common/wheel_simulator.h"
#include "lobby/data/account_util.h"
#include "protocol/result_code.h"
#include "ui/windows/prompts.h"

namespace hall {

WheelProxy::WheelProxy(const WheelSetup& setup)
    : NetProxy(setup.proxyName), curSingleBetNum(setup.firstChip), setup_(setup) {}

WheelProxy* WheelProxy::Of(const WheelSetup& setup) {
  return dynamic_cast<WheelProxy*>(facade().RetrieveProxy(setup.proxyName));
}

WheelSimulator* WheelProxy::Offline() const {
  if (!globals().Offline(setup_.game)) return nullptr;
  WheelSimulator* simulator = WheelSimulator::Of(setup_.game);
  if (!simulator) Log::Error("{}: the offline switch is on, but the scene holds no simulator", setup_.game);
  return simulator;
}

void WheelProxy::Post(const char* name, Value body) const {
  if (*name) facade().SendNotification(name, std::move(body));
}

// Requests

void WheelProxy::EnterGameModeReq() {
  // Offline the simulator is the room, and known from the first.
  if (WheelSimulator* simulator = Offline()) {
    joining_ = false;
    return simulator->AgainNewGame();
  }
  joining_ = true;
  iBetStage = false;
  SendJoin();
}

void WheelProxy::GetRoomDataReq() {
  // The join's room data stands for any asked of the room before it.
  roundChecks_.Forget();
  drawChecks_.Forget();
  SendRoomData();
}

bool WheelProxy::SendOwnBetReq(const AreaAmounts& bets, std::optional<bool> iContinue) {
  ownBets_.Sent();
  if (WheelSimulator* simulator = Offline()) {
    simulator->OwnBetS2C(bets);
    return true;
  }
  if (SendOwnBet(bets, iContinue)) return true;
  ownBets_.Answered();  // it never went out
  return false;
}

bool WheelProxy::SendAutoBetReq(int autoCount, const AreaAmounts& bets) {
  autoBets_.Sent();
  if (WheelSimulator* simulator = Offline()) {
    simulator->AutoBet(autoCount, bets);
    return true;
  }
  if (SendAutoBet(autoCount, bets)) return true;
  autoBets_.Answered();  // it never went out
  return false;
}

void WheelProxy::SendExitRoomReq() {
  if (WheelSimulator* simulator = Offline()) return simulator->ExitRoom();
  SendExit();
}

void WheelProxy::SendClearBetReq() {
  clears_.Sent();
  SendClear();
}

void WheelProxy::GetNoSitPlayer() { SendNoSit(); }

bool WheelProxy::DrawOverdue() {
  if (told_ != Told::Start || Offline()) return false;
  Log::Warn("{}: betting is over by the clock and no draw has come: the room is asked where its round stands",
            setup_.game);
  drawChecks_.Sent();
  SendRoomData();
  return true;
}

// Checks

bool WheelProxy::Answers(Awaited<>& waiting, std::string_view what) const {
  if (waiting.Answered()) return true;
  Log::Warn("{}: {} that no request waits for is left alone", setup_.game, what);
  return false;
}

AreaAmounts WheelProxy::Checked(AreaAmounts amounts, std::string_view what) const {
  std::erase_if(amounts, [&](const AreaAmount& entry) {
    const bool bad = entry.area < 0 || entry.area >= setup_.areaCount;
    if (bad) Log::Warn("{}: {} names no area: {}", setup_.game, what, entry.area);
    return bad;
  });
  return amounts;
}

bool WheelProxy::Drawable(int value) const {
  if (setup_.draw == WheelDraw::Card) return wheel::IsCard(value);
  return (value >= 0 && value < setup_.areaCount) || wheel::IsWholeTable(value);
}

std::vector<int> WheelProxy::CheckedResults(const std::vector<int>& results) const {
  std::vector<int> checked;
  for (int value : results) {
    if (Drawable(value)) {
      checked.push_back(value);
    } else {
      Log::Warn("{}: a result names nothing drawable: {}", setup_.game, value);
    }
  }
  return checked;
}

bool WheelProxy::AllAreas(const AreaAmounts& amounts, std::string_view what) const {
  const auto bad = std::ranges::find_if(
      amounts, [&](const AreaAmount& entry) { return entry.area < 0 || entry.area >= setup_.areaCount; });
  if (bad == amounts.end()) return true;
  Log::Warn("{}: {} names no area: {}; the message is refused", setup_.game, what, bad->area);
  return false;
}

bool WheelProxy::Possible(const WheelRoomData& data) const {
  std::string fault;
  const auto below_nothing = [](const AreaAmounts& amounts) {
    return std::ranges::any_of(amounts, [](const AreaAmount& entry) { return entry.amount < 0; });
  };
  if (data.chipTypes.empty()) {
    fault = "no chip to bet with";
  } else if (std::ranges::any_of(data.chipTypes, [](int chip) { return chip <= 0; })) {
    fault = "a chip of no worth";
  } else if (below_nothing(data.own) || below_nothing(data.totals) || below_nothing(data.limits)) {
    fault = "an amount below nothing";
  }
  if (fault.empty()) return true;
  Log::Warn("{}: the room's data names {}; it is refused, and the room asked again", setup_.game, fault);
  return false;
}

bool WheelProxy::AllDrawable(const std::vector<int>& results) const {
  const auto bad = std::ranges::find_if(results, [this](int value) { return !Drawable(value); });
  if (bad == results.end()) return true;
  Log::Warn("{}: a result names nothing drawable: {}; the message is refused", setup_.game, *bad);
  return false;
}

// Replies and pushes

void WheelProxy::EnterGameModeRes(int result) {
  Log::Info("Enter{}GameModeRes", setup_.game);
  if (result != kResultSuccess) return Log::Error("wrong data from server ! join refused: {}", result);
  GetRoomDataReq();
}

void WheelProxy::GetRoomDataHandler(WheelRoomData data) {
  if (!Possible(data)) return;
  // Asked because a start came during the draw: a room past its betting says that the start was a copy,
  // and the round under way plays on untouched.
  if (roundChecks_.Answered() && !data.canBet) {
    return Log::Info("{}: the room is past its betting; the start told during the draw is left alone",
                     setup_.game);
  }
  joining_ = false;
  // Asked because betting was over by the clock: a room whose betting is open still goes on with it, and a
  // draw told meanwhile is the server's word on the round.
  if (drawChecks_.Answered() && (data.canBet || told_ != Told::Start)) {
    return Log::Info("{}: the round goes on as told; the room's data asked for it is left alone",
                     setup_.game);
  }
  for (Awaited<>* waiting : {&ownBets_, &autoBets_, &clears_}) waiting->Forget();
  // The server's word on the round: a start of the betting it names is a copy. Past betting the round's draw
  // is under way, and its result news still to come, so that a start told now asks the room again. A stake
  // that the room names after the result last told is the one that result settled: no bet could be laid in
  // a round whose start the table never heard.
  const bool staked = std::ranges::any_of(data.own, [](const AreaAmount& own) { return own.amount > 0; });
  stakeSettled = !data.canBet && staked && told_ == Told::Result && result.has_value();
  told_ = data.canBet ? Told::Start : stakeSettled ? Told::Result : Told::Draw;
  data.limits = Checked(std::move(data.limits), "a limit");
  data.totals = Checked(std::move(data.totals), "a total");
  data.own = Checked(std::move(data.own), "an own bet");
  data.multiples = Checked(std::move(data.multiples), "a multiple");
  for (HistoryEntry& entry : data.history) entry.results = CheckedResults(entry.results);
  iCanbet = iBetStage = data.canBet;
  areaMultiple = data.multiples;
  allowBetType = data.chipTypes;
  std::erase_if(allowBetType, [](int chip) { return chip <= 0; });
  std::ranges::sort(allowBetType);
  if (!setup_.keepFirstLimits) areaLimit.clear();
  for (const AreaAmount& limit : data.limits) areaLimit.try_emplace(limit.area, limit.amount);
  historyResultList = data.history;
  // The server's own bets of a round under way are what it has accepted, so a win after a join counts; past
  // betting they are the stake that the draw under way settles, and the round's last bets.
  playerCurRoundBetDic.clear();
  for (const AreaAmount& own : data.own) {
    if (own.amount > 0) playerCurRoundBetDic[own.area] += own.amount;
  }
  if (!data.canBet && !playerCurRoundBetDic.empty()) playerLastRoundBetDic = playerCurRoundBetDic;
  curSingleBetNum = wheel::OfferedChip(allowBetType, curSingleBetNum);
  Post(setup_.names.roomData, Boxed(std::move(data)));
}

void WheelProxy::GameStartHandler(WheelGameStart start) {
  if (!AllAreas(start.multiples, "a round's start")) return;
  // Before the room is known its chips, limits and stakes are not: the room's data opens the betting.
  if (joining_) return Log::Info("{}: a start before the room's data is left alone", setup_.game);
  // Betting that is open still, with neither the draw nor a result since, is the round already told.
  if (told_ == Told::Start) {
    return Log::Info("{}: the start of the round under way, told again, is left alone", setup_.game);
  }
  // During the draw a start is a copy of the round's own, unless the result was lost: the room's data
  // tells which, and opens the next round's betting where it has opened.
  if (told_ == Told::Draw && !Offline()) {
    Log::Info("{}: a start during the draw; the room is asked where its round stands", setup_.game);
    roundChecks_.Sent();
    return SendRoomData();
  }
  told_ = Told::Start;
  ownBets_.Forget();
  iCanbet = iBetStage = true;
  if (start.hasMultiples) areaMultiple = start.multiples;
  playerCurRoundBetDic.clear();
  Post(setup_.names.gameStart, Boxed(std::move(start)));
}

void WheelProxy::OwnBetHandler(WheelOwnBetReply reply) {
  if (reply.ret == kResultSuccess && !AllAreas(reply.bets, "an own-bet reply")) return;
  if (!Answers(ownBets_, "an own-bet reply")) return;
  if (reply.ret != kResultSuccess) return Log::Warn("下注失败，错误码：{}", reply.ret);
  if (setup_.texts.betAccepted) ShowToast(setup_.texts.betAccepted);
  if (reply.whole) {
    playerCurRoundBetDic.clear();
    playerBetSteps.clear();
  }
  for (const AreaAmount& bet : reply.bets) playerCurRoundBetDic[bet.area] += bet.amount;
  Post(setup_.names.ownBet, Boxed(std::move(reply)));
}

void WheelProxy::AllBetHandler(AreaAmounts totals) {
  if (!AllAreas(totals, "a list of the totals")) return;
  Post(setup_.names.allBet, Boxed(std::move(totals)));
}

void WheelProxy::IsTheLotteryHandler(bool special) {
  if (told_ == Told::Draw || told_ == Told::Result) {
    return Log::Info("{}: the draw, told again, is left alone", setup_.game);
  }
  told_ = Told::Draw;
  iBetStage = false;
  if (!playerCurRoundBetDic.empty()) playerLastRoundBetDic = playerCurRoundBetDic;
  Post(setup_.names.lottery, special);
}

void WheelProxy::LotteryResultHandler(std::optional<WheelResult> drawn) {
  if (!drawn) {
    result.reset();
    return Log::Warn("{}: a result that cannot be read", setup_.game);
  }
  if (!AllDrawable(drawn->results)) return;
  if (setup_.draw == WheelDraw::Card && drawn->results.empty()) {
    return Log::Warn("{}: a result without a card is refused", setup_.game);
  }
  if (told_ == Told::Result) return Log::Info("{}: the result, told again, is left alone", setup_.game);
  told_ = Told::Result;
  result = *drawn;
  if (setup_.resultClosesBetting) iBetStage = false;
  HistoryEntry entry{
      .periods = wheel::NextPeriod(historyResultList), .results = drawn->results, .type = drawn->type};
  if (setup_.sharkHistory) {
    const bool shark = std::ranges::find(drawn->results, wheel::kSharkArea) != drawn->results.end();
    goldSharkMultiple = shark ? drawn->multiple : -1;
    entry.multiple = shark ? drawn->multiple : 0;
    entry.results.resize(std::min<size_t>(entry.results.size(), 1));
    if (shark) entry.results = {wheel::kSharkArea};
  }
  if (!setup_.historyGrows && !historyResultList.empty()) historyResultList.erase(historyResultList.begin());
  historyResultList.push_back(std::move(entry));
  Log::Info("最新期数：{}", historyResultList.back().periods);
  Post(setup_.names.result);
}

void WheelProxy::AutoBetResultHandler(WheelAutoReply reply) {
  if (!Answers(autoBets_, "an auto-bet reply")) return;
  Log::Info("自动下注错误码：{}", reply.ret);
  if (reply.ret == kResultSuccess) autoBetResidueCount = reply.count;
  Post(setup_.names.autoBet, Boxed(reply));
}

void WheelProxy::ExitRoomHandler(int code) {
  Log::Info("ExitRoomRes");
  if (code == kResultSuccess) return Post(setup_.names.exitRoom);
  isOwnQuit = false;
  ShowToast(setup_.texts.cannotLeave);
}

void WheelProxy::ClearBetHandler(int ret) {
  if (!Answers(clears_, "a clear-bet reply")) return;
  if (ret != kResultSuccess) return ShowToast(setup_.texts.clearFailed);
  playerLastRoundBetDic.clear();
  playerCurRoundBetDic.clear();
  autoBetResidueCount = 0;
  Post(setup_.names.clearBet);
}

void WheelProxy::NoSitPlayerRes(std::vector<StandingRow> rows) {
  facade().SendNotification("JSSK_GET_NOSITPLAYER_RES", Boxed(std::move(rows)));
}

}  // namespace hall
