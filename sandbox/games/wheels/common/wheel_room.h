// The server of a wheel game: one room that plays rounds while anyone is in it. Betting opens, house players
// stake chips beside the player, the draw follows, and every bet on a drawn area is paid its multiple. The
// client re-sends its automatic bets itself, so the room only keeps their count. A journey scripts the next
// draw through the control named after the game:
//
//   sandbox.jssk { results = { 3 }, left = true }     -- the next draw; `special` for the lottery's flag
//   sandbox.wxhh { results = { 53 } }                 -- a card
//   sandbox.jssk {}.port                              -- nothing next; the room's port
//   sandbox.zwbs { hold = true }                      -- betting stays open until a call without it
//   sandbox.fqzs { results = { 8, 5, 2 }, multiple = 40 } -- a draw with its shark's multiple
//   sandbox.mfbs { lose = "start" }                   -- the next round's start (or "result") reaches nobody
//   sandbox.jssk_room {}                              -- what the room holds: `totals` and the player's
//                                                        `own` bets by area (from 1), in whole chips
#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/value.h"
#include "games/wheels/common/wheel_rules.h"
#include "games/wheels/common/wheel_wire.h"
#include "protocol/result_code.h"
#include "sandbox/feature.h"
#include "sandbox/wallet.h"

namespace hall::sandbox {

struct WheelRules {
  std::string mode;     // the row's szModeID
  std::string control;  // the journeys' name for it
  int areaCount;
  WheelDraw draw;
  std::vector<int> chips;                       // whole chips
  std::vector<int64_t> limits;                  // whole chips, by area
  std::vector<int64_t> multiples;               // by area
  double betSeconds, drawSeconds, restSeconds;  // rest: from the result to the next round
  size_t historyLength;
  // What a round draws unless a journey laid it; empty: one plain area, now and then with a special beside
  // it.
  std::function<WheelResult(Random&)> drawn;
  // True when a bet on the area is refused beside the player's bets of the round; empty: none is.
  std::function<bool(const std::map<int, int64_t>& bets, int area)> refuses;
  // What the bets win, in thousandths, given the draw and its multiple; empty: each drawn area pays its
  // multiple, and -100 pays every area.
  std::function<int64_t(const WheelResult& drawn, const std::map<int, int64_t>& bets)> winnings;
  // False: the room opens when a journey first asks for it, so that the lobby never lists the game.
  bool listed = true;
};

// Fifteen areas in three rows of five, a round of 15 s of betting and 6 s of drawing, and the rest given.
inline WheelRules AreaWheelRules(std::string mode, std::string control, double restSeconds) {
  return {.mode = std::move(mode),
          .control = std::move(control),
          .areaCount = 15,
          .draw = WheelDraw::Areas,
          .chips = {100, 1000, 5000, 10000},
          .limits = std::vector<int64_t>(15, 20000),
          .multiples = {6, 8, 8, 12, 40, 6, 8, 8, 12, 40, 6, 8, 8, 12, 40},
          .betSeconds = 15,
          .drawSeconds = 6,
          .restSeconds = restSeconds,
          .historyLength = 20};
}

inline constexpr int kRefused = 10001;
inline constexpr int kHouseBets = 3;  // pushes of house bets in a betting period

template <class Wire>
class WheelRoom : public Feature {
 public:
  WheelRoom(Sandbox& sandbox, WheelRules rules) : Feature(sandbox, rules.mode), rules_(std::move(rules)) {
    if (rules_.listed) Open();
    Control(rules_.control, &WheelRoom::Script);
    Control(rules_.control + "_room", &WheelRoom::Holds);
    for (size_t i = 0; i < rules_.historyLength; ++i) {
      WheelResult drawn = Drawn();
      history_.push_back({period_++, std::move(drawn.results), drawn.type, drawn.multiple});
    }
  }

