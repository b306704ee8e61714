// The server of a hundred-player banker table: one room that plays rounds while a player is in it. Betting
// opens for everyone at once; house players sit, bet in bursts and queue for the banker's seat; at the end
// the hands are dealt from a shuffled deck and every area's bettors win or lose their stake times what the
// game's rules make of the hands. Entry n of a room's or a result's list is area n; the hands lie in the
// entries the rules name. The wallet takes every stake when it is accepted and gives stake and
// net back at the result, so the wallet is what the client ends on. A journey lays hands through the control
// named after the game:
//
//   sandbox.niuniu { hands = { {…5 ids…} ×5 } }   -- the next round's hands, the banker's first
//   sandbox.niuniu { banker = id }                 -- a player takes the banker's seat now
//   sandbox.niuniu { pool = n }                    -- the prize pool, in thousandths
//   sandbox.niuniu { rest = seconds }              -- the rest between rounds from now on
//   sandbox.niuniu { house = false }               -- the house players stop betting
//
// Each call answers with everybody's stakes of the round on each area, in the areas' order (`areas`), until
// the next round starts, whether betting is open (`betting`) and the seconds left of the phase (`left`).
//
// A table whose rules name its hands (red-black's `black` and `red`) takes them by name instead.
#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/value.h"
#include "protocol/result_code.h"
#include "sandbox/feature.h"
#include "sandbox/lobby/signin/players.h"
#include "sandbox/sandbox.h"
#include "sandbox/wallet.h"

namespace hall::sandbox {

using Cards = std::vector<int>;

struct BankerRules {
  std::string mode;     // the row's szModeID
  std::string control;  // the journeys' name for it
  int firstArea = 1, areas = 4;
  int firstSeat = 1, lastSeat = 8;
  std::vector<int64_t> chips;         // the room's chips, thousandths
  int64_t areaLimit = 0;              // of one player's stakes on an area
  std::map<int, int64_t> areaLimits;  // an area's own limit, told to the client where the wire has them
  std::vector<std::string> payouts;   // the room's payout texts, where the wire has them
  int multiple = 5;                   // a round's stakes times this stay below the chips held at its start
  int64_t bankerMinimum = 0;          // to queue for the banker's seat
  bool hasBanker = true;  // without, seat 0 is a seat like any other and there is no queue or pool
  int noMoney = 10022;    // the refusal of a stake beyond the player's chips
  int bankerRounds = 10;
  double betSeconds = 15, restSeconds = 12;
  int handSize = 5, deckSize = 52;
  std::vector<int> handEntries{0, 1, 2, 3, 4};  // the entry of each hand dealt
  std::vector<std::string> handNames;           // the control's names of the hands, in the order dealt
  int houseSeated = 4;
  // What a hand makes, and for each area in order how many times the stake its bettors win (above 0) or
  // lose (below 0; 0 gives the stake back), from the hands and their types in the order dealt.
  std::function<int(std::span<const int>)> type;
  std::function<std::vector<int>(const std::vector<Cards>& hands, const std::vector<int>& types)> judge;
  // The hand types that win a share of the pool, with their percent.
  std::vector<std::pair<int, int>> poolShares;
};

inline constexpr int kBankerRefused = 10001, kNoMoney = 10022, kBankerShort = 60025, kNewBankerCode = 60024;
inline constexpr int kStillBanker = 60020, kOutOfQueue = 60027;
inline constexpr int kBankerSeat = 0, kWithdraw = -1, kTrendLength = 10, kTrendWon = 2, kTrendLost = 3;

template <class Wire>
class BankerRoom : public Feature {
 public:
  BankerRoom(Sandbox& sandbox, BankerRules rules)
      : Feature(sandbox, rules.mode), rules_(std::move(rules)), server_(game(rules_.mode)) {
    Handle(server_, Wire::kJoin, &BankerRoom::OnJoin);
    Handle(server_, Wire::kRoom, &BankerRoom::OnRoom);
    Handle(server_, Wire::kBet, &BankerRoom::OnBet);
    Handle(server_, Wire::kSit, &BankerRoom::OnSit);
    Handle(server_, Wire::kStandUp, &BankerRoom::OnStandUp);
    Handle(server_, Wire::kExit, &BankerRoom::OnExit);
    Handle(server_, Wire::kTrend, &BankerRoom::OnTrend);
    Handle(server_, Wire::kNoSit, &BankerRoom::OnNoSit);
    if constexpr (requires { Wire::kPool; }) {
      Handle(server_, Wire::kPool, &BankerRoom::OnPool);
    } else {
      // A table without a pool still asks for the hundred bulls' pool at each result, and no pool answers.
      server_.HandleBody(MsgID::MSGID_NIUNIU_POOL_INFO, [](Client&, std::string_view) {});
    }
    if constexpr (requires { Wire::kQueue; }) Handle(server_, Wire::kQueue, &BankerRoom::OnQueue);
    Control(rules_.control, &BankerRoom::Script);
    seats_.assign(static_cast<size_t>(rules_.lastSeat + 1), 0);
    trends_.resize(static_cast<size_t>(rules_.areas));
    const std::vector<Account*>& house = wallet().house_players();
    for (size_t i = 0; i < house.size(); ++i) {
      players_[house[i]->id].house = true;
      if (static_cast<int>(i) < rules_.houseSeated &&
          rules_.firstSeat + static_cast<int>(i) <= rules_.lastSeat)
        Sit(house[i]->id, rules_.firstSeat + static_cast<int>(i));
    }
  }

