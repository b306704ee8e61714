/*
 * Seats every player who joins at a sea table of their own, passes their shots, locks and lent
 * guns on to it, and moves all tables forward on one shared timer. A game's description becomes
 * one set of rules that the tables are built with, and its servers all use the same handlers and
 * the same map of stays, keyed by account id. A join makes or finds the stay, the timer keeps it
 * while the player is connected or only briefly away, and a quit ends it at once. The controls act
 * on the stays that exist when they are called, so a journey has to join before it spawns fish or
 * starts events.
 */
#include "sandbox/games/fishing/common/sea_server.h"

#include "engine/base/text.h"
#include "engine/base/value.h"
#include "games/fishing/common/seat/seat_tables.h"
#include "protocol/result_code.h"
#include "resources/tables/fishing_rows.pb.h"
#include "resources/tables/room_rows.pb.h"

namespace hall::sandbox {
namespace {

constexpr int kCannotJoin = 10013;
constexpr int kSkillGranted = 1, kSkillSwitchedOff = 0;
constexpr int kAutoFireSkill = 1;
constexpr float kStepSeconds = 1.0f / 40;
// How long a table waits for a player without a connection.
constexpr double kPatienceSeconds = 30;

}  // namespace

SeaServer::SeaServer(Sandbox& sandbox, const Game& game)
    : Feature(sandbox, game.mode),
      mode_(game.mode),
      otherMode_(game.otherMode),
      roomMode_(game.roomMode),
      rules_{.fishes = tables().Rows<rows::FishRow>(game.tablePrefix + "FishTable"),
             .weapons = tables().Rows<rows::WeaponRow>(game.tablePrefix + "WeaponTable"),
             .buffs = tables().Rows<rows::BuffRow>(game.tablePrefix + "BuffTable"),
             .seatPoints = game.seatPoints,
             .stageBosses = game.stageBosses,
             .heldBuffs = game.heldBuffs,
             .buffTags = game.buffTags,
             .specialWeapons = game.specialWeapons,
             .attacker = game.attacker,
             .reportsAutoFire = game.reportsAutoFire,
             .houseSeats = game.houseSeats,
             .occasionalSpecialType = game.occasionalSpecialType} {
  const std::string name = LowerCase(mode_);
  if (game.listed) {
    Open();
    Control(name, &SeaServer::SetRules);
  } else {
    // An unlisted game opens here, at the first call. Further calls change the rules and give the
    // same port, since Open makes its servers once.
    Control(name, [this](const Value& given) {
      SetRules(given);
      return Value(Value::Map{{"port", Open().port()}});
    });
  }
  Control(name + "_spawn", &SeaServer::SpawnOne);
  Control(name + "_event", &SeaServer::StartEvent);
  Control(name + "_catch", &SeaServer::PushCatch);
  // Describes the table with the lowest account id, or gives an empty value when nobody is seated.
  Control(name + "_sea", [this](const Value&) {
    return stays_.empty() ? Value() : stays_.begin()->second.table->Describe();
  });
}

SeaServer::Game SeaServer::HeldBuffGame(std::string mode, int buffTags) {
  return {.mode = mode,
          .tablePrefix = mode,
          .seatPoints = kSeatBulletPositions,
          .heldBuffs = true,
          .buffTags = buffTags};
}

// Makes the servers once and returns the first of them, that of the game's own mode, whose port
// the control reports. The second mode, if there is one, gets the same handlers; OnJoin tells the
// two apart by the client's server.
Server& SeaServer::Open() {
  if (server_) return *server_;
  for (const std::string& mode : {mode_, otherMode_}) {
    if (mode.empty()) continue;
    Server& server = Feature::game(mode);
    Handle(server, MsgID::MSGID_CATCHFISH_JOIN_ROOM_REQ, &SeaServer::OnJoin);
    Handle(server, MsgID::MSGID_CATCHFISH_QUIT_ROOM_REQ, &SeaServer::OnQuit);
    Handle(server, MsgID::MSGID_CATCHFISH_PLAYER_FIRE_REQ, &SeaServer::OnFire);
    Handle(server, MsgID::MSGID_CATCHFISH_LOCK_FISH_REQ, &SeaServer::OnLock);
    Handle(server, MsgID::MSGID_CATCHFISH_USE_SKILL_REQ, &SeaServer::OnSkill);
    if (rules_.specialWeapons) {
      Handle(server, MsgID::MSGID_CATCHFISH_SUPER_FIRE_REQ, &SeaServer::OnSuperFire);
      Handle(server, MsgID::MSGID_CATCHFISH_ELECSTORM_FIRE_REQ, &SeaServer::OnElecStormFire);
    }
    if (!server_) server_ = &server;
  }
  return *server_;
}

void SeaServer::OnJoin(Client& client, const pb::CatchFish_JoinRoomReq& request) {
  Account* account = sandbox().Authenticate(client, request.iplayerid(), request.sztoken());
  const auto rooms = tables().Rows<rows::RoomModeInfo>();
  const auto room = std::ranges::find(rooms, request.iroomtypeid(), &rows::RoomModeInfo::keyid);
  // The account and the room are tested before the room's mode is read. Unless the game borrows
  // another's rooms, the room must belong to the mode of the very server that the client has
  // joined through.
  if (!account || room == rooms.end() ||
      (*room)->szmodeid() != (roomMode_.empty() ? client.server().name() : roomMode_)) {
    pb::CatchFish_JoinRoomRes refusal;
    refusal.set_iresultid(kCannotJoin);
    return client.Send(MsgID::MSGID_CATCHFISH_JOIN_ROOM_RES, refusal);
  }
  Stay& stay = stays_[account->id];
  // Coming back to the same room finds the table as it has gone on meanwhile. Another room gets a
  // new table, and the old one ends with its fish and its shots.
  if (!stay.table || stay.table->roomId() != request.iroomtypeid()) {
    Server& server = client.server();
    // The stay starts as seen now; with the field's default of 0 the next step could take the
    // player for long gone.
    stay = {std::make_unique<SeaTable>(rules_, **room, *account, server, wallet(), chance()), &server, now()};
  }
  stay.table->Welcome(sandbox().UnixMilliseconds());
  // One timer serves all the stays, so it is started only when none is running.
  if (!stepper_) stepper_ = Every(kStepSeconds, &SeaServer::Step);
}

void SeaServer::OnQuit(Client& client) {
  // Leaving on purpose does not wait out the patience. The timer stops by itself at its next step
  // if this was the last stay.
  stays_.erase(client.account().id);
  pb::CatchFish_QuitRoomRes reply;
  reply.set_iresultid(kResultSuccess);
  reply.set_iplayerid(client.account().id);
  client.Send(MsgID::MSGID_CATCHFISH_QUIT_ROOM_RES, reply);
}

// Null before a join and after the stay has ended. The handlers below then drop the request
// without an answer.
SeaTable* SeaServer::TableOf(Client& client) {
  const auto stay = stays_.find(client.account().id);
  return stay == stays_.end() ? nullptr : stay->second.table.get();
}

void SeaServer::OnFire(Client& client, const pb::CatchFish_PlayerFireReq& request) {
  if (SeaTable* table = TableOf(client)) table->Fire(request);
}

void SeaServer::OnLock(Client& client, const pb::CatchFish_PlayerLockFishReq& request) {
  if (SeaTable* table = TableOf(client)) table->Lock(request.fishgid());
}

void SeaServer::OnSuperFire(Client& client, const pb::CatchFish_PlayerSuperFireReq& request) {
  if (SeaTable* table = TableOf(client)) table->FireDrill(request);
}

void SeaServer::OnElecStormFire(Client& client, const pb::CatchFish_PlayerElectromFireReq& request) {
  if (SeaTable* table = TableOf(client)) table->FireEel(request);
}

void SeaServer::OnSkill(Client& client, const pb::CatchFish_PlayerUseSkillReq& request) {
  pb::CatchFish_PlayerUseSkillRes reply;
  reply.set_playerid(client.account().id);
  reply.set_skillid(request.skillid());
  reply.set_ret(kSkillGranted);
  // Where auto-fire is reported, each request switches it, and the reply says whether it is on now.
  if (rules_.reportsAutoFire && request.skillid() == kAutoFireSkill) {
    // A new entry starts as off, so the first request answers 1, the second 0 and the third 1
    // again.
    bool& on = autoFiring_[client.account().id];
    on = !on;
    reply.set_ret(on ? kSkillGranted : kSkillSwitchedOff);
  }
  client.Send(MsgID::MSGID_CATCHFISH_USE_SKILL_RES, reply);
}

void SeaServer::Step() {
  for (auto& [id, stay] : stays_) {
    // While the player is away only lastSeen stands still: the table steps on, and they come back
    // to a sea that has moved.
    if (stay.server->ClientOf(*wallet().Find(id))) stay.lastSeen = now();
    stay.table->Step(kStepSeconds);
  }
  // Done after the loop, because erasing a stay inside it would break the iteration.
  std::erase_if(stays_,
                [this](const auto& entry) { return now() - entry.second.lastSeen > kPatienceSeconds; });
  // The id goes back to 0 as the timer is cancelled, which is how OnJoin knows that it must start
  // a new one.
  if (stays_.empty()) Cancel(std::exchange(stepper_, 0));
}

void SeaServer::SetRules(const Value& given) {
  // A key that is not given keeps its present value, so a journey can change one rule at a time.
  rules_.calm = given["calm"].As<std::optional<bool>>().value_or(rules_.calm);
  rules_.luck = given["luck"].As<std::optional<float>>().value_or(rules_.luck);
  rules_.playerSeat = given["seat"].As<std::optional<int>>().value_or(rules_.playerSeat);
  using enum SeaTable::LentAnswer;
  const bool lose = given["lose_lent_shot"].As<std::optional<bool>>().value_or(false);
  const bool spoil = given["spoil_lent_shot"].As<std::optional<bool>>().value_or(false);
  if (lose || spoil) {
    // Marks the next lent shot at each table that exists now. When both are asked for, losing the
    // answer goes before spoiling it.
    for (auto& [id, stay] : stays_) stay.table->SpoilNextLentAnswer(lose ? Lost : Spoilt);
  }
}

int64_t SeaServer::SpawnOne(const Value& given) {
  // An id outside the fish table throws instead of spawning anything.
  const rows::FishRow& fish = *rules_.fishes.at(given["id"].As<size_t>());
  // A curve's controls come between its ends.
  std::vector<Vec2> path{given["from"].As<Vec2>()};
  if (given["via"].kind() == Value::Kind::List) {
    for (const Value& point : given["via"].AsList()) path.push_back(point.As<Vec2>());
  }
  path.push_back(given["to"].As<Vec2>());
  int64_t gid = kNoFish;
  for (auto& [id, stay] : stays_) {
    // Each table makes a record of its own, so the gid returned is that of the last table, and
    // kNoFish when there is none.
    auto record = stay.table->waves().Record(fish, path, given["speed"].As<float>());
    record.set_tag(given["tag"].As<std::optional<int>>().value_or(0));
    stay.table->Spawn({record});
    gid = record.ifishgid();
  }
  return gid;
}

void SeaServer::PushCatch(const Value& given) {
  // Missing keys give an empty catch: no fish, tag 0, no chips and no special type.
  std::vector<int64_t> gids;
  if (given["gids"].kind() == Value::Kind::List) {
    for (const Value& gid : given["gids"].AsList()) gids.push_back(gid.As<int64_t>());
  }
  const int tag = given["tag"].As<std::optional<int>>().value_or(0);
  const int64_t chips = given["chips"].As<std::optional<int64_t>>().value_or(0);
  const int specialType = given["specialType"].As<std::optional<int>>().value_or(0);
  const std::optional<int> player = given["player"].As<std::optional<int>>();
  for (auto& [id, stay] : stays_) stay.table->PushCatch(tag, gids, chips, specialType, player);
}

void SeaServer::StartEvent(const Value& given) {
  using enum SeaTable::Special;
  static const std::map<std::string, SeaTable::Special, std::less<>> kSpecials = {
      {"drill", Drill}, {"eel", Eel}, {"firestorm", FireStorm}, {"attack", Attack}};
  const std::string name = given["name"].AsText();
  const bool house = given["house"].As<std::optional<bool>>().value_or(false);
  const int64_t chips = given["chips"].As<std::optional<int64_t>>().value_or(0);
  const auto seconds = given["seconds"].As<std::optional<double>>();
  for (auto& [id, stay] : stays_) {
    // The special weapons are looked up first; of the other names "boss" brings a boss, and
    // whatever else is given brings a tide. The chips matter to the attack alone and the seconds
    // to the fire storm alone.
    if (const auto special = kSpecials.find(name); special != kSpecials.end()) {
      stay.table->Lend(special->second, house, chips, seconds);
    } else {
      name == "boss" ? stay.table->AnnounceBoss() : stay.table->AnnounceTide();
    }
  }
}

}  // namespace hall::sandbox