 private:
  Server& Open() {
    if (server_) return *server_;
    server_ = &game(rules_.mode);
    Handle(*server_, Wire::kJoin, &WheelRoom::OnJoin);
    Handle(*server_, Wire::kRoomData, &WheelRoom::OnRoomData);
    Handle(*server_, Wire::kOwnBet, &WheelRoom::OnOwnBet);
    Handle(*server_, Wire::kAutoBet, &WheelRoom::OnAutoBet);
    Handle(*server_, Wire::kExit, &WheelRoom::OnExit);
    if constexpr (wheel::kHasStanding<Wire>) Handle(*server_, Wire::kNoSit, &WheelRoom::template OnNoSit<>);
    if constexpr (wheel::kHasClearBet<Wire>) {
      Handle(*server_, Wire::kClearBet, &WheelRoom::template OnClear<>);
    }
    // A connection that drops leaves the player's bets of a round under way in play, as an exit does: the
    // draw pays them, and a join before the next round finds them, after the result too. The next round
    // lets go of a player whose connection is gone.
    OnLeave(*server_, [this](Client& client) {
      if (!client.bound()) return;
      const auto player = players_.find(client.account().id);
      if (player != players_.end() && player->second.bets.empty()) players_.erase(player);
    });
    return *server_;
  }

  enum class Phase { Idle, Betting, Drawing, Resting };

  struct Player {
    std::map<int, int64_t> bets;  // this round's, thousandths
    int autoCount = 0;
    // What the round's result told of the player's stake, and the connection that it was told on.
    std::optional<WheelResult> settled;
    const Client* toldTo = nullptr;
  };

  bool Staked(int32_t id) const {
    const auto player = players_.find(id);
    return player != players_.end() && !player->second.bets.empty() && phase_ != Phase::Resting;
  }

  double Left() const { return std::max(0.0, phaseEnds_ - now()); }

  void OnJoin(Client& client, const typename Wire::JoinC2S& request) {
    typename Wire::JoinS2C reply;
    Account* account = sandbox().Authenticate(client, request.iplayerid(), request.sztoken());
    reply.set_result(account ? kResultSuccess : kRefused);
    client.Send(Wire::kJoin, reply);
    if (!account) return;
    Player& player = players_[account->id];
    if (phase_ == Phase::Idle) StartRound();
    // The result of a stake is owed to a connection that did not hear it (the player had none, or has come
    // back on another): the join hears it, before the room's data that names the stake it settled.
    if (phase_ == Phase::Resting && player.settled && player.toldTo != &client) {
      typename Wire::ResultS2C push;
      wheel::FillResult<Wire>(push, *player.settled);
      client.Send(Wire::kResult, push);
      player.toldTo = &client;
    }
  }

  void OnRoomData(Client& client) {
    if (!client.bound()) return;
    WheelRoomData data{.chipTypes = rules_.chips, .history = history_, .canBet = phase_ == Phase::Betting};
    for (int area = 0; area < rules_.areaCount; ++area) {
      data.limits.push_back({area, rules_.limits[static_cast<size_t>(area)]});
      data.multiples.push_back({area, rules_.multiples[static_cast<size_t>(area)]});
      data.totals.push_back({area, totals_[area]});
    }
    for (const auto& [area, amount] : players_[client.account().id].bets) data.own.push_back({area, amount});
    // Outside betting, the seconds until the next round.
    data.lastTime =
        static_cast<int>(std::ceil(phase_ == Phase::Drawing ? Left() + rules_.restSeconds : Left()));
    data.inning = round_;
    data.spieltag = period_;
    typename Wire::RoomDataS2C reply;
    wheel::FillRoomData<Wire>(reply, data);
    client.Send(Wire::kRoomData, reply);
  }