  int port() const { return server_.port(); }

 protected:
  enum class Phase { Idle, Betting, Settling };

  struct Player {
    bool house = false;
    bool present = true;
    std::map<int, int64_t> bets;  // this round's, by area
    int64_t chipsAtStart = 0;
    int64_t bigWin = 0;  // a pool share not yet told
    int bigWinType = 0;
  };

  // Wiring

  double Left() const { return std::max(0.0, phaseEnds_ - now()); }
  int SecondsLeft() const { return static_cast<int>(std::ceil(Left())); }

  void Broadcast(MsgID id, const pb::Message& message) {
    for (const auto& [id_, player] : players_) {
      if (player.house || !player.present) continue;
      if (const Account* account = wallet().Find(id_)) server_.SendTo(*account, id, message);
    }
  }

  int SeatOf(int id) const {
    for (int seat = rules_.firstSeat; seat <= rules_.lastSeat; ++seat) {
      if (seats_[static_cast<size_t>(seat)] == id) return seat;
    }
    return id != 0 && id == banker_ ? kBankerSeat : -1;
  }

  // The entries of a room's or a result's list: every area's and every hand's.
  int Entries() const {
    int entries = rules_.firstArea + rules_.areas;
    for (int entry : rules_.handEntries) entries = std::max(entries, entry + 1);
    return entries;
  }
  bool IsArea(int entry) const {
    return entry >= rules_.firstArea && entry < rules_.firstArea + rules_.areas;
  }
  // The hand dealt into that entry, or -1.
  int HandAt(int entry) const {
    const auto hand = std::ranges::find(rules_.handEntries, entry);
    return hand == rules_.handEntries.end() ? -1 : static_cast<int>(hand - rules_.handEntries.begin());
  }
  void Fill(pb::PosData& position, int entry) const {
    position.set_bettingchips(IsArea(entry) ? AreaTotal(entry) : 0);
    const int hand = HandAt(entry);
    if (hand < 0 || hand >= std::ssize(hands_)) return;
    for (int card : hands_[static_cast<size_t>(hand)]) position.add_cardid(card);
    if (hand < std::ssize(types_)) position.set_cardtype(types_[static_cast<size_t>(hand)]);
  }

  template <class Record>
  void Describe(Record& record, const Account& account, int seat) const {
    record.set_iplayerid(account.id);
    record.set_sznickname(account.name);
    record.set_szfaceicon(account.head);
    record.set_ichips(account.chips());
    record.set_ivip(account.vip);
    record.set_iseatid(seat);
    if constexpr (requires { record.set_igameloop(0); }) {
      if (seat == kBankerSeat) {
        record.set_igameloop(bankerRound_);
        record.set_imaxgameloop(rules_.bankerRounds);
      }
    }
  }

  int64_t Staked(const Player& player) const {
    int64_t sum = 0;
    for (const auto& [area, amount] : player.bets) sum += amount;
    return sum;
  }

