/*
 * Simulates one player's sea, with its fish, bullets, events and house players, and tells the
 * clients what happens in it. Step moves the fish before the bullets, then handles what has fallen
 * due: arriving shots, bursts, staged bosses and the change of phase. A bullet's hit comes back
 * through OnHit, which decides by chance whether the fish is caught, pays the wallet and sends the
 * catch. House players shoot through the same Fire as the player, so prices, bullets and catches
 * follow the same rules for both. Everything timed is measured against now_, which only Step moves
 * on.
 */
#include "sandbox/games/fishing/common/sea_table.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/base/text.h"
#include "engine/base/value.h"
#include "games/fishing/common/actions/paths.h"
#include "protocol/result_code.h"
#include "resources/tables/fishing_columns.h"
#include "resources/tables/fishing_rows.pb.h"
#include "resources/tables/room_rows.pb.h"

namespace hall::sandbox {
namespace {

constexpr int kTooPoor = 10018;

constexpr double kCalmSeconds = 55, kBossWarningSeconds = 3, kTideWarningSeconds = 4, kTideSeconds = 26;
constexpr double kWaveSeconds = 0.9, kBuffFishSeconds = 14, kCompanySeconds = 45;
// Ordinary waves wait while this many fish are in the sea.
constexpr size_t kCrowd = 52;
constexpr int kOpeningWaves = 11;
// The time between telling clients of a stage boss and letting it swim here.
constexpr double kStageSeconds = 15;

// What a shot wins back on average, before buffs.
constexpr float kReturn = 0.96f;
// A fish with a buff is this many times harder to catch than its multiple alone makes it.
constexpr float kBuffFishToughness = 5;
constexpr float kBombReach = 380;
constexpr size_t kMostVictims = 12;

constexpr float kBarrelLength = 70;
// How long a shot takes to reach a real server: its bullet flies that far behind the client's, which
// therefore sees the hit before the catch comes.
constexpr double kRequestTrip = 0.08;
constexpr int kMostHouseBullets = 6;
constexpr float kOccasionalSpecialChance = 0.2f;

// The drill crosses the client's sea at twice its speed, and bursts when it has flown this long.
constexpr float kDrillSpeed = 2 * 1000, kDrillSeconds = 1.3f;
constexpr float kDrillReach = 300;
// The discharge takes what lies this near its line.
constexpr float kDischargeReach = 90;
constexpr double kFireStormSeconds = 30;
// How long a house player takes to use a lent gun, and how seldom the sea lends one by itself.
constexpr double kHouseUseSeconds = 2.5;
constexpr double kFirstSpecialSeconds = 100;
constexpr float kSpecialSeconds[] = {50, 90};
constexpr int64_t kHouseShotsInReserve = 500;

// Null for an index outside the table, negative ones included, so that ids from requests can be
// looked up before they are trusted.
template <class Row>
const Row* RowAt(const std::vector<const Row*>& rows, int index) {
  return index >= 0 && index < std::ssize(rows) ? rows[static_cast<size_t>(index)] : nullptr;
}

bool IsInReach(const SeaFish& fish) { return fish.IsMoving() && fish.isInScreen(); }

}  // namespace

SeaTable::SeaTable(const SeaRules& rules, const rows::RoomModeInfo& room, Account& player, Server& server,
                   Wallet& wallet, Random& chance)
    : rules_(rules),
      roomId_(room.keyid()),
      rates_(CatchFishUtils::RatesOf(room)),
      player_(player),
      playerSeat_(static_cast<size_t>(rules.playerSeat) % rules.seatPoints.size()),
      server_(server),
      wallet_(wallet),
      chance_(chance),
      waves_(rules.fishes, chance, rules.buffTags),
      sea_([&rules](int id) { return RowAt(rules.fishes, id); }),
      volley_(sea_, Volley::LockedHit::Explode),
      seats_(rules.seatPoints.size()),
      phaseEnd_(kCalmSeconds),
      nextCompany_(kCompanySeconds),
      nextSpecial_(kFirstSpecialSeconds) {
  // A record is kept as long as its fish is in the sea, because Welcome sends it again to a player
  // who comes back.
  sea_.retired.Add(*this, [this](SeaFish& fish) { records_.erase(fish.gid()); });
  volley_.hit.Add(*this, &SeaTable::OnHit);
  seats_[playerSeat_] = {.account = &player, .seat = static_cast<int>(playerSeat_)};
  // Counts on from the seat two after the player's. With four seats, the player at 0 and two house
  // players, seats 2 and 3 are taken and 1 stays empty.
  for (size_t further = 2; further < static_cast<size_t>(2 + rules.houseSeats); ++further)
    SeatHousePlayer(static_cast<int>((playerSeat_ + further) % seats_.size()));
  // The sea has been alive for a while.
  for (int wave = 0; wave < (rules.calm ? 0 : kOpeningWaves); ++wave) {
    // Each opening wave gets one age, between 2 and 13 seconds, so its fish keep their formation.
    // They enter without a push, as Welcome will tell of them.
    const float age = chance_.Range(2.0f, 13.0f);
    for (pb::CatchFish_SpawnFish& record : waves_.Next()) {
      record.set_elapsed(age);
      Enter(record);
    }
  }
}

// Runs at the first join and at every return, so it has to tell all that a client needs to rebuild
// the table: first the seats, then fish and bullets, then bosses on their way, then lent weapons.
void SeaTable::Welcome(int64_t serverTicks) {
  pb::CatchFish_JoinRoomRes reply;
  reply.set_iresultid(kResultSuccess);
  reply.set_iroomid(roomId_);
  reply.set_serverticks(serverTicks);
  for (const auto& gunner : seats_) {
    if (gunner) *reply.add_astplayers() = Record(*gunner);
  }
  Send(MsgID::MSGID_CATCHFISH_JOIN_ROOM_RES, reply);

  pb::CatchFish_AsyncFishesRes snapshot;
  // Every fish that swims, also one hurried by a tide or a boss: it is told at its speed, with the seconds
  // that bring it where it is at that speed.
  for (const auto& fish : sea_.fishes()) {
    const CFActionInterval* action = fish->getAction();
    if (!action || !fish->IsMoving()) continue;
    pb::CatchFish_SpawnFish& record = *snapshot.add_listfishes() = records_[fish->gid()];
    // The action's elapsed time is already scaled by its speed, so it is divided here: 6 seconds
    // of path at speed 3 are sent as 2 seconds. A speed that is not above 0 counts as 1, which
    // also avoids dividing by zero.
    const float speed = action->playSpeed > 0 ? action->playSpeed : 1;
    record.set_playspeed(speed);
    record.set_elapsed(action->elapsed / speed);
  }
  for (const auto& bullet : volley_.bullets()) {
    if (!bullet->IsFlying()) continue;
    pb::CatchFish_BulletData& data = *snapshot.add_bullets();
    data.set_iid(bullet->shot().weaponID);
    data.set_angle(bullet->heading());
    data.set_lockfishid(bullet->lockFishGID());
    data.set_x(bullet->position().x);
    data.set_y(bullet->position().y);
    data.set_playerid(bullet->shot().ownerID);
  }
  Send(MsgID::MSGID_CATCHFISH_ASYNC_FISHES_RES, snapshot);
  // A boss on its way to the stage is named when it swims, as every fish is: a table that comes back
  // during its entrance is told of it again as it was at first, and its entrance runs from the start.
  // By the end of that the boss has swum for the seconds it has been on the stage by then.
  if (!staged_.empty()) {
    pb::CatchFish_SpawnFishRes push;
    for (const auto& [due, staged] : staged_) {
      pb::CatchFish_SpawnFish& record = *push.add_listfishes() = staged;
      // A boss due in 5 seconds has been on the stage for 15 - 5 = 10, and those are added to its
      // elapsed time. One already due counts as the full 15.
      record.set_elapsed(staged.elapsed() + static_cast<float>(kStageSeconds - std::max(0.0, due - now_)));
    }
    Send(MsgID::MSGID_CATCHFISH_SPAWN_FISH_RES, push);
  }
  // A gun lent and not fired yet is the player's still, and so is a fire storm that runs.
  for (const auto& gunner : seats_) {
    if (gunner && gunner->lent) TellLent(*gunner, *gunner->lent);
    if (gunner && gunner->stormUntil > now_) TellLent(*gunner, Special::FireStorm);
  }
}

void SeaTable::TellLent(const Gunner& gunner, Special special) const {
  const int32_t id = gunner.account->id;
  if (special == Special::FireStorm) {
    pb::SASeaKingFireStorm push;
    push.set_iret(0);
    push.set_playerid(id);
    // The rest of the storm is rounded up, so 12.3 seconds are told as 13 and a running storm is
    // not told as 0.
    push.set_firestormtime(static_cast<int>(std::ceil(gunner.stormUntil - now_)));
    Send(MsgID::MSGID_CATCHFISH_FIRE_STROM_RES, push);
  } else if (special == Special::Drill) {
    pb::CatchFish_SuperBeginRes push;
    push.set_iplayerid(id);
    Send(MsgID::MSGID_CATCHFISH_SUPER_BGIN_RES, push);
  } else if (special == Special::Eel) {
    pb::CatchFish_ElectromBeginRes push;
    push.set_iplayerid(id);
    Send(MsgID::MSGID_CATCHFISH_ELECSTORM_BGIN_RES, push);
  }
}

void SeaTable::Step(float dt) {
  now_ += dt;
  sea_.DoUpdate(dt);
  volley_.Update(dt);
  FireArrivedShots();
  // Comes before the test for calm, so weapons lent through a control work in a calm sea too.
  StepSpecials();
  EnterStageBosses();
  StepPhase();
  // In a calm sea, and during a warning, no house player shoots and no waves come. Events and
  // shots above still run their course.
  if (rules_.calm || phase_ == Phase::Warning) return;
  for (auto& gunner : seats_) {
    if (gunner && gunner->account->house) PlayHouse(*gunner);
  }
  // Company changes only in front of a connected player, so nobody comes or goes while they are
  // away.
  if (now_ >= nextCompany_ && server_.ClientOf(player_)) ChangeCompany();
  if (phase_ == Phase::Tide || now_ < nextWave_) return;
  // Set also when the sea is too full for a wave, so that a crowded sea is looked at again after
  // the usual pause and not at every step.
  nextWave_ = now_ + kWaveSeconds;
  if (sea_.fishes().size() < kCrowd) Spawn(waves_.Next());
  // Reached only on the steps where a wave is due. A buff fish comes whether or not the sea is
  // crowded.
  if (now_ < nextBuffFish_) return;
  nextBuffFish_ = now_ + kBuffFishSeconds;
  Spawn(waves_.BuffFish());
}

// Waves and events

void SeaTable::Enter(const pb::CatchFish_SpawnFish& record) {
  // Puts the fish into this sea without telling the clients. Callers send the push themselves, or
  // leave it to Welcome.
  records_[record.ifishgid()] = record;
  sea_.SpawnFish(record, 0);
}

void SeaTable::Spawn(const Waves::Wave& wave) {
  pb::CatchFish_SpawnFishRes push;
  for (const pb::CatchFish_SpawnFish& record : wave) {
    *push.add_listfishes() = record;
    const bool onStage = std::ranges::count(rules_.stageBosses, record.ifishid()) > 0;
    // All stage bosses wait equally long, so the queue stays in the order they are due and
    // EnterStageBosses need look only at its front.
    onStage ? void(staged_.emplace_back(now_ + kStageSeconds, record)) : Enter(record);
  }
  Send(MsgID::MSGID_CATCHFISH_SPAWN_FISH_RES, push);
}

Value SeaTable::Describe() const {
  Value::List swimming, staged;
  for (const auto& fish : sea_.fishes()) {
    if (fish->IsMoving()) swimming.emplace_back(fish->gid());
  }
  for (const auto& boss : staged_) staged.emplace_back(boss.second.ifishgid());
  Value::Map described{{"swimming", std::move(swimming)}, {"staged", std::move(staged)}};
  // The gun lent to the player and not fired yet, if any.
  if (const auto& gunner = seats_[playerSeat_]; gunner && gunner->lent)
    described["lent"] = Value(std::string(*gunner->lent == Special::Drill ? "drill" : "eel"));
  return described;
}

void SeaTable::EnterStageBosses() {
  while (!staged_.empty() && staged_.front().first <= now_) {
    Enter(staged_.front().second);
    staged_.pop_front();
  }
}

void SeaTable::SendSpeed(float speed) {
  sea_.ChangeAllFishPlaySpeed(speed);
  pb::CatchFish_ChangeAllFishPlaySpeed push;
  push.set_playspeed(speed);
  const auto boss = std::ranges::find(rules_.fishes, FishKind::kBoss, &rows::FishRow::ikind);
  // Only the boss's speed names a boss: the first row of that kind in the fish table.
  if (speed == SeaSpeed::kBoss && boss != rules_.fishes.end()) push.set_ibossid((*boss)->iid());
  Send(MsgID::MSGID_CATCHFISH_CHANGE_ALL_FISH_PLAYSPEED, push);
}

void SeaTable::Announce(float speed) {
  // Kept beyond the event itself: StepPhase reads it to know which event is running and, in the
  // next calm, which one comes after.
  announced_ = speed;
  phase_ = Phase::Warning;
  phaseEnd_ = now_ + (speed == SeaSpeed::kBoss ? kBossWarningSeconds : kTideWarningSeconds);
  SendSpeed(speed);
}

// Bosses and tides take turns, with a calm between them.
void SeaTable::StepPhase() {
  // A boss phase has no fixed length: it lasts while a boss swims or still waits on the stage.
  // Without the second test it would end during the entrance, when the sea holds no boss yet. The
  // other phases end by the clock.
  if (phase_ == Phase::Boss ? sea_.GetBoss() || !staged_.empty() : now_ < phaseEnd_) return;
  const bool boss = announced_ == SeaSpeed::kBoss;
  if (phase_ == Phase::Calm) {
    // After a boss comes a tide, and after a tide a boss. With calm rules the phase simply stays.
    if (!rules_.calm) Announce(boss ? SeaSpeed::kTide : SeaSpeed::kBoss);
  } else if (phase_ == Phase::Warning) {
    phase_ = boss ? Phase::Boss : Phase::Tide;
    // Only a tide runs by this time; a boss phase does not look at it.
    phaseEnd_ = now_ + kTideSeconds;
    Spawn(boss ? waves_.Boss() : waves_.Tide());
  } else {
    // A boss's end brings the room's music back by itself.
    if (!boss) SendSpeed(SeaSpeed::kEventOver);
    phase_ = Phase::Calm;
    phaseEnd_ = now_ + kCalmSeconds;
  }
}

// Shots and catches

int64_t SeaTable::PriceOf(int weapon) const {
  // The weapon must have a row, which callers make sure of first. A weapon that the room does not
  // price counts as 0.
  return ShotPrice(*RowAt(rules_.weapons, weapon), rates_).value_or(0);
}

// Charges for a shot, answers it and queues its bullet, for the player and for house players
// alike. The weapon and the numbers are checked before the wallet is asked, so a malformed request
// costs nothing.
void SeaTable::Fire(Gunner& gunner, const pb::CatchFish_PlayerFireReq& request) {
  const rows::WeaponRow* weapon = RowAt(rules_.weapons, request.weaponid());
  const std::array numbers{request.angle(), request.bulletpointx(), request.bulletpointy()};
  // In the fire storm shots are free.
  const bool paid = weapon && std::ranges::all_of(numbers, IsPlausible) &&
                    (now_ < gunner.stormUntil || wallet_.Take(*gunner.account, PriceOf(request.weaponid())));
  pb::CatchFish_PlayerFireRes reply;
  // Whatever the reason for refusing, the answer is the same code.
  reply.set_ret(paid ? kResultSuccess : kTooPoor);
  reply.set_weaponid(request.weaponid());
  reply.set_bulletgid(++lastBullet_);
  reply.set_lockfishid(request.lockfishid());
  reply.set_angle(request.angle());
  reply.set_playerid(gunner.account->id);
  reply.set_spawnticks(request.spawnticks());
  if (request.has_autofire()) reply.set_autofire(request.autofire());
  // This field carries the chips left after the shot, not its price.
  reply.set_bulletcost(gunner.account->chips());
  Send(MsgID::MSGID_CATCHFISH_PLAYER_FIRE_RES, reply);
  if (!paid) return;
  // Every shot waits equally long, so the queue is in order of arrival.
  arriving_.push_back({now_ + kRequestTrip,
                       {.gid = lastBullet_,
                        .weaponID = request.weaponid(),
                        .ownerID = gunner.account->id,
                        .start = {request.bulletpointx(), request.bulletpointy()},
                        .angle = request.angle(),
                        .speed = weapon->fbulletspeed(),
                        .boundRadius = weapon->fbulletbound(),
                        .lockFishGID = request.lockfishid()}});
}

void SeaTable::FireArrivedShots() {
  while (!arriving_.empty() && arriving_.front().first <= now_) {
    const auto [due, shot] = arriving_.front();
    arriving_.pop_front();
    // A shot may fall due between two steps, so the time since then goes along: one due at 10.08
    // and fired at 10.10 is 0.02 seconds late.
    volley_.Fire(shot, static_cast<float>(now_ - due));
  }
}

void SeaTable::Lock(const Account& account, int64_t gid) const {
  pb::CatchFish_PlayerLockFishRes reply;
  reply.set_playerid(account.id);
  // Only answers the request and stores nothing: the lock that steers a bullet comes with its own
  // shot. A fish that is gone is answered with kNoFish.
  reply.set_fishgid(sea_.GetFish(gid) ? gid : kNoFish);
  Send(MsgID::MSGID_CATCHFISH_LOCK_FISH_RES, reply);
}

int SeaTable::DrawMultiple(const SeaFish& fish) {
  const std::vector<std::string> range = SplitText(fish.data().szmultiple(), '|');
  // "10|20" draws from 10 to 20 inclusive, and a single "5" is both ends and gives 5. Text that is
  // no number counts as 1, and the result is at least 1, since OnHit divides by it.
  return std::max(1,
                  chance_.Range(ParseInt(range.front()).value_or(1), ParseInt(range.back()).value_or(1) + 1));
}

void SeaTable::OnHit(SeaBullet& bullet, SeaFish& fish) {
  const auto gunner = std::ranges::find_if(
      seats_, [&](const auto& seated) { return seated && seated->account->id == bullet.shot().ownerID; });
  // With luck 1, a fish of multiple 20 is caught by 0.96 / 20 = 4.8 % of hits and pays 20 stakes,
  // so a shot wins back 0.96 of its price on average. With a buff the chance falls to 0.96 %.
  const float toughness = static_cast<float>(DrawMultiple(fish)) * (fish.HasBuff() ? kBuffFishToughness : 1);
  // The owner may have left while the bullet flew; such a hit catches nothing.
  if (gunner == seats_.end() || !chance_.Chance(rules_.luck * kReturn / toughness)) return;

  Gunner& catcher = **gunner;
  // The price is that of the weapon that fired, doubled while the catcher's timed buff runs.
  const int64_t stake = PriceOf(bullet.shot().weaponID) * (now_ < catcher.doubledUntil ? 2 : 1);
  // The buff fish is caught as any other, and the catch of its buff follows.
  if (rules_.heldBuffs) {
    // Found before the buff fish is caught, because the search needs its position and kind while
    // it still swims.
    const std::vector<SeaFish*> victims = IsBuffFish(fish) ? HeldVictimsOf(fish) : std::vector<SeaFish*>{};
    Catch(catcher, stake, 0, {&fish});
    if (IsBuffFish(fish)) Catch(catcher, stake, fish.getTag(), victims);
    return;
  }
  const bool timed = fish.getTag() == FishTag::kTimedBuff;
  std::vector<SeaFish*> haul = VictimsOf(fish);
  // The fish that was hit goes first, as the special type below is set on the first entry.
  haul.insert(haul.begin(), &fish);
  pb::CatchFish_RemoveFishRes push;
  push.set_iplayerid(catcher.account->id);
  // A timed buff is not sent as a tag: it takes no other fish, and is told by the special type
  // instead.
  push.set_tag(fish.HasBuff() && !timed ? fish.getTag() : 0);
  for (const SeaFish* caught : haul) {
    pb::CatchFish_CatchInfo& info = *push.add_listcatch();
    info.set_fishgid(caught->gid());
    // Every fish draws its multiple anew, the one hit as well, so the payment can differ from the
    // draw that decided the catch.
    info.set_getchip(stake * DrawMultiple(*caught));
    wallet_.Give(*catcher.account, info.getchip());
    sea_.CatchedFish(caught->gid(), push.tag());
  }
  const auto buff = std::ranges::find(rules_.buffs, FishTag::kTimedBuff, &rows::BuffRow::itype);
  if (timed && buff != rules_.buffs.end()) {
    push.mutable_listcatch(0)->set_specialtype(FishTag::kTimedBuff);
    catcher.doubledUntil = now_ + (*buff)->ffxtiem();
  }
  Send(MsgID::MSGID_CATCHFISH_DELETE_FISH_RES, push);
}

// The whirlpool takes small fish, lightning the buff fish's own kind, and the bomb what is near.
std::vector<SeaFish*> SeaTable::VictimsOf(const SeaFish& buffFish) const {
  std::vector<SeaFish*> victims = sea_.Where([&](const SeaFish& fish) {
    // Buff fish are never taken along, so one catch cannot set off another, and neither are kinds
    // above kBig.
    if (!IsInReach(fish) || fish.HasBuff() || fish.kind() > FishKind::kBig) return false;
    switch (buffFish.getTag()) {
      case FishTag::kWhirlpool: return fish.kind() == FishKind::kSmall;
      case FishTag::kLightning: return fish.data().iid() == buffFish.data().iid();
      case FishTag::kBomb: return glm::distance(fish.position(), buffFish.position()) < kBombReach;
      default: return false;
    }
  });
  victims.resize(std::min(victims.size(), kMostVictims));
  return victims;
}

// Tells the buffs whose catch follows separately; how far the tags go is up to the game's rules.
bool SeaTable::IsBuffFish(const SeaFish& fish) const {
  return fish.getTag() >= FishTag::kWhirlpool && fish.getTag() <= rules_.buffTags;
}

// Pays and removes each fish in the haul and sends them as one catch. A buff's catch is sent even
// when it took nothing.
void SeaTable::Catch(Gunner& catcher, int64_t stake, int tag, const std::vector<SeaFish*>& haul) {
  pb::CatchFish_RemoveFishRes push;
  push.set_iplayerid(catcher.account->id);
  push.set_tag(tag);
  for (const SeaFish* caught : haul) {
    pb::CatchFish_CatchInfo& info = *push.add_listcatch();
    info.set_fishgid(caught->gid());
    // A stake of 500 and a drawn multiple of 20 pay 10000.
    info.set_getchip(stake * DrawMultiple(*caught));
    if (rules_.occasionalSpecialType != 0 && chance_.Chance(kOccasionalSpecialChance))
      info.set_specialtype(rules_.occasionalSpecialType);
    wallet_.Give(*catcher.account, info.getchip());
    sea_.CatchedFish(caught->gid(), 0);
  }
  Send(MsgID::MSGID_CATCHFISH_DELETE_FISH_RES, push);
}

void SeaTable::PushCatch(int tag, const std::vector<int64_t>& gids, int64_t chipsEach, int specialType,
                         std::optional<int> catcher) {
  // Without a catcher the player is paid. An id that nobody seated has ends the call with nothing
  // paid or sent.
  Account* account = &player_;
  if (catcher) {
    const auto seated = std::ranges::find_if(seats_, [&](const std::optional<Gunner>& gunner) {
      return gunner && gunner->account && gunner->account->id == *catcher;
    });
    if (seated == seats_.end()) return;
    account = (*seated)->account;
  }
  pb::CatchFish_RemoveFishRes push;
  push.set_iplayerid(account->id);
  push.set_tag(tag);
  for (const int64_t gid : gids) {
    pb::CatchFish_CatchInfo& info = *push.add_listcatch();
    info.set_fishgid(gid);
    // Each gid given is paid the same, without looking for the fish in the sea; an amount below 0
    // counts as 0.
    info.set_getchip(std::max<int64_t>(0, chipsEach));
    wallet_.Give(*account, info.getchip());
    sea_.CatchedFish(gid, 0);
  }
  if (specialType != 0 && push.listcatch_size() > 0) push.mutable_listcatch(0)->set_specialtype(specialType);
  Send(MsgID::MSGID_CATCHFISH_DELETE_FISH_RES, push);
}

// By the buff's id: what its catch takes.
std::vector<SeaFish*> SeaTable::HeldVictimsOf(const SeaFish& buffFish) const {
  const int tag = buffFish.getTag();
  std::vector<SeaFish*> victims = sea_.Where([&](const SeaFish& fish) {
    // Leaves out the buff fish itself, which has a catch of its own, as well as other buff fish
    // and the kinds above kBig.
    if (&fish == &buffFish || !IsInReach(fish) || IsBuffFish(fish) || fish.kind() > FishKind::kBig)
      return false;
    const float distance = glm::distance(fish.position(), buffFish.position());
    switch (tag) {
      case 1:
      case 4:
      case 8:
      case 9: return fish.kind() == FishKind::kSmall;
      case 2:
      case 6: return distance < kBombReach;
      // Its own kind anywhere on the screen, and any other fish nearer than 380 / 2 = 190.
      case 3: return fish.data().iid() == buffFish.data().iid() || distance < kBombReach / 2;
      case 5: return true;
      // Measured from the middle of the sea, not from the fish: 380 * 1.4 = 532.
      case 7: return glm::distance(fish.position(), kSeaCentre) < kBombReach * 1.4f;
      default: return false;
    }
  });
  // Can only shorten the list, as the smaller of the two sizes is taken.
  victims.resize(std::min(victims.size(), kMostVictims));
  return victims;
}

// The special weapons

void SeaTable::Lend(Special special, bool house, int64_t attackChips, std::optional<double> stormSeconds) {
  // The player's seat is always filled, while a house player without a lent gun may not be found,
  // and then nothing is lent.
  Gunner* gunner = house ? HouseGunner() : &seats_[playerSeat_].value();
  if (!gunner || !rules_.specialWeapons) return;
  if (special == Special::Attack) return FishAttack(*gunner, attackChips);
  if (special == Special::FireStorm) {
    // A storm lent during another starts its time afresh.
    gunner->stormUntil = now_ + stormSeconds.value_or(kFireStormSeconds);
  } else {
    gunner->lent = special;
    // Only house players go by this time; the player keeps the gun until they fire it.
    gunner->useLentAt = now_ + kHouseUseSeconds;
  }
  TellLent(*gunner, special);
}

SeaTable::Gunner* SeaTable::HouseGunner() {
  // Takes the first by seat, passing over those who still hold a gun, so that an unused one is not
  // replaced.
  for (auto& gunner : seats_) {
    if (gunner && gunner->account->house && !gunner->lent) return &*gunner;
  }
  return nullptr;
}

void SeaTable::FireDrill(const pb::CatchFish_PlayerSuperFireReq& request) {
  Gunner& gunner = *seats_[playerSeat_];
  // With no gun lent the comparison fails too, so a request sent twice fires once. An angle that
  // is not plausible is dropped and leaves the gun with the player.
  if (gunner.lent != Special::Drill || !IsPlausible(request.angle())) return;
  ShootDrill(gunner, request.angle(), request.weaponid());
}

void SeaTable::FireEel(const pb::CatchFish_PlayerElectromFireReq& request) {
  Gunner& gunner = *seats_[playerSeat_];
  if (gunner.lent != Special::Eel || !IsPlausible(request.angle())) return;
  ShootEel(gunner, request.angle(), request.weaponid());
}

template <class Reply>
Reply SeaTable::LentShot(const Gunner& gunner, float angle) {
  Reply reply;
  reply.set_ret(kResultSuccess);
  // Counts on from the ordinary shots, so no two bullets at the table share a gid.
  reply.set_bulletgid(++lastBullet_);
  reply.set_angle(angle);
  reply.set_playerid(gunner.account->id);
  reply.set_spawnticks(0);
  return reply;
}

template <class Reply>
void SeaTable::SendLentShot(const Gunner& gunner, MsgID id, Reply message) {
  // Reading the mark also clears it, so just one answer is lost or spoilt. A house player's shot
  // neither obeys nor uses up the player's mark.
  const LentAnswer how =
      gunner.account == &player_ ? std::exchange(nextLentAnswer_, LentAnswer::Told) : LentAnswer::Told;
  // Only the answer is lost: the drill still bursts, and the discharge still takes its fish.
  if (how == LentAnswer::Lost) return;
  if (how == LentAnswer::Spoilt) message.set_angle(std::numeric_limits<float>::quiet_NaN());
  Send(id, message);
}

// The drill flies as the clients show it, and bursts where it is then.
void SeaTable::ShootDrill(Gunner& gunner, float angle, int weapon) {
  // The gun is given up before anything else, so that it fires once.
  gunner.lent.reset();
  SendLentShot(gunner, MsgID::MSGID_CATCHFISH_SUPER_FIRE_RES,
               LentShot<pb::CatchFish_PlayerSuperFireRes>(gunner, angle));
  CFActionBulletMove flight(rules_.seatPoints[static_cast<size_t>(gunner.seat)], angle, kDrillSpeed);
  flight.Start();
  // Runs the whole flight ahead in steps of 0.02 seconds to learn where it ends. The burst then
  // waits kDrillSeconds, and which fish it takes is decided only when it comes.
  for (float flown = 0; flown < kDrillSeconds; flown += 0.02f) flight.Step(0.02f);
  // The stake is fixed at the shot. The weapon comes from a request, so it is clamped to 0 to 9
  // before its price is looked up.
  bursts_.push_back({now_ + kDrillSeconds, gunner.seat, flight.position, PriceOf(std::clamp(weapon, 0, 9))});
}

// The discharge runs from the gun along its heading and takes what lies near that line.
void SeaTable::ShootEel(Gunner& gunner, float angle, int weapon) {
  gunner.lent.reset();
  SendLentShot(gunner, MsgID::MSGID_CATCHFISH_ELECSTORM_FIRE_RES,
               LentShot<pb::CatchFish_PlayerElectromFireRes>(gunner, angle));
  const Vec2 from = rules_.seatPoints[static_cast<size_t>(gunner.seat)];
  const Vec2 along{std::cos(angle), std::sin(angle)};
  std::vector<SeaFish*> haul = sea_.Where([&](const SeaFish& fish) {
    // The heading has length 1, so the dot product is how far ahead a fish lies and the cross
    // product how far beside the line. From (0, 0) at angle 0, a fish at (500, 60) is 500 ahead
    // and 60 beside, within 90, and is taken; one at (-500, 60) lies behind the gun and is not.
    const Vec2 offset = fish.position() - from;
    const float ahead = glm::dot(offset, along);
    return IsInReach(fish) && fish.kind() <= FishKind::kBig && ahead > 0 &&
           std::abs(offset.x * along.y - offset.y * along.x) < kDischargeReach;
  });
  haul.resize(std::min(haul.size(), kMostVictims));
  if (!haul.empty()) Catch(gunner, PriceOf(std::clamp(weapon, 0, 9)), 0, haul);
}

// Each fish that strikes pays at its place. Fish strike once at a time: none strikes again until their
// strike is over, so that a client tells a copy of the push, which says only whom it pays and how much,
// from a second strike.
void SeaTable::FishAttack(Gunner& gunner, int64_t chips) {
  // A strike asked for too soon is dropped whole, with neither payment nor push.
  if (lastStrike_ && now_ - *lastStrike_ < kStrikeSeconds) return;
  lastStrike_ = now_;
  const auto attackers = sea_.Where(
      [this](const SeaFish& fish) { return fish.IsMoving() && fish.data().iid() == rules_.attacker; });
  // The wallet gets the sum, while the push names the amount for one fish: with 500 chips and
  // three attackers 1500 are paid and 500 are sent. With no attacker swimming the push goes out
  // and nothing is paid.
  if (chips > 0 && !attackers.empty()) wallet_.Give(*gunner.account, chips * std::ssize(attackers));
  pb::SASeaKingFishAttack push;
  push.set_playerid(gunner.account->id);
  push.set_buffchips(chips);
  Send(MsgID::MSGID_CATCHFISH_ATTACKFISH_ATTACK_RES, push);
}

float SeaTable::AimOfHouse(const Gunner& gunner) const {
  const Vec2 gun = rules_.seatPoints[static_cast<size_t>(gunner.seat)];
  const std::vector<SeaFish*> inReach = sea_.Where(IsInReach);
  // Aims at the first fish on the screen, or at the middle of the sea when there is none.
  const Vec2 target = inReach.empty() ? kSeaCentre : inReach.front()->position();
  return std::atan2(target.y - gun.y, target.x - gun.x);
}

void SeaTable::UseLent(Gunner& gunner) {
  const float angle = AimOfHouse(gunner);
  gunner.lent == Special::Drill ? ShootDrill(gunner, angle, gunner.weapon)
                                : ShootEel(gunner, angle, gunner.weapon);
}

void SeaTable::StepSpecials() {
  while (!bursts_.empty() && bursts_.front().due <= now_) {
    const Burst burst = bursts_.front();
    bursts_.pop_front();
    auto& gunner = seats_[static_cast<size_t>(burst.seat)];
    // The shooter's seat may have emptied since the shot, and then the burst is dropped.
    if (!gunner) continue;
    pb::CatchFish_SuperBombRes push;
    push.set_iplayerid(gunner->account->id);
    // The burst is told before its catch, so clients hear of the two in that order.
    Send(MsgID::MSGID_CATCHFISH_SUPER_BOMB_RES, push);
    std::vector<SeaFish*> haul = sea_.Where([&](const SeaFish& fish) {
      return IsInReach(fish) && fish.kind() <= FishKind::kBig &&
             glm::distance(fish.position(), burst.point) < kDrillReach;
    });
    haul.resize(std::min(haul.size(), kMostVictims));
    if (!haul.empty()) Catch(*gunner, burst.stake, 0, haul);
  }
  for (auto& gunner : seats_) {
    if (!gunner) continue;
    // 0 means that no storm is running. Setting it back here makes sure that the end is told once,
    // with 1 where TellLent sends 0 for the start.
    if (gunner->stormUntil > 0 && now_ >= gunner->stormUntil) {
      gunner->stormUntil = 0;
      pb::SASeaKingFireStorm push;
      push.set_iret(1);
      push.set_playerid(gunner->account->id);
      Send(MsgID::MSGID_CATCHFISH_FIRE_STROM_RES, push);
    }
    if (gunner->account->house && gunner->lent && now_ >= gunner->useLentAt) UseLent(*gunner);
  }
  // Now and then the sea lends someone a weapon by itself.
  if (!rules_.specialWeapons || rules_.calm || phase_ != Phase::Calm || now_ < nextSpecial_) return;
  // Chosen before lending, so the pause of 50 to 90 seconds also follows when no house player was
  // free to take the weapon.
  nextSpecial_ = now_ + chance_.Range(kSpecialSeconds[0], kSpecialSeconds[1]);
  const auto special = static_cast<Special>(chance_.Range(0, 3));
  const bool house = chance_.Chance(0.5f);
  Lend(special, house);
}

// House players

pb::CatchFish_PlayerData SeaTable::Record(const Gunner& gunner) {
  pb::CatchFish_PlayerData data;
  data.set_iplayerid(gunner.account->id);
  data.set_szuserhead(gunner.account->head);
  data.set_iseat(gunner.seat);
  data.set_sznickname(gunner.account->name);
  data.set_ilevel(gunner.account->level);
  data.set_ivip(gunner.account->vip);
  data.mutable_stchips()->set_ilongvalue(gunner.account->chips());
  return data;
}

void SeaTable::SeatHousePlayer(int seat) {
  std::vector<Account*> free = wallet_.house_players();
  // Accounts that already sit here are left out, so nobody has two seats. At least one must remain
  // for the pick.
  for (const auto& gunner : seats_) std::erase(free, gunner ? gunner->account : nullptr);
  Account& account = *chance_.Pick(free);
  // Below the reserve the account is given the whole of it, not just the difference: with a
  // reserve of 50000, one holding 20000 ends up with 70000.
  const int64_t reserve = kHouseShotsInReserve * PriceOf(static_cast<int>(rules_.weapons.size()) - 1);
  if (account.chips() < reserve) wallet_.Give(account, reserve);
  seats_[static_cast<size_t>(seat)] = {
      .account = &account, .seat = seat, .nextShot = now_ + chance_.Range(0.5f, 2.0f)};
}

// One house player leaves, or takes an empty seat.
void SeaTable::ChangeCompany() {
  nextCompany_ = now_ + kCompanySeconds;
  // The offset runs from 1 to one less than the number of seats, so it never lands on the player's
  // own. With four seats and the player at 2, it gives 3, 0 or 1.
  const size_t seat =
      (playerSeat_ + static_cast<size_t>(chance_.Range64(1, std::ssize(seats_)))) % seats_.size();
  const bool leaves = seats_[seat].has_value();
  // Nobody leaves when only two are seated, so the player keeps company.
  if (leaves && std::ranges::count_if(seats_, &std::optional<Gunner>::has_value) <= 2) return;
  if (!leaves) SeatHousePlayer(static_cast<int>(seat));
  pb::CatchFish_UpdatePlayer push;
  push.set_iresultid(kResultSuccess);
  push.set_iaddplayer(leaves ? 0 : 1);
  *push.mutable_stplayer() = Record(*seats_[seat]);
  // The seat is emptied only after the push has copied the record of the one who leaves.
  if (leaves) seats_[seat].reset();
  Send(MsgID::MSGID_CATCHFISH_UPDATE_PLAYER_RES, push);
}

void SeaTable::PlanBurst(Gunner& gunner) {
  const std::vector<SeaFish*> inReach = sea_.Where(IsInReach);
  // Set before looking for fish, so that an empty sea is not searched again at every step.
  gunner.nextShot = now_ + chance_.Range(0.4f, 2.2f);
  if (inReach.empty()) return;
  const SeaFish* boss = sea_.GetBoss();
  // A boss on the screen draws three bursts in ten to itself; the others pick any fish in reach,
  // which may be the boss as well.
  const SeaFish& target = boss && IsInReach(*boss) && chance_.Chance(0.3f) ? *boss : *chance_.Pick(inReach);
  gunner.target = target.gid();
  gunner.locked = target.kind() >= FishKind::kSpecial;
  // A burst is planned with 4 to 11 shots.
  gunner.shotsLeft = chance_.Range(4, 12);
  if (chance_.Chance(0.3f)) {
    // Only to a cannon that the room prices, as a player steps: the fire storm's cannon would shoot for
    // nothing and its catches would pay nothing.
    const int drawn = chance_.Range(0, static_cast<int>(rules_.weapons.size()));
    if (PriceOf(drawn) > 0) gunner.weapon = drawn;
  }
  if (gunner.locked) Lock(*gunner.account, gunner.target);
}

void SeaTable::PlayHouse(Gunner& gunner) {
  // Waits for its next shot and holds fire while it has six bullets in flight.
  if (now_ < gunner.nextShot || volley_.CountOf(gunner.account->id) >= kMostHouseBullets) return;
  const SeaFish* target = sea_.GetFish(gunner.target);
  // A burst ends when its shots are used up or its fish is gone or off the screen. The next one is
  // planned now, but its first shot waits for the pause that PlanBurst sets.
  if (gunner.shotsLeft-- <= 0 || !target || !IsInReach(*target)) {
    // The lock is cleared as it is read, so clients are told of its end once, and only if the
    // burst was locked.
    if (std::exchange(gunner.locked, false)) Lock(*gunner.account, kNoFish);
    return PlanBurst(gunner);
  }
  const rows::WeaponRow& weapon = *RowAt(rules_.weapons, gunner.weapon);
  const Vec2 gun = rules_.seatPoints[static_cast<size_t>(gunner.seat)];
  // Aims where the fish will be once a bullet has covered the distance to its present place, so
  // that a swimming fish is not shot at behind its tail.
  const Vec2 aim =
      target->getAction()->FishMoveTo(TravelTime(gun, target->position(), weapon.fbulletspeed())) - gun;
  pb::CatchFish_PlayerFireReq shot;
  shot.set_weaponid(gunner.weapon);
  shot.set_angle(std::atan2(aim.y, aim.x));
  shot.set_lockfishid(gunner.locked ? gunner.target : kNoFish);
  // Where the game reports auto-fire, a house player's locked bursts come by themselves.
  if (rules_.reportsAutoFire) shot.set_autofire(gunner.locked ? 1 : -1);
  // The bullet starts at the muzzle, 70 from the gun's own point along the angle.
  shot.set_bulletpointx(gun.x + kBarrelLength * std::cos(shot.angle()));
  shot.set_bulletpointy(gun.y + kBarrelLength * std::sin(shot.angle()));
  Fire(gunner, shot);
  // Always a little slower than the weapon allows, by 1.1 to 1.6 times its interval, so house
  // players do not shoot in step.
  gunner.nextShot = now_ + weapon.ffireinterval() * chance_.Range(1.1f, 1.6f);
}

}  // namespace hall::sandbox