  void OnOwnBet(Client& client, const typename Wire::OwnBetC2S& request) {
    Account& account = client.account();
    Player& player = players_[account.id];
    typename Wire::OwnBetS2C reply;
    const AreaAmounts bets = wheel::AmountsOf<Wire>(request.betdata(), "a bet");
    int64_t sum = 0;
    bool fits = phase_ == Phase::Betting && !bets.empty() && std::ssize(bets) == request.betdata_size();
    for (const AreaAmount& bet : bets) {
      const bool known = bet.area >= 0 && bet.area < rules_.areaCount && bet.amount > 0;
      fits = fits && known &&
             player.bets[bet.area] + bet.amount <= rules_.limits[static_cast<size_t>(bet.area)] * kChip &&
             !(rules_.refuses && rules_.refuses(player.bets, bet.area));
      sum += bet.amount;
    }
    if (!fits || !wallet().Take(account, sum)) {
      reply.set_iret(kRefused);
      return client.Send(Wire::kOwnBet, reply);
    }
    for (const AreaAmount& bet : bets) {
      player.bets[bet.area] += bet.amount;
      totals_[bet.area] += bet.amount;
    }
    reply.set_iret(kResultSuccess);
    if constexpr (Wire::kShape.wholeStake) {
      AreaAmounts stake;
      for (const auto& [area, amount] : player.bets) stake.push_back({area, amount});
      wheel::FillAmounts<Wire>(*reply.mutable_betdata(), stake);
    } else {
      wheel::FillAmounts<Wire>(*reply.mutable_betdata(), bets);
    }
    if constexpr (Wire::kShape.betExtras) {
      if (request.has_icontinue()) reply.set_icontinue(request.icontinue());
      reply.set_ichips(account.chips());
    }
    client.Send(Wire::kOwnBet, reply);
    SendTotals();
  }

  void OnAutoBet(Client& client, const typename Wire::AutoBetC2S& request) {
    Player& player = players_[client.account().id];
    typename Wire::AutoBetS2C reply;
    const bool good = request.autocount() >= 0;
    if (good) player.autoCount = request.autocount();
    reply.set_iret(good ? kResultSuccess : kRefused);
    reply.set_autocount(player.autoCount);
    client.Send(Wire::kAutoBet, reply);
  }

  template <class Request = typename Wire::ClearBetC2S>
  void OnClear(Client& client, const Request&) {
    Account& account = client.account();
    Player& player = players_[account.id];
    typename Wire::ClearBetS2C reply;
    if (phase_ != Phase::Betting) {
      reply.set_iret(kRefused);
      return client.Send(Wire::kClearBet, reply);
    }
    int64_t refund = 0;
    for (const auto& [area, amount] : player.bets) {
      totals_[area] -= amount;
      refund += amount;
    }
    player.bets.clear();
    player.autoCount = 0;
    wallet().Give(account, refund);
    reply.set_iret(kResultSuccess);
    client.Send(Wire::kClearBet, reply);
    SendTotals();
  }

  void OnExit(Client& client) {
    typename Wire::ExitS2C reply;
    // Bets of a round under way keep the player until it is drawn.
    const bool staked = Staked(client.account().id);
    reply.set_result(staked ? kRefused : kResultSuccess);
    client.Send(Wire::kExit, reply);
    if (!staked) players_.erase(client.account().id);
  }

  template <class Request = typename Wire::SitC2S>
  void OnNoSit(Client& client, const Request&) {
    typename Wire::SitS2C reply;
    auto AddRow = [&reply](const Account& account) {
      auto& row = *Wire::MutableStanding(reply).Add();
      row.set_iplayerid(account.id);
      row.set_sznickname(account.name);
      row.set_szfaceicon(account.head);
      row.set_ichips(account.chips());
      row.set_iseatid(-1);
    };
    for (const auto& [id, player] : players_) {
      if (const Account* account = wallet().Find(id)) AddRow(*account);
    }
    for (const Account* house : wallet().house_players()) AddRow(*house);
    client.Send(Wire::kNoSit, reply);
  }

  // Gives the room's port, for a game that the lobby does not list.
  Value Script(const Value& given) {
    next_ = given["results"].As<std::vector<int>>();
    nextType_ = given["type"].As<std::optional<int>>();
    nextMultiple_ = given["multiple"].As<std::optional<int>>();
    hold_ = given["hold"].As<std::optional<bool>>().value_or(false);
    nextLeft_ = given["left"].As<std::optional<bool>>();
    nextSpecial_ = given["special"].As<std::optional<bool>>();
    const std::string lose = given["lose"].As<std::optional<std::string>>().value_or("");
    if (!lose.empty() && lose != "start" && lose != "result")
      throw ValueError(fmt::format("{}: nothing to lose called {}", rules_.control, lose));
    loseStart_ = lose == "start";
    loseResult_ = lose == "result";
    return Value(Value::Map{{"port", Open().port()}});
  }