  // Requests

  void OnJoin(Client& client, const typename Wire::JoinC2S& request) {
    typename Wire::JoinS2C reply;
    Account* account = sandbox().Authenticate(client, request.iplayerid(), request.sztoken());
    reply.set_iret(account ? kResultSuccess : kBankerRefused);
    client.Send(Wire::kJoin, reply);
    if (!account) return;
    auto [entry, fresh] = players_.try_emplace(account->id);
    entry->second.present = true;
    // A player who comes in while a round runs is held to the round's multiple by the chips he came with.
    if (fresh) entry->second.chipsAtStart = account->chips();
    if (phase_ == Phase::Idle) StartRound();
  }

  void OnRoom(Client& client) {
    if (!client.bound()) return;
    const Account& me = client.account();
    typename Wire::RoomS2C reply;
    reply.set_canchips(phase_ == Phase::Betting ? 1 : 0);
    for (int seat = rules_.firstSeat; seat <= rules_.lastSeat; ++seat) {
      if (const Account* account = wallet().Find(seats_[static_cast<size_t>(seat)]))
        Describe(*Wire::RoomSeats(reply).Add(), *account, seat);
    }
    if (const Account* account = wallet().Find(banker_)) {
      auto& record = *Wire::RoomSeats(reply).Add();
      Describe(record, *account, kBankerSeat);
      record.set_iret(kNewBankerCode);
    }
    for (int entry = 0; entry < Entries(); ++entry) {
      pb::PosData& position = *reply.add_posdata();
      if (phase_ == Phase::Settling) {
        Fill(position, entry);
        // The round's result on each area, as its settlement told it; an area without bets by its side.
        if (IsArea(entry))
          position.set_winindexmoney(results_[static_cast<size_t>(entry - rules_.firstArea)]);
      } else
        position.set_bettingchips(IsArea(entry) ? AreaTotal(entry) : 0);
    }
    const Player& player = players_[me.id];
    for (int entry = 0; entry < rules_.firstArea; ++entry) reply.add_mybettingchips(0);
    for (int area = rules_.firstArea; area < rules_.firstArea + rules_.areas; ++area) {
      const auto bet = player.bets.find(area);
      reply.add_mybettingchips(bet == player.bets.end() ? 0 : bet->second);
    }
    reply.set_ilasttime(SecondsLeft());
    reply.set_imaxmultiple(rules_.multiple);
    if constexpr (requires { reply.add_limitlist(); }) {
      for (int area = rules_.firstArea; area < rules_.firstArea + rules_.areas; ++area) {
        pb::LimitData& limit = *reply.add_limitlist();
        limit.set_areaid(area);
        limit.set_limit(LimitOf(area));
      }
      for (const std::string& payout : rules_.payouts) reply.add_stmultipleinfo(payout);
    }
    reply.set_curmychip(me.chips());
    Decorate(reply);
    client.Send(Wire::kRoom, reply);
  }

  // A player's bets: one chip, a repeat of the last round's totals, or every stake of the round taken back.
  void OnBet(Client& client, const typename Wire::BetC2S& request) {
    Account& account = client.account();
    typename Wire::BetS2C reply;
    *reply.mutable_pokerbettingdata() = request.pokerbettingdata();
    for (pb::PokerBettingData& bet : *reply.mutable_pokerbettingdata()) bet.set_iplayerid(account.id);
    if (request.icontiuebet()) reply.set_icontiuebet(true);
    const int code = Place(account, request);
    reply.set_iret(code);
    if (code != kResultSuccess) return client.Send(Wire::kBet, reply);
    if (request.pokerbettingdata_size() == 1 && request.pokerbettingdata(0).index() == kWithdraw) {
      reply.clear_pokerbettingdata();
      pb::PokerBettingData& entry = *reply.add_pokerbettingdata();
      entry.set_index(kWithdraw);
      entry.set_chips(0);
      entry.set_iplayerid(account.id);
    }
    Broadcast(Wire::kBet, reply);
  }

