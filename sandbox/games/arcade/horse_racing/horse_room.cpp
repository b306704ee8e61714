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

// The course, from the gates at the upper left: along the top, down the right-hand side and back along the
// bottom to the finish at the lower left. The client pans its view over it in five legs; the horses run where
// the view is, a quarter of a second ahead, each in its lane (horse 1 outermost, lanes 75 apart).
constexpr float kTopLane = 942.5f, kRightLane = 2222, kBottomLane = -950, kFinishX = -1790;
constexpr double kLead = 0.25;
// Out of the gate in half a second, then the gallop; they close on the view's middle over the first seconds.
constexpr double kWalkSeconds = 0.5, kCloseSeconds = 3;
constexpr float kWalk = 300;
constexpr int kLegs = 20, kSprintLegs = 3;
// The winner's time: the pan reaches the finish then.
constexpr double kWinnerSeconds = 20.35;

// The middle of the client's view, t seconds into the pan.
horse::Point ViewAt(double t) {
  horse::Point at = horse::TrackStart(1);
  for (const horse::PanLeg& leg : horse::PanLegs(1, horse::kPanDurations)) {
    const double share = leg.seconds > 0 ? std::clamp(t / leg.seconds, 0.0, 1.0) : 1.0;
    if (leg.x) at.x += static_cast<float>((*leg.x - at.x) * share);
    if (leg.y) at.y += static_cast<float>((*leg.y - at.y) * share);
    t -= leg.seconds;
    if (t <= 0) break;
  }
  return {-at.x, -at.y};
}

// Where a horse of lane `lane` (its offset outwards) runs at the race's time `t`, on the winner's clock.
horse::Point CourseAt(double t, float lane) {
  const horse::Point view = ViewAt(t + kLead);
  const float right = kRightLane + lane, top = kTopLane + lane, bottom = kBottomLane - lane;
  if (t + kLead < 8.15) return {std::min(view.x, right), top};
  if (view.y > bottom && view.x >= kRightLane) return {right, std::min(view.y, top)};
  return {std::min(view.x, right), bottom};
}

int64_t Multiple(int area) { return kMultiples[static_cast<size_t>(area - 1)]; }

}  // namespace

std::pair<int, int> HorseRoom::PairOf(int area) {
  const auto label = horse::AreaLabel(area);
  if (label.size() != 3) return {0, 0};
  return {label[0] - '0', label[2] - '0'};
}

double HorseRoom::RacePaths(Random& chance, const std::vector<int>& order, pb::HorseGameOverS2C& over) {
  double longest = 0;
  for (int horseId = 1; horseId <= horse::kHorses; ++horseId) {
    const auto place = std::ranges::find(order, horseId) - order.begin();
    // Each place behind the winner a quarter of a second more, never more than 2 s a leg.
    const double total = kWinnerSeconds + 0.25 * static_cast<double>(place);
    std::vector<double> legs(kLegs - 1);
    for (double& leg : legs) leg = chance.Range(0.9f, 1.2f);
    double sum = 0;
    for (double leg : legs) sum += leg;
    for (double& leg : legs) leg = std::clamp(leg * (total - kWalkSeconds) / sum, 0.5, 2.0);
    legs.insert(legs.begin(), kWalkSeconds);
    // The rounding of the texts goes to the last leg, so the order home is the one asked for.
    std::vector<std::string> texts;
    double written = 0;
    for (size_t i = 0; i < legs.size(); ++i) {
      const double leg =
          i + 1 < legs.size() ? std::round(legs[i] * 100) / 100 : std::round((total - written) * 100) / 100;
      texts.push_back(fmt::format("{:.2f}", leg));
      written += leg;
    }
    longest = std::max(longest, written);

    pb::HorseGameOverData& data = *over.add_horsedata();
    data.set_horseid(horseId);
    const horse::Point gate = horse::Gate(horseId, 1);
    const float lane = gate.y - kTopLane;  // 187.5 for horse 1, -187.5 for horse 6
    for (int i = 0; i < kLegs; ++i) {
      // Point i is where the winner would be then; slower horses reach it later.
      horse::Point point;
      if (i == 0) {
        point = {gate.x + kWalk, gate.y};
      } else if (i + 1 == kLegs) {
        point = {kFinishX, kBottomLane - lane};
      } else {
        const double t = kWalkSeconds + (kWinnerSeconds - kWalkSeconds) * i / (kLegs - 1);
        point = CourseAt(t, lane);
        if (t < kCloseSeconds) {
          // Out of the gate, the field closes on the view's middle.
          const float share = static_cast<float>(t / kCloseSeconds);
          const horse::Point from = {gate.x + kWalk, gate.y};
          point = {from.x + (point.x - from.x) * share, point.y};
        }
      }
      pb::HorsePathData& path = *data.add_path();
      path.mutable_movepoint()->set_x(point.x);
      path.mutable_movepoint()->set_y(point.y);
      // The gallop, and the sprint over the last legs.
      path.set_animid(i + kSprintLegs >= kLegs ? 3 : 2);
      path.set_time(texts[static_cast<size_t>(i)]);
    }
  }
  return longest;
}

HorseRoom::HorseRoom(Sandbox& sandbox) : Feature(sandbox, "horse") {
  Open();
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
    // A player cut off mid-round keeps the stakes: the race pays them, and a return during the race finds
    // them.
    if (!client.bound()) return;
    const auto player = players_.find(client.account().id);
    if (player != players_.end() && (!player->second.bets.empty() || !player->second.raced.empty())) return;
    players_.erase(client.account().id);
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
  // During the race the round's stakes are still the round's, settled or not.
  const Player& player = players_[client.account().id];
  FillAreas(*reply.mutable_areadata(), totals_, phase_ == Phase::Racing ? &player.raced : &player.bets);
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
  for (auto& [id, player] : players_) {
    player.bets.clear();
    player.raced.clear();
  }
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
    if (!player.bets.empty()) {
      kept.bets[accountId] = player.bets;
      wallet().Played(*account, win > 0);
    }
    // Settled: the player may leave while the race runs out and the next round waits.
    player.raced = std::move(player.bets);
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
