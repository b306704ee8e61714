/*
 * Answers the gem game's messages: a player joins a room, asks for its data, plays rounds, may
 * play a bonus drop, and exits. A start takes the stake, has a static method work the whole chain
 * of matches out at once, pays the win and sends the gems and matches in one reply. Progress lives
 * per account id and outlasts a single visit; the jackpot is shared by the players of all rooms.
 * Gems, jars and refusals laid by the control are used up one by one. While a player's jar prizes
 * are set, starts are refused until the drop is played or given up.
 */
#include "sandbox/games/arcade/lhdb/lhdb_room.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <utility>

#include "engine/base/value.h"
#include "games/arcade/lhdb/lhdb_rules.h"
#include "protocol/result_code.h"
#include "sandbox/wallet.h"

namespace hall::sandbox {
namespace {

constexpr char kMode[] = "Lhdb";
constexpr int kCannotJoin = 10013, kNotNow = 10024, kTooPoor = 10018;
// Rows of gems that wait above the board while a round is worked out; the reply keeps those it used.
constexpr int kSupplyRows = 24;
// Bounds the chain of matches and refills, so that a round ends even when laid gems keep on
// matching. A board cut off here may still show a match that was not paid.
constexpr int kMostSteps = 40;
// One gem in this many is a drill gem.
constexpr int kDrillOdds = 25;
// What a match of four pays, by kind, in hundredths of the stake; each gem more adds as much again.
constexpr std::array<int64_t, lhdb::kGemKinds> kPays = {20, 30, 40, 60, 100};
// Of the prize of a bonus drop, in stakes on top of the points: the outer jars are the rarest.
constexpr std::array<int64_t, lhdb::kJars> kJarStakes = {40, 8, 3, 8, 40};
// A jar is drawn as often as paths lead into it.
constexpr std::array<int, lhdb::kJars> kJarWeights = {1, 4, 6, 4, 1};
constexpr int64_t kOpeningJackpot = 1'386'450 * 100 * kChip;
// Of each stake, a share goes into the jackpot (which shows a hundredth of itself).
constexpr int64_t kJackpotShare = 5;

// The list is built once and never changed, as players keep a pointer to their room in it.
const std::vector<LhdbRoom::Room>& Rooms() {
  static const std::vector<LhdbRoom::Room> rooms = {
      {37001, {1, 2, 3, 4, 5}, {1000, 2000, 5000, 10000, 20000}},
      {37002, {1, 2, 3, 4, 5}, {10000, 20000, 50000, 100000, 200000}},
      {37003, {1, 2, 3, 4, 5}, {100000, 200000, 500000, 1000000, 2000000}},
  };
  return rooms;
}

// Range leaves out its upper bound, hence the + 1 that lets the last kind be drawn.
int DrawGem(Random& chance) {
  if (chance.Range(0, kDrillOdds) == 0) return lhdb::kDrillGem;
  return chance.Range(1, lhdb::kGemKinds + 1);
}

// The groups of four or more gems of one kind joined side by side on the board, each in the order of its
// keys, the groups by their lowest key.
std::vector<std::vector<int>> Groups(const std::map<int, int>& kinds, int side) {
  std::vector<std::vector<int>> groups;
  std::set<int> seen;
  for (const auto& [start, kind] : kinds) {
    // Keys run row by row from the bottom, so those from side * side on are waiting rows, which
    // never match. Since the map is walked in key order, the first unseen gem of a group is also
    // its lowest, which gives the groups their order.
    if (start >= side * side || kind == lhdb::kDrillGem || seen.contains(start)) continue;
    std::vector<int> group, open = {start};
    seen.insert(start);
    while (!open.empty()) {
      const int key = open.back();
      open.pop_back();
      group.push_back(key);
      const int row = key / side, column = key % side;
      for (const auto [dr, dc] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
        const int r = row + dr, c = column + dc;
        // Row and column are checked apart because neighbouring numbers need not be neighbours on
        // the board: at side 4, key 3 ends the bottom row and key 4 begins the next.
        if (r < 0 || r >= side || c < 0 || c >= side) continue;
        const int next = r * side + c;
        const auto found = kinds.find(next);
        if (found == kinds.end() || found->second != kind || seen.contains(next)) continue;
        // Marked when it is queued, not when it is taken out, or a gem reached from two sides
        // would be counted twice.
        seen.insert(next);
        open.push_back(next);
      }
    }
    if (static_cast<int>(group.size()) < lhdb::kMatchLeast) continue;
    std::ranges::sort(group);
    groups.push_back(std::move(group));
  }
  return groups;
}

}  // namespace

LhdbRoom::Round LhdbRoom::PlayRound(Random& chance, int level, int64_t stake, const std::vector<int>& laid) {
  Round round;
  const int side = lhdb::Side(level);
  const int rows = side + kSupplyRows;
  // Laid gems beyond the board and its waiting rows are dropped. At level 1 the side is 4, which
  // makes 28 rows and 112 gems.
  std::vector<int> gems(laid.begin(), laid.begin() + std::min<ptrdiff_t>(std::ssize(laid), side * rows));
  while (std::ssize(gems) < side * rows) gems.push_back(DrawGem(chance));
  // Laid kinds may be any number; the clamp keeps kind - 1 a valid index into the pays.
  for (int& kind : gems) {
    if (kind != lhdb::kDrillGem) kind = std::clamp(kind, 1, lhdb::kGemKinds);
  }

  // By key, the index of the gem in the list; its id is the index + 1.
  std::map<int, int> board;
  std::set<int> occupied;
  for (int index = 0; index < side * rows; ++index) {
    board[index] = index;
    occupied.insert(index);
  }
  std::vector<int> taken(static_cast<size_t>(side), 0);
  for (int step = 0; step < kMostSteps; ++step) {
    // The kinds are copied by position before anything is removed, so all matches of a step are
    // judged on the same board.
    std::map<int, int> kinds;
    for (const auto& [key, index] : board) kinds[key] = gems[static_cast<size_t>(index)];
    std::vector<std::vector<int>> matches = Groups(kinds, side);
    std::vector<int> kindsOf;
    for (const std::vector<int>& match : matches) kindsOf.push_back(kinds[match.front()]);
    // Columns are also the keys of the bottom row, the one place where a drill gem is collected.
    // Each makes an entry of its own, after the gem groups, and pays nothing.
    for (int column = 0; column < side; ++column) {
      const auto found = kinds.find(column);
      if (found == kinds.end() || found->second != lhdb::kDrillGem) continue;
      matches.push_back({column});
      kindsOf.push_back(lhdb::kDrillGem);
    }
    if (matches.empty()) break;
    for (size_t i = 0; i < matches.size(); ++i) {
      pb::LhdbWinData& entry = *round.reply.add_winresult();
      entry.set_element(kindsOf[i]);
      for (const int key : matches[i]) {
        // The id belongs to the gem, not to its place: it stays the same while the gem falls. No
        // key is in two matches of a step, so the lookup finds a gem that is still there.
        entry.add_continuty(board[key] + 1);
        board.erase(key);
        occupied.erase(key);
      }
      int64_t win = 0;
      if (kindsOf[i] == lhdb::kDrillGem) {
        ++round.drills;
      } else {
        // Four gems count once, five twice. Five gems of kind 3 at level 2 for a stake of 1000 pay
        // 1000 * 40 * 2 * 2 / 100 = 1600; dividing last keeps the rounding to the end.
        const auto extra = static_cast<int64_t>(matches[i].size()) - lhdb::kMatchLeast + 1;
        win = stake * kPays[static_cast<size_t>(kindsOf[i] - 1)] * extra * level / 100;
      }
      entry.set_win(win);
      // Set on the last match of a step only, which marks where the board refills before the next
      // matches.
      entry.set_ireset(i + 1 == matches.size());
      round.win += win;
    }
    // Falls are applied before fills, and the fills batch by batch. The count per column tells how
    // deep the round reached into the waiting rows.
    const lhdb::Refill plan = lhdb::PlanRefill(occupied, side, rows);
    lhdb::Apply(board, plan.falls);
    for (const std::vector<lhdb::Move>& fills : plan.fills) {
      lhdb::Apply(board, fills);
      for (const lhdb::Move& fill : fills) ++taken[static_cast<size_t>(fill.to % side)];
    }
  }

  // The reply holds the board and the waiting rows that the round used.
  const int used = std::ranges::max(taken);
  // The column that took most decides for all. At side 4 with counts 2, 0, 1, 0, two waiting rows
  // are sent: 16 gems in the result and 8 in the other result.
  for (int index = 0; index < side * (side + used); ++index) {
    pb::LhdbResultData& gem =
        index < side * side ? *round.reply.add_result() : *round.reply.add_otherresult();
    gem.set_data(gems[static_cast<size_t>(index)]);
    gem.set_iid(index + 1);
  }
  return round;
}

LhdbRoom::LhdbRoom(Sandbox& sandbox) : Feature(sandbox, "lhdb"), server_(game(kMode)) {
  jackpot_ = kOpeningJackpot;
  Handle(server_, MsgID::MSGID_LHDB_JOIN_ROOM, &LhdbRoom::OnJoin);
  Handle(server_, MsgID::MSGID_LHDB_EXIT_ROOM, &LhdbRoom::OnExit);
  Handle(server_, MsgID::MSGID_LHDBR_GET_ROOM_DATA, &LhdbRoom::OnRoomData);
  Handle(server_, MsgID::MSGID_LHDBR_GAME_START, &LhdbRoom::OnStart);
  Handle(server_, MsgID::MSGID_LHDB_LOOTING_START, &LhdbRoom::OnLooting);
  Control("lhdb", [this](const Value& given) {
    if (!given["gems"].IsNil()) laid_.push_back(given["gems"].As<std::vector<int>>());
    if (!given["jar"].IsNil()) jars_.push_back(std::clamp(given["jar"].As<int>(), 0, lhdb::kJars - 1));
    // Naming one of the three sets them all: level 3 alone also puts drill and points to 0. Drill
    // stops one short of a full level, so that a round still has to finish it. Open prizes are
    // dropped, as they were reckoned from the old points.
    if (!given["level"].IsNil() || !given["drill"].IsNil() || !given["points"].IsNil()) {
      Progress progress{std::clamp(given["level"].Or(1), lhdb::kFirstLevel, lhdb::kLastLevel),
                        std::clamp(given["drill"].Or(0), 0, lhdb::kBricksPerLevel - 1),
                        given["points"].Or(int64_t{0})};
      laidProgress_ = progress;
      for (auto& [id, player] : players_) {
        player.progress = progress;
        player.prizes.clear();
      }
    }
    const std::string refuse = given["refuse"].Or(std::string());
    // A refusal stays set until a request of its kind uses it up, and a later control call without
    // it does not take it back.
    refuseStart_ = refuseStart_ || refuse == "start";
    refuseBonus_ = refuseBonus_ || refuse == "bonus";
    refuseExit_ = refuseExit_ || refuse == "exit";
  });
}

// Laid progress is given only when the entry is first made; players already known got it from the
// control itself. It is not used up, so each new player starts with it.
LhdbRoom::Player& LhdbRoom::PlayerOf(int32_t id) {
  const auto [found, made] = players_.try_emplace(id);
  if (made && laidProgress_) found->second.progress = *laidProgress_;
  return found->second;
}

void LhdbRoom::OnJoin(Client& client, const pb::LhdbJoinRoomC2S& request) {
  Account* account = sandbox().Authenticate(client, request.iplayerid(), request.sztoken());
  const auto room = std::ranges::find(Rooms(), request.iroomtypeid(), &Room::id);
  pb::LhdbJoinRoomS2C reply;
  if (!account || room == Rooms().end()) {
    reply.set_irect(kCannotJoin);
    return client.Send(MsgID::MSGID_LHDB_JOIN_ROOM, reply);
  }
  // Only the room changes here, so a player who joins again goes on with the saved level, points
  // and prizes.
  PlayerOf(account->id).room = &*room;
  reply.set_irect(kResultSuccess);
  client.Send(MsgID::MSGID_LHDB_JOIN_ROOM, reply);
}

void LhdbRoom::OnExit(Client& client, const pb::LhdbExitRoomC2S& request) {
  pb::LhdbExitRoomS2C reply;
  reply.set_userid(client.account().id);
  if (std::exchange(refuseExit_, false)) {
    reply.set_result(kNotNow);
    return client.Send(MsgID::MSGID_LHDB_EXIT_ROOM, reply);
  }
  Player& player = PlayerOf(client.account().id);
  // Leaving without saving gives up the levels, the points and an open bonus drop.
  if (!request.ireset()) {
    player.progress = {};
    player.prizes.clear();
  }
  reply.set_result(kResultSuccess);
  client.Send(MsgID::MSGID_LHDB_EXIT_ROOM, reply);
}

void LhdbRoom::OfferBonus(Client& client, Player& player) {
  pb::LhdbLootingResultS2C offer;
  for (const int64_t prize : player.prizes) offer.add_result(prize);
  client.Send(MsgID::MSGID_LHDB_LOOTING_RESULTTAB, offer);
}

void LhdbRoom::OnRoomData(Client& client) {
  Player& player = PlayerOf(client.account().id);
  // A player who comes back to an open bonus drop hears of it before the room data, which opens it.
  if (!player.prizes.empty()) OfferBonus(client, player);
  pb::LhdbGetRoomDataS2C reply;
  reply.set_rank(player.progress.level);
  // Without a joined room the lists of lines and bets stay empty, while the progress is still
  // sent.
  if (player.room) {
    for (const int lines : player.room->lines) reply.add_zhushus(lines);
    for (const int64_t bet : player.room->bets) reply.add_danzhudianshus(bet);
  }
  reply.set_drill(player.progress.drill);
  reply.set_pointnumber(player.progress.points);
  reply.set_jackpot(jackpot_);
  client.Send(MsgID::MSGID_LHDBR_GET_ROOM_DATA, reply);
}

void LhdbRoom::OnStart(Client& client, const pb::LhdbGameStartC2S& request) {
  Account& account = client.account();
  Player& player = PlayerOf(account.id);
  Progress& progress = player.progress;
  const auto refuse = [&](int code) {
    pb::LhdbGameStartS2C reply;
    reply.set_iret(code);
    reply.set_totalwin(0);
    reply.set_level(progress.level);
    reply.set_drill(progress.drill);
    reply.set_pointnumber(progress.points);
    reply.set_totalpointnum(account.chips());
    client.Send(MsgID::MSGID_LHDBR_GAME_START, reply);
  };
  const Room* room = player.room;
  // The laid refusal is tested last, so a start refused for another reason does not use it up.
  if (!room || !player.prizes.empty() || std::exchange(refuseStart_, false)) return refuse(kNotNow);
  const int bet = request.betindex(), lines = request.betcountindex();
  if (bet < 0 || bet >= std::ssize(room->bets) || lines < 0 || lines >= std::ssize(room->lines)) {
    return refuse(kNotNow);
  }
  // In room 37001, bet index 1 and lines index 4 give 2000 * 5 = 10000.
  const int64_t stake = room->bets[static_cast<size_t>(bet)] * room->lines[static_cast<size_t>(lines)];
  // Nothing has changed up to here, so a player who can't pay leaves the jackpot and the laid gems
  // as they were.
  if (!wallet().Take(account, stake)) return refuse(kTooPoor);
  player.lastStake = stake;
  jackpot_ += stake * kJackpotShare;

  std::vector<int> laid;
  if (!laid_.empty()) {
    laid = std::move(laid_.front());
    laid_.pop_front();
  }
  Round round = PlayRound(chance(), progress.level, stake, laid);
  if (round.win > 0) wallet().Give(account, round.win);
  wallet().Played(account, round.win > 0);
  progress.points += round.win;
  // Drill gems beyond a full level are lost: 14 and 2 more make 15, and the next level begins at
  // 0.
  progress.drill = std::min(progress.drill + round.drills, lhdb::kBricksPerLevel);

  pb::LhdbGameStartS2C& reply = round.reply;
  reply.set_iret(kResultSuccess);
  reply.set_totalwin(round.win);
  reply.set_level(progress.level);
  // The reply goes out before the level is raised, so it shows the level just played with its full
  // drill count.
  reply.set_drill(progress.drill);
  reply.set_pointnumber(progress.points);
  reply.set_totalpointnum(account.chips());
  client.Send(MsgID::MSGID_LHDBR_GAME_START, reply);

  pb::LhdbJackpotS2C pool;
  pool.set_jackpotpool(jackpot_);
  client.Send(MsgID::MSGID_LHDB_JACKPOT, pool);

  if (progress.drill < lhdb::kBricksPerLevel) return;
  if (progress.level < lhdb::kLastLevel) {
    progress = {progress.level + 1, 0, progress.points};
    return;
  }
  // With 5000 points and a stake of 1000 the jars hold 45000, 13000, 8000, 13000 and 45000. The
  // stake is that of the round which finished the last level.
  for (const int64_t stakes : kJarStakes) player.prizes.push_back(progress.points + stakes * stake);
  OfferBonus(client, player);
}

void LhdbRoom::OnLooting(Client& client) {
  Account& account = client.account();
  Player& player = PlayerOf(account.id);
  pb::LhdbLootingS2C reply;
  // Prizes are there only while a drop is open, so a second request for the same drop is refused
  // as well.
  if (player.prizes.size() != lhdb::kJars || std::exchange(refuseBonus_, false)) {
    reply.set_winindex(-1);
    reply.set_winmoney(0);
    reply.set_iret(kNotNow);
    return client.Send(MsgID::MSGID_LHDB_LOOTING_START, reply);
  }
  // The weights add up to 16, so an outer jar comes once in 16 drops and the middle one 6 times. A
  // laid jar replaces the draw.
  int jar = DrawWeighted(kJarWeights);
  if (!jars_.empty()) {
    jar = jars_.front();
    jars_.pop_front();
  }
  // Round wins went to the wallet as they were won, so the points are taken off again: a prize of
  // 8000 on 5000 points adds 3000. Progress must be cleared only after that sum.
  const int64_t prize = player.prizes[static_cast<size_t>(jar)];
  // The prize takes the place of the points that the three levels gathered.
  wallet().Set(account, std::max<int64_t>(0, account.chips() + prize - player.progress.points));
  player.progress = {};
  player.prizes.clear();
  reply.set_winindex(jar);
  reply.set_winmoney(prize);
  reply.set_iret(kResultSuccess);
  client.Send(MsgID::MSGID_LHDB_LOOTING_START, reply);
}

}  // namespace hall::sandbox
