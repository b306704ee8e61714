/*
 * Runs one fruit machine for each account, kept in a map that outlives the connection. Joining
 * ties the machine to a room, a start turns stakes into lamps and a payout, and a guess then risks
 * that payout once. Each step leans on the one before: a start needs a room, and a guess needs a
 * win still open. Outcomes laid by the control wait in queues and flags shared by all players, so
 * whoever plays next uses them up.
 */
#include "sandbox/games/arcade/fruit_machine/fruit_machine.h"

#include <algorithm>
#include <array>

#include "engine/base/value.h"
#include "games/arcade/fruit_machine/sgju_rules.h"
#include "protocol/result_code.h"

namespace hall::sandbox {
namespace {

constexpr char kMode[] = "Sgju";
constexpr int kCannotJoin = 10013, kNotNow = 10301, kTooPoor = kResultShortOfChips, kOverLimit = 10304;
constexpr size_t kHistoryKept = 12;
constexpr int kLuckyTwo = 22, kLuckyRow = 10;

// By prize type: a plain lamp most often, then the lucky ones, then the special sets.
constexpr std::array<int, 12> kPrizeWeights{860, 50, 40, 10, 10, 10, 10, 10, 8, 6, 4, 2};

const std::vector<FruitMachine::Room>& Rooms() {
  // Static and constant, because each `Machine` keeps a pointer into this list. Each limit is five
  // of the room's largest chips.
  static const std::vector<FruitMachine::Room> rooms = {
      {31001, {1000, 5000, 10000, 50000, 100000}, 500000},
      {31002, {10000, 50000, 100000, 500000, 1000000}, 5000000},
      {31003, {100000, 500000, 1000000, 5000000, 10000000}, 50000000},
  };
  return rooms;
}

std::vector<int> PayingLamps() {
  std::vector<int> lamps;
  for (int lamp = 0; lamp < sgju::kLamps; ++lamp) {
    if (!sgju::IsLuckyLamp(lamp)) lamps.push_back(lamp);
  }
  return lamps;
}

}  // namespace

// Types outside 3 to 11 give an empty list.
std::vector<int> FruitMachine::SpecialSet(int prizeType) {
  switch (prizeType) {
    case 3: return {3, 15, 20};                    // the big BAR, seven and star
    case 4: return {5, 16, 21};                    // their small twins
    case 5: return {6, 11, 17, 23};                // every apple
    case 6: return {1, 12, 13};                    // every orange
    case 7: return {7, 18, 19};                    // every mango
    case 8: return {0, 2, 8, 9};                   // the bells and the melons
    case 9: return {0, 1, 3, 6, 7, 8, 15, 20};     // one big lamp of each fruit
    case 10: return {15, 16, 17, 18, 19, 20, 21};  // the train along the bottom
    case 11: return PayingLamps();                 // everything
    default: return {};
  }
}

FruitMachine::FruitMachine(Sandbox& sandbox) : Feature(sandbox, "sgju"), server_(game(kMode)) {
  Handle(server_, MsgID::MSGID_FRUIT_JOIN_ROOM, &FruitMachine::OnJoin);
  Handle(server_, MsgID::MSGID_FRUIT_EXIT_ROOM, &FruitMachine::OnExit);
  Handle(server_, MsgID::MSGID_FRUIT_GET_ROOM_DATA, &FruitMachine::OnRoomData);
  Handle(server_, MsgID::MSGID_FRUIT_GAME_START, &FruitMachine::OnStart);
  Handle(server_, MsgID::MSGID_FRUIT_GUESS, &FruitMachine::OnGuess);
  Control("sgju", [this](const Value& given) {
    if (!given["lamps"].IsNil()) {
      // The lamps are taken as given, without a check; the prize type is 0 unless named.
      laid_.push_back({given["lamps"].As<std::vector<int>>(), given["prize"].Or(0)});
    }
    if (!given["guess"].IsNil()) guesses_.push_back(given["guess"].As<int>());
    const std::string refuse = given["refuse"].Or(std::string());
    // A refusal already waiting stays when a later call does not name one.
    refuseStart_ = refuseStart_ || refuse == "start";
    refuseGuess_ = refuseGuess_ || refuse == "guess";
  });
}

void FruitMachine::OnJoin(Client& client, const pb::FruitJoinRoomC2S& request) {
  Account* account = sandbox().Authenticate(client, request.iplayerid(), request.sztoken());
  const auto room = std::ranges::find(Rooms(), request.iroomtypeid(), &Room::id);
  pb::FruitJoinRoomS2C reply;
  if (!account || room == Rooms().end()) {
    reply.set_iret(kCannotJoin);
    return client.Send(MsgID::MSGID_FRUIT_JOIN_ROOM, reply);
  }
  // Only the room changes on a second join: history, round count and an open win are kept.
  machines_[account->id].room = &*room;
  reply.set_iret(kResultSuccess);
  client.Send(MsgID::MSGID_FRUIT_JOIN_ROOM, reply);
}

// Leaves the machine as it is, so a player who returns finds the same history.
void FruitMachine::OnExit(Client& client) {
  pb::FruitExitRoomS2C reply;
  reply.set_userid(client.account().id);
  reply.set_result(kResultSuccess);
  client.Send(MsgID::MSGID_FRUIT_EXIT_ROOM, reply);
}

void FruitMachine::OnRoomData(Client& client) {
  // Creates an empty machine for an account that never joined; the reply then carries no chips or
  // limits.
  const Machine& machine = machines_[client.account().id];
  pb::FruitGetRoomDataS2C reply;
  if (machine.room) {
    for (const int64_t chip : machine.room->chips) reply.add_betchips(chip);
    for (int area = 0; area < sgju::kAreas; ++area) {
      pb::FruitAreaData& limit = *reply.add_limit();
      limit.set_areaid(area);
      limit.set_data(machine.room->limit);
    }
  }
  for (const pb::FruitHistroyData& record : machine.history) *reply.add_historyrecord() = record;
  client.Send(MsgID::MSGID_FRUIT_GET_ROOM_DATA, reply);
}

FruitMachine::Spin FruitMachine::Draw() {
  // A laid spin goes out as it is and draws nothing from chance.
  if (!laid_.empty()) {
    Spin spin = std::move(laid_.front());
    laid_.pop_front();
    return spin;
  }
  Spin spin;
  // The index drawn is the prize type itself. The weights add up to 1020, so type 0 comes about
  // 84% of the time.
  spin.prize = DrawWeighted(kPrizeWeights);
  const std::vector<int> paying = PayingLamps();
  std::vector<int> weights;
  // The more a lamp pays, the rarer it is: a pay of 5 would weigh 120, a pay of 100 only 6. Weight
  // times pay stays near 600, so no lamp is a much better bet than another.
  for (const int lamp : paying) weights.push_back(600 / sgju::LampPay(lamp));
  const auto pick = [&] {
    int lamp = paying[static_cast<size_t>(DrawWeighted(weights))];
    // Draws again until the lamp is new to this spin, so no lamp is paid twice.
    while (std::ranges::find(spin.lamps, lamp) != spin.lamps.end()) {
      lamp = paying[static_cast<size_t>(DrawWeighted(weights))];
    }
    return lamp;
  };
  if (spin.prize == sgju::kPlain) {
    spin.lamps = {pick()};
  } else if (spin.prize == sgju::kLuckyOne) {
    spin.lamps = {kLuckyTwo};
    spin.lamps.push_back(pick());
  } else if (spin.prize == sgju::kLuckyRow) {
    spin.lamps = {kLuckyRow};
    // The upper bound is left out: two to four more lamps.
    const int more = chance().Range(2, 5);
    for (int i = 0; i < more; ++i) spin.lamps.push_back(pick());
  } else {
    spin.lamps = SpecialSet(spin.prize);
  }
  return spin;
}

void FruitMachine::OnStart(Client& client, const pb::FruitGameStartC2S& request) {
  Account& account = client.account();
  Machine& machine = machines_[account.id];
  pb::FruitGameStartS2C reply;
  reply.set_totalwin(0);
  reply.set_prizetype(0);
  const auto refuse = [&](int code) {
    reply.set_iret(code);
    reply.set_userchips(account.chips());
    client.Send(MsgID::MSGID_FRUIT_GAME_START, reply);
  };
  // Checked before the laid refusal, so a start without a room does not use that refusal up.
  if (!machine.room) return refuse(kNotNow);
  if (std::exchange(refuseStart_, false)) return refuse(kNotNow);
  std::array<int64_t, sgju::kAreas> stakes{};
  int64_t stake = 0;
  for (const pb::FruitAreaData& bet : request.betdata()) {
    if (bet.areaid() < 0 || bet.areaid() >= sgju::kAreas || bet.data() <= 0) return refuse(kOverLimit);
    stakes[static_cast<size_t>(bet.areaid())] += bet.data();
    // Bets on one area are summed before the check: in room 31001, two of 300000 make 600000 and
    // break the limit of 500000.
    if (stakes[static_cast<size_t>(bet.areaid())] > machine.room->limit) return refuse(kOverLimit);
    stake += bet.data();
  }
  if (stake <= 0) return refuse(kOverLimit);
  // The last check and the first change to the account, so a refused start costs nothing. Drawing
  // comes after it, which keeps a laid spin for the next valid start.
  if (!wallet().Take(account, stake)) return refuse(kTooPoor);

  const Spin spin = Draw();
  int64_t win = 0;
  for (const int lamp : spin.lamps) {
    const int area = sgju::AreaOfLamp(lamp);
    // Lamps without an area pay nothing. A stake of 5000 on a lamp that pays 10 brings 50000.
    if (area >= 0) win += stakes[static_cast<size_t>(area)] * sgju::LampPay(lamp);
  }
  if (win > 0) wallet().Give(account, win);
  wallet().Played(account, win > 0);
  // Replaces any earlier win, even with 0, so a new start ends the chance to guess on the last
  // one.
  machine.unguessed = win;

  reply.set_iret(kResultSuccess);
  for (const int lamp : spin.lamps) reply.add_result(lamp);
  reply.set_totalwin(win);
  reply.set_prizetype(spin.prize);
  reply.set_userchips(account.chips());

  pb::FruitHistroyData record;
  record.set_periods(++machine.periods);
  for (const int lamp : spin.lamps) record.add_result(lamp);
  record.set_prizetype(spin.prize);
  machine.history.push_back(std::move(record));
  // One record is added per start, so dropping one keeps the list at 12, oldest first.
  if (machine.history.size() > kHistoryKept) machine.history.erase(machine.history.begin());
  client.Send(MsgID::MSGID_FRUIT_GAME_START, reply);
}

void FruitMachine::OnGuess(Client& client, const pb::FruitGuessC2S& request) {
  Account& account = client.account();
  Machine& machine = machines_[account.id];
  pb::FruitGuessS2C reply;
  reply.set_iswin(false);
  reply.set_totalwin(0);
  reply.set_result(0);
  const bool guessed = request.guess() == sgju::kGuessBig || request.guess() == sgju::kGuessSmall;
  // The refusal is tested last, so it is used up only by a guess that would otherwise count.
  if (machine.unguessed <= 0 || !guessed || std::exchange(refuseGuess_, false)) {
    reply.set_iret(kNotNow);
    reply.set_userchips(account.chips());
    return client.Send(MsgID::MSGID_FRUIT_GUESS, reply);
  }
  // Drawn even when a laid number replaces it, so the stream of chance moves on equally either
  // way.
  int drawn = chance().Range(1, sgju::kDrawnMost + 1);
  if (!guesses_.empty()) {
    // A laid 0 becomes 1, and a number too high becomes the highest.
    drawn = std::clamp(guesses_.front(), 1, sgju::kDrawnMost);
    guesses_.pop_front();
  }
  const bool won = sgju::IsBig(drawn) == (request.guess() == sgju::kGuessBig);
  // Closes the win before settling, whichever way the guess goes, so each win can be guessed on
  // once.
  const int64_t win = std::exchange(machine.unguessed, 0);
  if (won) {
    // The start has already paid the win, so a right guess adds it once more: 50000 becomes 100000
    // in all, the total sent below.
    wallet().Give(account, win);
  } else if (!wallet().Take(account, std::min(win, account.chips()))) {
    wallet().Set(account, 0);
  }
  reply.set_iret(kResultSuccess);
  reply.set_iswin(won);
  reply.set_totalwin(won ? win * 2 : 0);
  reply.set_result(drawn);
  reply.set_userchips(account.chips());
  client.Send(MsgID::MSGID_FRUIT_GUESS, reply);
}

}  // namespace hall::sandbox
