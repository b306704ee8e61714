/*
 * Runs a prize wheel with three types: type 0 costs nothing but is limited by a count and a wait,
 * and types 1 and 2 are paid in chips. OnFreeCount sends the spins left, the prizes and the
 * records; OnSpin checks the right to spin, draws a slot by weight, pays chip prizes and adds to
 * the player's own records. Both read the prizes from kPrizes, so the slot shown and the slot
 * drawn agree. The shared boards are laid once in the constructor, while each player's state is
 * made at first use.
 */
#include "sandbox/lobby/profile/lucky_wheel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "protocol/lobby/player.pb.h"
#include "sandbox/lobby/signin/players.h"

namespace hall::sandbox {
namespace {

// The client receives these numbers as the reward type, so they are fixed.
enum Kind { kChips = 1, kHammers = 2, kSpins = 3 };

struct Prize {
  int kind;
  int amount;  // thousands of chips, hammers, or spins
  int weight;
};

// The slot's position is also the reward id sent to the client, so reordering a wheel changes what
// an id means.
constexpr int kSlots = 8;
constexpr int kWheels = 3;
// Each wheel's weights add up to 100, so a weight reads as a percentage: the largest chip prize
// comes 3 times in 100, and the empty slot with amount 0 comes 15 times.
constexpr std::array<std::array<Prize, kSlots>, kWheels> kPrizes = {{
    {{{kChips, 1, 30},
      {kChips, 2, 20},
      {kChips, 0, 15},
      {kChips, 5, 10},
      {kSpins, 1, 8},
      {kChips, 10, 8},
      {kHammers, 1, 6},
      {kChips, 20, 3}}},
    {{{kChips, 10, 30},
      {kChips, 20, 20},
      {kChips, 0, 15},
      {kChips, 50, 10},
      {kSpins, 1, 8},
      {kChips, 100, 8},
      {kHammers, 2, 6},
      {kChips, 200, 3}}},
    {{{kChips, 100, 30},
      {kChips, 200, 20},
      {kChips, 0, 15},
      {kChips, 500, 10},
      {kSpins, 2, 8},
      {kChips, 1000, 8},
      {kHammers, 5, 6},
      {kChips, 2000, 3}}},
}};
// What a paid spin costs, in shown chips.
constexpr std::array<int64_t, kWheels> kCosts = {0, 10, 100};
constexpr int kFreeSpinsADay = 2;
// The wait between two free spins, in sandbox seconds.
constexpr double kFreeEvery = 600;
constexpr int kBigWin = 88;
constexpr size_t kKept = 20;

// One wheel's slots as the client draws them. The message holds text, hence the conversions.
// `type` indexes kPrizes unchecked and must be 0 to 2.
pb::TurnTableConifgMap Config(int type) {
  pb::TurnTableConifgMap map;
  map.set_turntype(type);
  for (int slot = 0; slot < kSlots; ++slot) {
    pb::TurnConfigArray& entry = *map.add_iturnconfig();
    entry.set_irewardid(std::to_string(slot));
    entry.set_irewardtype(std::to_string(kPrizes[type][slot].kind));
    entry.set_irewardcount(std::to_string(kPrizes[type][slot].amount));
  }
  return map;
}

// Adds at the end and drops the oldest from the front, so a list holds at most 20 records, oldest
// first.
template <class Record>
void Keep(std::vector<Record>& records, const Record& record) {
  records.push_back(record);
  if (records.size() > kKept) records.erase(records.begin());
}

}  // namespace

LuckyWheel::LuckyWheel(Sandbox& sandbox) : Feature(sandbox, "lucky wheel") {
  Handle(gate(), MsgID::MSGID_TURNTABLE_GETFREECOUNT, &LuckyWheel::OnFreeCount);
  Handle(gate(), MsgID::MSGID_TURNTABLE_REQ, &LuckyWheel::OnSpin);
  // A few wins of the house players, so that the boards are not empty.
  const int64_t start = sandbox.UnixMilliseconds() / 1000;
  // Runs from six hours ago to one hour ago, so the records enter oldest first, as Keep expects.
  // The rewards are 50, 90, 130, 170, 210 and 250.
  for (int i = 0; i < 6; ++i) {
    // The modulo reuses winners when there are fewer than six house players; there must be at
    // least one.
    const Account& winner = *wallet().house_players()[i % wallet().house_players().size()];
    pb::AllUserRecord record;
    record.set_itime(start - 3600 * (6 - i));
    record.set_iusername(winner.name);
    record.set_iturntype(i % kWheels);
    record.set_ireward(50 + 40 * i);
    record.set_irewardtype(kChips);
    Keep(everybody_, record);
    // All but the first reward, 50, are above 88 and also go on the board of big wins.
    if (record.ireward() > kBigWin) {
      pb::UserRecord big;
      big.set_itime(record.itime());
      big.set_iturntype(record.iturntype());
      big.set_ireward(record.ireward());
      big.set_irewardtype(kChips);
      Keep(bigWins_, big);
    }
  }
  // sandbox.lucky_wheel{ free = 0, wait = 30 }: free spins left today, and the seconds to the next one.
  Control("lucky_wheel", [this](const Value& given) {
    // Each member is optional, so a journey can move the wait without touching the count, or the
    // reverse.
    Player& player = Of(this->sandbox().player());
    if (!given["free"].IsNil()) player.freeLeft = given["free"].As<int>();
    if (!given["wait"].IsNil()) player.nextFreeAt = now() + given["wait"].As<double>();
  });
}

LuckyWheel::Player& LuckyWheel::Of(const Account& account) {
  auto [found, added] = players_.try_emplace(account.id);
  if (added) found->second.freeLeft = kFreeSpinsADay;
  return found->second;
}

// None left is sent as -1, not 0.
int LuckyWheel::FreeCount(const Player& player) const { return player.freeLeft > 0 ? player.freeLeft : -1; }

// Rounded up to whole seconds, so 0 means that the wait is really over. A new player's nextFreeAt
// is 0, so the first free spin is ready at once.
int LuckyWheel::SecondsToFree(const Player& player) const {
  return static_cast<int>(std::ceil(std::max(0.0, player.nextFreeAt - now())));
}

void LuckyWheel::OnFreeCount(Client& client) {
  const Player& player = Of(client.account());
  pb::TurnTableGetFreeSTC reply;
  reply.set_freecount(FreeCount(player));
  reply.set_turnfreecount(SecondsToFree(player));
  for (int type = 0; type < kWheels; ++type) *reply.add_iturnconfigmap() = Config(type);
  for (const pb::UserRecord& record : player.own)
    *reply.mutable_iuserrecordarray()->add_iuserrecord() = record;
  for (const pb::UserRecord& record : bigWins_)
    *reply.mutable_iuserbigwinrecordarray()->add_iuserrecord() = record;
  for (const pb::AllUserRecord& record : everybody_) {
    *reply.mutable_ialluserrecordarray()->add_ialluserrecord() = record;
  }
  client.Send(MsgID::MSGID_TURNTABLE_GETFREECOUNT, reply);
}

// The reply is first filled in as a refusal that shows the present balance, and a successful spin
// then overwrites the prize fields.
void LuckyWheel::OnSpin(Client& client, const pb::TurnTableCTS& request) {
  Account& account = client.account();
  Player& player = Of(account);
  const int type = request.iturntype();
  pb::TurnTableSTC reply;
  reply.set_rotatetype(type);
  reply.set_irewardid(0);
  reply.set_irewardtype(kChips);
  reply.set_irewardcount("0");
  reply.set_icurrewardcount("0");
  reply.set_itime(sandbox().UnixMilliseconds() / 1000);
  reply.set_ichip(account.chips());
  // The type comes from the request; this check must precede its use as an index into kCosts and
  // kPrizes.
  const bool known = type >= 0 && type < kWheels;
  // A free spin needs both one left in the count and the wait run out.
  const bool free = known && type == 0 && player.freeLeft > 0 && SecondsToFree(player) == 0;
  // Take comes last so that it runs only for a known paid wheel; when `paid` is true the price is
  // already gone. The cost counts thousands here: type 1 takes 10 * 1000 * kChip.
  const bool paid = known && type > 0 && wallet().Take(account, kCosts[type] * 1000 * kChip);
  if (!free && !paid) {
    reply.set_issuccess(0);
    client.Send(MsgID::MSGID_TURNTABLE_RES, reply);
    return;
  }
  if (free) {
    // Only a free spin uses up the count and starts the 600 s wait; paid spins leave both alone.
    --player.freeLeft;
    player.nextFreeAt = now() + kFreeEvery;
  }
  std::array<int, kSlots> weights{};
  for (int slot = 0; slot < kSlots; ++slot) weights[slot] = kPrizes[type][slot].weight;
  const int slot = DrawWeighted(weights);
  const Prize& prize = kPrizes[type][slot];
  // The amount is in thousands, so a prize of 5 gives 5 * 1000 * kChip. The empty slot gives 0.
  if (prize.kind == kChips) wallet().Give(account, prize.amount * 1000 * kChip);
  reply.set_issuccess(1);
  reply.set_irewardid(slot);
  reply.set_irewardtype(prize.kind);
  reply.set_irewardcount(std::to_string(prize.amount));
  reply.set_icurrewardcount(std::to_string(prize.amount));
  reply.set_freecount(FreeCount(player));
  // After the last free spin this is 0, although nextFreeAt has just been moved, as there is no
  // spin left to wait for.
  reply.set_turnfreecount(player.freeLeft > 0 ? SecondsToFree(player) : 0);
  // Replaces the balance set at the top, which was read before the price and the prize.
  reply.set_ichip(account.chips());
  pb::UserRecord own;
  own.set_itime(reply.itime());
  own.set_iturntype(type);
  own.set_ireward(prize.amount);
  own.set_irewardtype(prize.kind);
  // The spin goes to the player's own list, not to the shared boards.
  Keep(player.own, own);
  client.Send(MsgID::MSGID_TURNTABLE_RES, reply);
}

}  // namespace hall::sandbox