  // The round's totals and the players' own bets (a journey's one player), in whole chips, by area.
  Value Holds(const Value&) const {
    Value::List totals, own;
    for (int area = 0; area < rules_.areaCount; ++area) {
      const auto total = totals_.find(area);
      totals.emplace_back(total == totals_.end() ? int64_t{0} : total->second / kChip);
      int64_t mine = 0;
      for (const auto& [id, player] : players_) {
        if (const auto bet = player.bets.find(area); bet != player.bets.end()) mine += bet->second;
      }
      own.emplace_back(mine / kChip);
    }
    return Value(Value::Map{{"totals", Value(std::move(totals))}, {"own", Value(std::move(own))}});
  }

  // Rounds

  void Broadcast(MsgID id, const pb::Message& message) {
    for (const auto& [id_, player] : players_) {
      if (const Account* account = wallet().Find(id_)) server_->SendTo(*account, id, message);
    }
  }

  void SendTotals() {
    typename Wire::AllBetS2C push;
    AreaAmounts totals;
    for (const auto& [area, amount] : totals_) totals.push_back({area, amount});
    wheel::FillAmounts<Wire>(*push.mutable_betdata(), totals);
    Broadcast(Wire::kAllBet, push);
  }

  void StartRound() {
    std::erase_if(players_, [this](const auto& entry) {
      const Account* account = wallet().Find(entry.first);
      return !account || !server_->ClientOf(*account);
    });
    if (players_.empty()) {
      phase_ = Phase::Idle;
      return;
    }
    ++round_;
    totals_.clear();
    for (auto& [id, player] : players_) {
      player.bets.clear();
      player.settled.reset();
      player.toldTo = nullptr;
    }
    phase_ = Phase::Betting;
    phaseEnds_ = now() + rules_.betSeconds;
    WheelGameStart start{.time = static_cast<int>(rules_.betSeconds), .inning = round_, .spieltag = period_};
    for (int area = 0; area < rules_.areaCount; ++area) {
      start.multiples.push_back({area, rules_.multiples[static_cast<size_t>(area)]});
    }
    typename Wire::GameStartS2C push;
    wheel::FillGameStart<Wire>(push, start);
    if (!std::exchange(loseStart_, false)) Broadcast(Wire::kGameStart, push);
    for (int i = 1; i <= kHouseBets; ++i)
      After(rules_.betSeconds * i / (kHouseBets + 1), &WheelRoom::HouseBets);
    After(rules_.betSeconds, &WheelRoom::CloseBetting);
  }

  void HouseBets() {
    if (phase_ != Phase::Betting) return;
    for (int i = 0; i < 3; ++i) {
      const int area = chance().Range(0, rules_.areaCount);
      totals_[area] += chance().Range(1, 20) * rules_.chips.front() * kChip;
    }
    SendTotals();
  }

  // What the room draws by itself, with its prize pattern and multiple.
  WheelResult Drawn() {
    if (!rules_.drawn) return {.results = Draw()};
    return rules_.drawn(chance());
  }

  std::vector<int> Draw() {
    if (rules_.draw == WheelDraw::Card) return {chance().Range(1, wheel::kLastCard + 1)};
    constexpr int kPlain[] = {0, 1, 2, 3, 5, 6, 7, 8, 10, 11, 12, 13};
    std::vector<int> drawn = {kPlain[chance().Range(0, std::ssize(kPlain))]};
    if (chance().Range(0, 6) == 0) drawn.push_back(wheel::kSpecialAreas[chance().Range(0, 3)]);
    return drawn;
  }