  int Place(Account& account, const typename Wire::BetC2S& request) {
    Player& player = players_[account.id];
    if (phase_ != Phase::Betting || request.pokerbettingdata_size() == 0) return kBankerRefused;
    if (request.pokerbettingdata_size() == 1 && request.pokerbettingdata(0).index() == kWithdraw) {
      wallet().Give(account, Staked(player));
      player.bets.clear();
      return kResultSuccess;
    }
    if (!request.icontiuebet() && request.pokerbettingdata_size() != 1) return kBankerRefused;
    std::map<int, int64_t> added;
    int64_t sum = 0;
    for (const pb::PokerBettingData& bet : request.pokerbettingdata()) {
      const bool area = bet.index() >= rules_.firstArea && bet.index() < rules_.firstArea + rules_.areas;
      if (!area || bet.chips() <= 0) return kBankerRefused;
      added[bet.index()] += bet.chips();
      sum += bet.chips();
    }
    for (const auto& [area, amount] : added) {
      if (player.bets[area] + amount > LimitOf(area)) return kBankerRefused;
    }
    if (rules_.multiple > 0 && (Staked(player) + sum) * rules_.multiple >= player.chipsAtStart)
      return kBankerRefused;
    if (account.chips() < sum) return rules_.noMoney;
    if (!BankerCovers(added)) return kBankerShort;
    if (!wallet().Take(account, sum)) return rules_.noMoney;
    for (const auto& [area, amount] : added) player.bets[area] += amount;
    return kResultSuccess;
  }

  // A player banker answers for the most that the areas could win.
  bool BankerCovers(const std::map<int, int64_t>& added) const {
    const Account* account = wallet().Find(banker_);
    if (!account) return true;
    int64_t exposure = 0;
    for (int area = rules_.firstArea; area < rules_.firstArea + rules_.areas; ++area) {
      const auto more = added.find(area);
      exposure += (AreaTotal(area) + (more == added.end() ? 0 : more->second)) * kMostMultiple;
    }
    return exposure <= account->chips();
  }
  static constexpr int64_t kMostMultiple = 5;

  int64_t AreaTotal(int area) const {
    int64_t total = 0;
    for (const auto& [id, player] : players_) {
      if (const auto bet = player.bets.find(area); bet != player.bets.end()) total += bet->second;
    }
    return total;
  }

  void OnSit(Client& client, const typename Wire::SitC2S& request) {
    Account& account = client.account();
    typename Wire::SitS2C reply;
    const int seat = request.index();
    if (rules_.hasBanker && seat == kBankerSeat) {
      const bool fits = account.chips() >= rules_.bankerMinimum && banker_ != account.id;
      reply.set_iret(fits ? kResultSuccess : kNoMoney);
      if (fits) {
        if (std::ranges::find(queue_, account.id) == queue_.end()) queue_.push_back(account.id);
        reply.set_iplayerid(account.id);
        reply.set_iseatid(kBankerSeat);
      }
      return client.Send(Wire::kSit, reply);
    }
    const bool free =
        seat >= rules_.firstSeat && seat <= rules_.lastSeat && seats_[static_cast<size_t>(seat)] == 0;
    if (!free || SeatOf(account.id) >= 0 || account.chips() < rules_.chips.front()) {
      reply.set_iret(kNoMoney);
      return client.Send(Wire::kSit, reply);
    }
    Sit(account.id, seat);
  }

  void Sit(int id, int seat) {
    seats_[static_cast<size_t>(seat)] = id;
    typename Wire::SitS2C push;
    if (const Account* account = wallet().Find(id)) Describe(push, *account, seat);
    push.set_iret(kResultSuccess);
    Broadcast(Wire::kSit, push);
  }

  void OnStandUp(Client& client, const typename Wire::StandUp& request) {
    if (!rules_.hasBanker || request.index() != kBankerSeat) return;
    const int id = client.account().id;
    typename Wire::StandUp reply;
    reply.set_index(kBankerSeat);
    if (std::ranges::find(queue_, id) != queue_.end()) {
      std::erase(queue_, id);
      SetCode(reply, kOutOfQueue);
      return client.Send(Wire::kStandUp, reply);
    }
    if (banker_ != id) return;
    if (phase_ == Phase::Betting) {
      SetCode(reply, kStillBanker);
      return client.Send(Wire::kStandUp, reply);
    }
    StepDown();
  }

