#include "sandbox/games/arcade/horse_racing/horse_room.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/value.h"
#include "games/arcade/horse_racing/horse_util.h"
#include "protocol/result_code.h"
#include "sandbox/wallet.h"

namespace hall::sandbox {
namespace {

constexpr char kMode[] = "HorseRacing";
constexpr int kCannotJoin = 10013, kRefused = 10001;
constexpr size_t kRacesKept = 5;
constexpr std::array<int64_t, 4> kChips = {1000, 5000, 10000, 50000};
constexpr int64_t kAreaLimit = 500000;
// By area: the pairs of the fast horses pay less.
constexpr std::array<int, horse::kAreas> kMultiples = {25, 20, 15, 10, 5,  30, 25, 20,
                                                       10, 35, 30, 25, 40, 35, 45};
constexpr int kHouseBets = 4;

// The field, from the gates at the upper left: along the top, down the right-hand side and back along the
// bottom to the finish at the lower left. Each horse keeps its lane, 75 apart.
struct Waypoint {
  float x, y;
};
constexpr std::array<Waypoint, 9> kCourse = {{{-1800, 1130},
                                              {0, 1130},
                                              {1800, 1130},
                                              {2700, 800},
                                              {2800, 0},
                                              {2600, -700},
                                              {1400, -950},
                                              {-400, -950},
                                              {-2300, -950}}};
constexpr int kLegsPerStretch = 2;

int64_t Multiple(int area) { return kMultiples[static_cast<size_t>(area - 1)]; }

}  // namespace

std::pair<int, int> HorseRoom::PairOf(int area) {
  const auto label = horse::AreaLabel(area);
  if (label.size() != 3) return {0, 0};
  return {label[0] - '0', label[2] - '0'};
}

double HorseRoom::RacePaths(Random& chance, const std::vector<int>& order, pb::HorseGameOverS2C& over) {
  constexpr size_t kLegs = kCourse.size() * kLegsPerStretch;
  double longest = 0;
  for (int horseId = 1; horseId <= horse::kHorses; ++horseId) {
    const auto place = std::ranges::find(order, horseId) - order.begin();
    // The winner takes 18 s; each place behind a little more, never more than 2 s a leg.
    const double total = 18 + 0.6 * static_cast<double>(place);
    std::vector<double> legs(kLegs);
    for (double& leg : legs) leg = chance.Range(0.8f, 1.4f);
    double sum = 0;
    for (double leg : legs) sum += leg;
    for (double& leg : legs) leg = std::clamp(leg * total / sum, 0.5, 2.0);
    // The rounding of the texts goes to the last leg, so the order home is the one asked for.
    std::vector<std::string> texts;
    double written = 0;
    for (size_t i = 0; i < kLegs; ++i) {
      const double leg =
          i + 1 < kLegs ? std::round(legs[i] * 100) / 100 : std::round((total - written) * 100) / 100;
      texts.push_back(fmt::format("{:.2f}", leg));
      written += leg;
    }
    longest = std::max(longest, written);

    pb::HorseGameOverData& data = *over.add_horsedata();
    data.set_horseid(horseId);
    const horse::Point gate = horse::Gate(horseId, 1);
    const float lane = gate.y - horse::Gate(1, 1).y;  // 0 for horse 1, -375 for horse 6
    horse::Point from = gate;
    for (size_t i = 0; i < kLegs; ++i) {
      const Waypoint& to = kCourse[i / kLegsPerStretch];
      const float share = static_cast<float>(i % kLegsPerStretch + 1) / kLegsPerStretch;
      // Lanes run inside the field: down on the top stretch, up on the bottom one, inward on the right.
      const float laneX = to.x > 2000 ? lane : 0;
      const float laneY = to.y > 1000 ? lane : (to.y < -900 ? -lane : 0);
      const horse::Point point = {from.x + (to.x + laneX - from.x) * share,
                                  from.y + (to.y + laneY - from.y) * share};
      pb::HorsePathData& path = *data.add_path();
      path.mutable_movepoint()->set_x(point.x);
      path.mutable_movepoint()->set_y(point.y);
      // A walk out of the gate, a gallop, and the sprint on the last stretch.
      path.set_animid(i < 1 ? 1 : (i + kLegsPerStretch >= kLegs ? 3 : 2));
      path.set_time(texts[i]);
      if (share == 1) from = point;
    }
  }
  return longest;
}

HorseRoom::HorseRoom(Sandbox& sandbox, bool listed) : Feature(sandbox, "horse") {
  if (listed) Open();
  Control("horse", [this](const Value& given) {
    const auto pair = given["pair"].As<std::optional<int>>();
    if (pair && horse::IsArea(*pair)) nextPair_ = pair;
    return Value(Value::Map{{"port", Open().port()}});
  });
  // A history to show from the start.
  for (int i = 0; i < static_cast<int>(kRacesKept); ++i) {
    const int area = chance().Range(1, horse::kAreas + 1);
    Race race;
    race.result.set_iid(raceId_++);
    race.result.set_result(area);
    race.result.set_multiple(static_cast<int32_t>(Multiple(area)));
    for (int a = 1; a <= horse::kAreas; ++a) race.totals[a] = chance().Range(0, 40) * kChips[0];
    races_.push_back(std::move(race));
  }
}

Server& HorseRoom::Open() {
  if (server_) return *server_;
  server_ = &game(kMode);
  Handle(*server_, MsgID::MSGID_HORSE_JOIN_ROOM, &HorseRoom::OnJoin);
  Handle(*server_, MsgID::MSGID_HORSE_GET_ROOM_DATA, &HorseRoom::OnRoomData);
  Handle(*server_, MsgID::MSGID_HORSE_OWN_BET, &HorseRoom::OnOwnBet);
  Handle(*server_, MsgID::MSGID_HORSE_EXIT_ROOM, &HorseRoom::OnExit);
  Handle(*server_, MsgID::MSGID_HORSE_HISTROY_DETAIL, &HorseRoom::OnDetail);
  OnLeave(*server_, [this](Client& client) {
    // A player cut off mid-round keeps the stakes: the race pays them.
    if (client.bound() &&
        !(players_.contains(client.account().id) && !players_[client.account().id].bets.empty())) {
      players_.erase(client.account().id);
    }
  });
  return *server_;
}

double HorseRoom::Left() const { return std::max(0.0, phaseEnds_ - now()); }

void HorseRoom::OnJoin(Client& client, const pb::HorseJoinRoomC2S& request) {
  Account* account = sandbox().Authenticate(client, request.iplayerid(), request.sztoken());
  pb::HorseJoinRoomS2C reply;
  reply.set_iret(account && request.iroomtypeid() == kRoomType ? kResultSuccess : kCannotJoin);
  client.Send(MsgID::MSGID_HORSE_JOIN_ROOM, reply);
  if (reply.iret() != kResultSuccess) return;
  players_.try_emplace(account->id);
  if (phase_ == Phase::Idle) Wait();
}

void HorseRoom::FillAreas(google::protobuf::RepeatedPtrField<pb::HorseAreaData>& areas,
                          const std::map<int, int64_t>& totals, const std::map<int, int64_t>* own) const {
  for (int area = 1; area <= horse::kAreas; ++area) {
    pb::HorseAreaData& data = *areas.Add();
    data.set_areaid(area);
    data.set_multiple(static_cast<int32_t>(Multiple(area)));
    data.set_limit(static_cast<int32_t>(kAreaLimit));
    const auto total = totals.find(area);
    data.set_allbet(static_cast<int32_t>(total == totals.end() ? 0 : total->second));
    if (own) {
      const auto mine = own->find(area);
      data.set_ownbet(static_cast<int32_t>(mine == own->end() ? 0 : mine->second));
    }
  }
}

void HorseRoom::OnRoomData(Client& client) {
  if (!client.bound()) return;
  pb::HorseGetRoomDataS2C reply;
  for (int64_t chip : kChips) reply.add_chips(static_cast<int32_t>(chip));
  reply.set_flag(phase_ == Phase::Betting ? 2 : (phase_ == Phase::Racing ? 3 : 1));
  reply.set_residuetime(static_cast<int32_t>(std::ceil(Left())));
  FillAreas(*reply.mutable_areadata(), totals_, &players_[client.account().id].bets);
  for (const Race& race : races_) *reply.add_historyresult() = race.result;
  client.Send(MsgID::MSGID_HORSE_GET_ROOM_DATA, reply);
}

void HorseRoom::OnOwnBet(Client& client, const pb::HorseOwnBetC2S& request) {
  if (!client.bound()) return;
  Account& account = client.account();
  Player& player = players_[account.id];
  const int area = request.areaid();
  const int64_t chips = request.chips();
  pb::HorseOwnBetS2C reply;
  reply.set_areaid(area);
  reply.set_chips(request.chips());
  const bool fits = phase_ == Phase::Betting && horse::IsArea(area) &&
                    std::ranges::find(kChips, chips) != kChips.end() &&
                    player.bets[area] + chips <= kAreaLimit;
  if (!fits || !wallet().Take(account, chips)) {
    reply.set_iret(kRefused);
    return client.Send(MsgID::MSGID_HORSE_OWN_BET, reply);
  }
  player.bets[area] += chips;
  totals_[area] += chips;
  reply.set_iret(kResultSuccess);
  client.Send(MsgID::MSGID_HORSE_OWN_BET, reply);
  SendTotals();
}

void HorseRoom::OnExit(Client& client) {
  if (!client.bound()) return;
  const auto player = players_.find(client.account().id);
  // Stakes not yet settled keep the player until the race pays them.
  const bool staked = player != players_.end() && !player->second.bets.empty();
  pb::HorseExitRoomS2C reply;
  reply.set_userid(client.account().id);
  reply.set_iret(staked ? kRefused : kResultSuccess);
  client.Send(MsgID::MSGID_HORSE_EXIT_ROOM, reply);
  if (!staked) players_.erase(client.account().id);
}

void HorseRoom::OnDetail(Client& client, const pb::HorseHistroyDetailC2S& request) {
  if (!client.bound()) return;
  pb::HorseHistroyDetailS2C reply;
  const auto race =
      std::ranges::find_if(races_, [&](const Race& r) { return r.result.iid() == request.iid(); });
  if (race != races_.end()) {
    const auto own = race->bets.find(client.account().id);
    static const std::map<int, int64_t> kNone;
    FillAreas(*reply.mutable_areadata(), race->totals, own == race->bets.end() ? &kNone : &own->second);
  }
  client.Send(MsgID::MSGID_HORSE_HISTROY_DETAIL, reply);
}

void HorseRoom::Broadcast(MsgID id, const pb::Message& message) {
  for (const auto& [accountId, player] : players_) {
    if (const Account* account = wallet().Find(accountId)) server_->SendTo(*account, id, message);
  }
}

void HorseRoom::SendTotals() {
  pb::HorseAllBetS2C push;
  FillAreas(*push.mutable_areadata(), totals_, nullptr);
  Broadcast(MsgID::MSGID_HORSE_ALL_BET, push);
}

void HorseRoom::Wait() {
  std::erase_if(players_, [this](const auto& entry) {
    const Account* account = wallet().Find(entry.first);
    return !account || !server_->ClientOf(*account);
  });
  if (players_.empty()) {
    phase_ = Phase::Idle;
    return;
  }
  phase_ = Phase::Waiting;
  phaseEnds_ = now() + kWaitSeconds;
  After(kWaitSeconds, &HorseRoom::StartBetting);
}

void HorseRoom::StartBetting() {
  totals_.clear();
  for (auto& [id, player] : players_) player.bets.clear();
  phase_ = Phase::Betting;
  phaseEnds_ = now() + kBetSeconds;
  pb::HorseGameStartS2C push;
  push.set_time(static_cast<int32_t>(kBetSeconds));
  FillAreas(*push.mutable_areadata(), {}, nullptr);
  Broadcast(MsgID::MSGID_HORSE_GAME_START, push);
  for (int i = 1; i <= kHouseBets; ++i) After(kBetSeconds * i / (kHouseBets + 1), &HorseRoom::HouseBets);
  After(kBetSeconds, &HorseRoom::RunRace);
}

void HorseRoom::HouseBets() {
  if (phase_ != Phase::Betting || wallet().house_players().empty()) return;
  for (int i = 0; i < 3; ++i) totals_[chance().Range(1, horse::kAreas + 1)] += chance().Pick(kChips);
  SendTotals();
}

void HorseRoom::RunRace() {
  const int area = nextPair_.value_or(chance().Range(1, horse::kAreas + 1));
  nextPair_.reset();
  const auto [first, second] = PairOf(area);
  // Either horse of the pair may be first home.
  std::vector<int> order = chance().Chance(0.5f) ? std::vector{first, second} : std::vector{second, first};
  std::vector<int> rest;
  for (int horseId = 1; horseId <= horse::kHorses; ++horseId) {
    if (horseId != first && horseId != second) rest.push_back(horseId);
  }
  chance().Shuffle(rest);
  order.insert(order.end(), rest.begin(), rest.end());

  pb::HorseGameOverS2C race;
  const double length = RacePaths(chance(), order, race);
  Race kept;
  kept.result.set_iid(raceId_++);
  kept.result.set_result(area);
  kept.result.set_multiple(static_cast<int32_t>(Multiple(area)));
  kept.totals = totals_;
  *race.mutable_result() = kept.result;

  phase_ = Phase::Racing;
  phaseEnds_ = now() + length + kAfterRaceSeconds;
  for (auto& [accountId, player] : players_) {
    Account* account = wallet().Find(accountId);
    if (!account) continue;
    const auto stake = player.bets.find(area);
    const int64_t win = stake == player.bets.end() ? 0 : stake->second * Multiple(area);
    if (win > 0) wallet().Give(*account, win);
    if (!player.bets.empty()) kept.bets[accountId] = player.bets;
    // Settled: the player may leave while the race runs out and the next round waits.
    player.bets.clear();
    pb::HorseGameOverS2C push = race;
    push.set_mywin(win);
    push.set_ownallchips(account->chips());
    server_->SendTo(*account, MsgID::MSGID_HORSE_GAME_OVER, push);
  }
  races_.push_back(std::move(kept));
  if (races_.size() > kRacesKept) races_.erase(races_.begin());
  After(length + kAfterRaceSeconds, &HorseRoom::Wait);
}

}  // namespace hall::sandbox