  void CloseBetting() {
    // Held: betting stays open, asked again each second.
    if (hold_) {
      After(1, &WheelRoom::CloseBetting);
      return;
    }
    phase_ = Phase::Drawing;
    phaseEnds_ = now() + rules_.drawSeconds;
    if (!next_.empty()) {
      drawn_ = std::exchange(next_, {});
      type_ = nextType_.value_or(0);
      multiple_ = nextMultiple_.value_or(0);
    } else {
      WheelResult drawn = Drawn();
      drawn_ = std::move(drawn.results);
      type_ = drawn.type;
      multiple_ = drawn.multiple;
    }
    nextType_.reset();
    nextMultiple_.reset();
    left_ = nextLeft_.value_or(chance().Range(0, 2) == 0);
    typename Wire::LotteryS2C push;
    if constexpr (Wire::kShape.drawSpecial) {
      const bool special = std::ranges::any_of(
          drawn_, [](int v) { return wheel::IsSpecialArea(v) || wheel::IsWholeTable(v); });
      push.set_ispecial(nextSpecial_.value_or(special));
    }
    nextSpecial_.reset();
    nextLeft_.reset();
    Broadcast(Wire::kLottery, push);
    After(rules_.drawSeconds, &WheelRoom::Result);
  }

  // What a player's bets win, in thousandths: the stake and its multiple on every drawn area.
  int64_t Winnings(const Player& player) const {
    if (rules_.winnings) return rules_.winnings({.results = drawn_, .multiple = multiple_}, player.bets);
    std::vector<int> won;
    for (int value : drawn_) {
      const int area = rules_.draw == WheelDraw::Card ? wheel::CardArea(value) : value;
      if (value == wheel::kHousePaysAll) {
        for (int all = 0; all < rules_.areaCount; ++all) won.push_back(all);
      } else if (area >= 0 && area < rules_.areaCount) {
        won.push_back(area);
      }
    }
    int64_t win = 0;
    for (int area : won) {
      if (const auto bet = player.bets.find(area); bet != player.bets.end()) {
        win += bet->second * rules_.multiples[static_cast<size_t>(area)];
      }
    }
    return win;
  }

  void Result() {
    phase_ = Phase::Resting;
    phaseEnds_ = now() + rules_.restSeconds;
    history_.push_back({period_++, drawn_, type_, multiple_});
    if (history_.size() > rules_.historyLength && rules_.draw != WheelDraw::Card)
      history_.erase(history_.begin());
    for (auto& [id, player] : players_) {
      Account* account = wallet().Find(id);
      if (!account) continue;
      const int64_t win = Winnings(player);
      if (win > 0) wallet().Give(*account, win);
      if (!player.bets.empty()) wallet().Played(*account, win > 0);
      if (player.autoCount > 0) --player.autoCount;
      const WheelResult told{
          .results = drawn_, .left = left_, .userWin = win, .type = type_, .multiple = multiple_};
      if (!player.bets.empty()) player.settled = told;
      Client* client = server_->ClientOf(*account);
      if (!client) continue;
      // A result lost on the way counts as told.
      player.toldTo = client;
      typename Wire::ResultS2C push;
      wheel::FillResult<Wire>(push, told);
      if (!loseResult_) server_->SendTo(*account, Wire::kResult, push);
    }
    loseResult_ = false;
    After(rules_.restSeconds, &WheelRoom::StartRound);
  }

  WheelRules rules_;
  Server* server_ = nullptr;
  std::map<int32_t, Player> players_;  // by account id
  std::map<int, int64_t> totals_;      // this round's, by area, thousandths
  History history_;
  Phase phase_ = Phase::Idle;
  double phaseEnds_ = 0;
  int round_ = 0, period_ = 1;
  std::vector<int> drawn_, next_;
  int type_ = 0, multiple_ = 0;
  std::optional<int> nextType_, nextMultiple_;
  bool hold_ = false;
  // The next start or result is told to nobody, as if lost on the way; the round plays on.
  bool loseStart_ = false, loseResult_ = false;
  bool left_ = false;
  std::optional<bool> nextLeft_, nextSpecial_;
};

}  // namespace hall::sandbox