  void StepDown() {
    banker_ = 0;
    bankerRound_ = 0;
    typename Wire::StandUp push;
    push.set_index(kBankerSeat);
    SetCode(push, kResultSuccess);
    Broadcast(Wire::kStandUp, push);
  }

  void OnExit(Client& client) {
    const int id = client.account().id;
    Player& player = players_[id];
    typename Wire::ExitS2C reply;
    if (!player.bets.empty() || id == banker_) {
      reply.set_iret(kBankerRefused);
      return client.Send(Wire::kExit, reply);
    }
    reply.set_iret(kResultSuccess);
    reply.set_iplayerid(id);
    Broadcast(Wire::kExit, reply);
    Leave(id);
  }

  void Leave(int id) {
    std::erase(queue_, id);
    if (const int seat = SeatOf(id); seat >= rules_.firstSeat) {
      seats_[static_cast<size_t>(seat)] = 0;
      typename Wire::StandUp push;
      push.set_index(seat);
      SetCode(push, kResultSuccess);
      Broadcast(Wire::kStandUp, push);
    }
    players_.erase(id);
  }

  // Each area's record of wins and losses, where the wire has such rows; a game with another record says so.
  // What a game's messages carry beyond the family's, added just before each is sent.
  virtual void Decorate(typename Wire::RoomS2C&) {}
  virtual void Decorate(typename Wire::StartS2C&) {}
  virtual void Decorate(typename Wire::OverS2C&) {}

  virtual void OnTrend(Client& client) {
    typename Wire::TrendS2C reply;
    if constexpr (requires { reply.add_colortrend(); }) {
      for (const std::deque<int>& trend : trends_) {
        auto& row = *reply.add_colortrend();
        for (int entry : trend) row.add_trend(entry);
      }
    }
    client.Send(Wire::kTrend, reply);
  }

  void OnNoSit(Client& client) {
    pb::SAGetNoSitPlayer reply;
    for (const auto& [id, player] : players_) {
      if (SeatOf(id) >= 0 || (!player.house && !player.present)) continue;
      if (const Account* account = wallet().Find(id)) Describe(*reply.add_saniuniusitdown(), *account, -1);
    }
    client.Send(Wire::kNoSit, reply);
  }

  void OnPool(Client& client) {
    pb::SAGetPoolInfo reply;
    reply.set_poolnum(pool_);
    for (const auto& [type, percent] : rules_.poolShares) {
      reply.add_niutype(static_cast<pb::ENiuniu_Type>(type));
      reply.add_percent(percent);
    }
    reply.set_sznickname(poolWinner_);
    reply.set_szfaceicon(poolWinnerFace_);
    reply.set_lastwinnum(poolLastWin_);
    Player& player = players_[client.account().id];
    if (player.bigWin > 0) {
      reply.set_bigwinnum(std::exchange(player.bigWin, 0));
      reply.set_bigwincardtype(static_cast<pb::ENiuniu_Type>(player.bigWinType));
    }
    client.Send(Wire::kPool, reply);
  }

  void OnQueue(Client& client) {
    typename Wire::QueueS2C reply;
    for (int id : queue_) {
      if (const Account* account = wallet().Find(id)) Describe(*reply.add_saniuniusitdown(), *account, -1);
    }
    reply.set_zhuangchiplimit(rules_.bankerMinimum);
    client.Send(Wire::kQueue, reply);
  }

  Value Script(const Value& given) {
    if (!given["hands"].IsNil()) stacked_ = given["hands"].As<std::vector<Cards>>();
    StackNamed(given);
    if (!given["rest"].IsNil()) rules_.restSeconds = given["rest"].As<double>();
    if (!given["house"].IsNil()) houseBets_ = given["house"].As<bool>();
    Scripted(given);
    if (!given["pool"].IsNil()) pool_ = given["pool"].As<int64_t>();
    if (!given["banker"].IsNil()) TakeBanker(given["banker"].As<int>());
    Value::List areas;
    for (int area = rules_.firstArea; area < rules_.firstArea + rules_.areas; ++area)
      areas.emplace_back(AreaTotal(area));
    return Value(Value::Map{{"port", server_.port()},
                            {"areas", Value(std::move(areas))},
                            {"betting", phase_ == Phase::Betting},
                            {"left", Left()}});
  }

  // What a game's own control sets besides.
  virtual void Scripted(const Value& given) {}

  // Hands named by the rules (`black = {…}`, or a single card `dragon = id`) lie in the next deal; a hand
  // that is not named comes from the rest of the deck.
  void StackNamed(const Value& given) {
    std::vector<std::optional<Cards>> named;
    bool any = false;
    for (const std::string& name : rules_.handNames) {
      const Value& hand = given[name];
      any = any || !hand.IsNil();
      if (hand.IsNil())
        named.emplace_back();
      else if (hand.IsNumber())
        named.emplace_back(Cards{hand.As<int>()});
      else
        named.emplace_back(hand.As<Cards>());
    }
    if (!any) return;
    Cards deck;
    for (int card = 1; card <= rules_.deckSize; ++card) {
      if (std::ranges::none_of(named, [card](const auto& hand) {
            return hand && std::ranges::find(*hand, card) != hand->end();
          }))
        deck.push_back(card);
    }
    chance().Shuffle(deck);
    stacked_.clear();
    for (const std::optional<Cards>& hand : named) {
      if (hand) {
        stacked_.push_back(*hand);
        continue;
      }
      stacked_.emplace_back(deck.end() - rules_.handSize, deck.end());
      deck.resize(deck.size() - static_cast<size_t>(rules_.handSize));
    }
  }

  // A stand-up push carries a code at the tables whose wire has one.
  template <class Message>
  static void SetCode(Message& message, int code) {
    if constexpr (requires { message.set_iret(code); }) message.set_iret(code);
  }

  int64_t LimitOf(int area) const {
    const auto own = rules_.areaLimits.find(area);
    return own == rules_.areaLimits.end() ? rules_.areaLimit : own->second;
  }

  void TakeBanker(int id) {
    const Account* account = wallet().Find(id);
    if (!account) return;
    std::erase(queue_, id);
    if (const int seat = SeatOf(id); seat >= rules_.firstSeat) seats_[static_cast<size_t>(seat)] = 0;
    banker_ = id;
    bankerRound_ = 0;
    typename Wire::SitS2C push;
    Describe(push, *account, kBankerSeat);
    push.set_iret(kNewBankerCode);
    Broadcast(Wire::kSit, push);
  }

  // Rounds

  void StartRound() {
    for (auto it = players_.begin(); it != players_.end();) {
      const Account* account = wallet().Find(it->first);
      const bool here = it->second.house || (account && server_.ClientOf(*account));
      if (!here && SeatOf(it->first) >= rules_.firstSeat) seats_[static_cast<size_t>(SeatOf(it->first))] = 0;
      it = here ? std::next(it) : players_.erase(it);
    }
    const bool anyone = std::ranges::any_of(players_, [](const auto& entry) { return !entry.second.house; });
    if (!anyone) {
      phase_ = Phase::Idle;
      return;
    }
    RotateBanker();
    for (auto& [id, player] : players_) {
      player.bets.clear();
      if (const Account* account = wallet().Find(id)) player.chipsAtStart = account->chips();
    }
    hands_.clear();
    phase_ = Phase::Betting;
    phaseEnds_ = now() + rules_.betSeconds;
    typename Wire::StartS2C push;
    push.set_time(static_cast<int>(rules_.betSeconds));
    Decorate(push);
    Broadcast(Wire::kStart, push);
    for (int burst = 1; burst <= kHouseBursts; ++burst)
      After(rules_.betSeconds * burst / (kHouseBursts + 1), [this, burst] { HouseBets(burst); });
    After(rules_.betSeconds, &BankerRoom::Settle);
  }
  static constexpr int kHouseBursts = 3;

  void RotateBanker() {
    if (banker_ != 0) {
      const Account* account = wallet().Find(banker_);
      if (bankerRound_ < rules_.bankerRounds && account && account->chips() >= rules_.bankerMinimum) {
        ++bankerRound_;
        return;
      }
      if (queue_.empty()) StepDown();
    }
    while (!queue_.empty()) {
      const int next = queue_.front();
      queue_.pop_front();
      const Account* account = wallet().Find(next);
      if (!account || account->chips() < rules_.bankerMinimum || !players_.contains(next)) continue;
      TakeBanker(next);
      bankerRound_ = 1;
      return;
    }
  }

  // The house players bet a few chips each; in the second burst one of them repeats a round's totals, and now
  // and then one queues for the banker's seat.
  void HouseBets(int burst) {
    if (phase_ != Phase::Betting || !houseBets_) return;
    for (const Account* house : wallet().house_players()) {
      if (house->id == banker_ || !chance().Chance(0.6f)) continue;
      typename Wire::BetS2C push;
      push.set_iret(kResultSuccess);
      const bool repeat = burst == 2 && house == wallet().house_players().front();
      const int area = chance().Range(rules_.firstArea, rules_.firstArea + rules_.areas);
      const int64_t chip =
          rules_.chips[static_cast<size_t>(chance().Range(0, std::min<int>(2, std::ssize(rules_.chips))))];
      const int64_t amount = repeat ? chip * 12 : chip;
      Account* account = wallet().Find(house->id);
      if (!account || players_[house->id].bets[area] + amount > LimitOf(area) ||
          !wallet().Take(*account, amount))
        continue;
      players_[house->id].bets[area] += amount;
      pb::PokerBettingData& entry = *push.add_pokerbettingdata();
      entry.set_index(area);
      entry.set_chips(amount);
      entry.set_iplayerid(house->id);
      if (repeat) push.set_icontiuebet(true);
      Broadcast(Wire::kBet, push);
    }
    if (rules_.hasBanker && burst == kHouseBursts && queue_.empty() && chance().Chance(0.2f)) {
      const Account* house = wallet().house_players().back();
      if (house->chips() >= rules_.bankerMinimum && house->id != banker_) queue_.push_back(house->id);
    }
  }

  virtual std::vector<Cards> Deal() {
    if (!stacked_.empty()) return std::exchange(stacked_, {});
    Cards deck(static_cast<size_t>(rules_.deckSize));
    for (int i = 0; i < rules_.deckSize; ++i) deck[static_cast<size_t>(i)] = i + 1;
    chance().Shuffle(deck);
    std::vector<Cards> hands;
    for (int hand = 0; hand < std::ssize(rules_.handEntries); ++hand) {
      const auto from = deck.begin() + hand * rules_.handSize;
      hands.emplace_back(from, from + rules_.handSize);
    }
    return hands;
  }

  void Settle() {
    phase_ = Phase::Settling;
    phaseEnds_ = now() + rules_.restSeconds;
    hands_ = Deal();
    types_.clear();
    for (const Cards& hand : hands_) types_.push_back(rules_.type(hand));
    // The bettors' side, by area slot.
    std::vector<int> multiples = rules_.judge(hands_, types_);
    multiples.resize(static_cast<size_t>(rules_.areas));
    for (int slot = 0; slot < rules_.areas; ++slot) {
      std::deque<int>& trend = trends_[static_cast<size_t>(slot)];
      trend.push_back(multiples[static_cast<size_t>(slot)] > 0 ? kTrendWon : kTrendLost);
      if (trend.size() > kTrendLength) trend.pop_front();
    }
    // Everybody's net by area, and the wallet's returns.
    std::map<int, std::vector<int64_t>> nets;
    std::vector<int64_t> areaNet(static_cast<size_t>(rules_.areas));
    int64_t bankerNet = 0, staked = 0;
    for (auto& [id, player] : players_) {
      std::vector<int64_t>& net = nets[id];
      net.assign(static_cast<size_t>(rules_.areas), 0);
      int64_t back = 0;
      for (const auto& [area, amount] : player.bets) {
        const size_t slot = static_cast<size_t>(area - rules_.firstArea);
        net[slot] = amount * multiples[slot];
        areaNet[slot] += net[slot];
        bankerNet -= net[slot];
        back += amount + net[slot];
        staked += amount;
      }
      if (Account* account = wallet().Find(id); account && !player.bets.empty()) {
        Return(*account, back);
        wallet().Played(*account, back > Staked(player));
      }
    }
    if (Account* account = wallet().Find(banker_)) Return(*account, bankerNet);
    results_.assign(static_cast<size_t>(rules_.areas), 0);
    for (size_t slot = 0; slot < results_.size(); ++slot) {
      const int side = multiples[slot] > 0 ? 1 : multiples[slot] < 0 ? -1 : 0;
      results_[slot] = areaNet[slot] != 0 ? areaNet[slot] : side;
    }
    pool_ += staked / 100;
    PayPool(multiples);
    typename Wire::OverS2C over;
    for (int entry = 0; entry < Entries(); ++entry) {
      pb::PosData& position = *over.add_posdata();
      Fill(position, entry);
      if (IsArea(entry)) position.set_winindexmoney(areaNet[static_cast<size_t>(entry - rules_.firstArea)]);
    }
    for (int seat = rules_.firstSeat; seat <= rules_.lastSeat; ++seat) {
      const int id = seats_[static_cast<size_t>(seat)];
      if (id == 0) continue;
      pb::SitDownBettingData& row = *over.add_sitdownbettingdata();
      row.set_playerid(id);
      for (int entry = 0; entry < rules_.firstArea; ++entry) row.add_betting(0);
      for (int64_t net : nets[id]) row.add_betting(net);
    }
    if constexpr (requires { over.set_zhuangnum(0); }) over.set_zhuangnum(bankerNet);
    Decorate(over);
    for (const auto& [id, player] : players_) {
      if (player.house || !player.present) continue;
      const Account* account = wallet().Find(id);
      if (!account) continue;
      typename Wire::OverS2C mine = over;
      for (int entry = 0; entry < rules_.firstArea; ++entry) mine.add_betting(0);
      for (int64_t net : nets[id]) mine.add_betting(net);
      server_.SendTo(*account, Wire::kOver, mine);
      sandbox().template Get<Players>().SendShortData(*account);
    }
    After(rules_.restSeconds, &BankerRoom::StartRound);
  }

  // Stake and net back; a loss beyond the stake is taken, as far as the player's chips go.
  void Return(Account& account, int64_t amount) {
    if (amount > 0) wallet().Give(account, amount);
    if (amount < 0 && !wallet().Take(account, std::min(-amount, account.chips()))) return;
  }

  // An area won with a hand of the pool's types pays its share of the pool to its bettors, by their stakes.
  void PayPool(const std::vector<int>& multiples) {
    for (int slot = 0; slot < rules_.areas; ++slot) {
      const int area = rules_.firstArea + slot;
      const int hand = HandAt(area);
      if (hand < 0 || hand >= std::ssize(types_)) continue;
      const int type = types_[static_cast<size_t>(hand)];
      const auto share = std::ranges::find(rules_.poolShares, type, &std::pair<int, int>::first);
      const int64_t total = AreaTotal(area);
      if (share == rules_.poolShares.end() || multiples[static_cast<size_t>(slot)] <= 0 || total <= 0)
        continue;
      const int64_t paid = pool_ * share->second / 100;
      for (auto& [id, player] : players_) {
        const auto bet = player.bets.find(area);
        Account* account = wallet().Find(id);
        if (bet == player.bets.end() || !account) continue;
        const int64_t win = paid * bet->second / total;
        if (win <= 0) continue;
        wallet().Give(*account, win);
        player.bigWin += win;
        player.bigWinType = type;
        poolWinner_ = account->name;
        poolWinnerFace_ = account->head;
        poolLastWin_ = win;
      }
      pool_ -= paid;
    }
  }

  BankerRules rules_;
  Server& server_;
  std::map<int32_t, Player> players_;  // by account id, the house's included
  std::vector<int> seats_;             // account ids by seat number, 0 empty
  int banker_ = 0, bankerRound_ = 0;   // 0 the system banker
  std::deque<int> queue_;
  std::vector<std::deque<int>> trends_;
  int64_t pool_ = 0, poolLastWin_ = 0;
  std::string poolWinner_, poolWinnerFace_;
  Phase phase_ = Phase::Idle;
  double phaseEnds_ = 0;
  std::vector<Cards> hands_, stacked_;
  std::vector<int> types_;
  std::vector<int64_t> results_;  // the last settlement's result on each area, by slot
  bool houseBets_ = true;
};

}  // namespace hall::sandbox
