/*
 * Serves a weighted wheel and an exchange shop, both paid in points. The constructor turns the
 * constant tables into message items, and these lists are what players see and what draws refer
 * to. `OnDraw` settles on a prize, charges for it and then records it; `OnList` returns the items
 * with the records. The exchange's stock and the public list of wins are shared by all players,
 * while each player's own records are kept by account id.
 */
#include "sandbox/lobby/wallet/prize_lottery.h"

#include <ctime>

#include "protocol/lobby/result.pb.h"
#include "sandbox/lobby/signin/players.h"

namespace hall::sandbox {
namespace {

// The tables are filled by position, so the order of these fields must match their columns.
// `price` is in points, and `weight` matters only on the wheel.
struct Prize {
  int32_t id;
  const char* name;
  const char* picture;
  int32_t price, stock, vip, kind, weight;
};

// Wheel prizes below 2000, exchange prizes from 2000; kind 1 is sent to the winner's address.
constexpr Prize kWheel[] = {
    {1, "100 chips", "coin", 0, 99, 0, 0, 30},       {2, "500 chips", "money_bag", 0, 99, 0, 0, 20},
    {3, "5 diamonds", "gem", 0, 99, 0, 0, 15},       {4, "1,000 chips", "coin", 0, 99, 0, 0, 10},
    {5, "A teddy bear", "teddy", 0, 99, 0, 1, 2},    {6, "20 diamonds", "gem", 0, 99, 0, 0, 6},
    {7, "2,000 chips", "money_bag", 0, 99, 0, 0, 6}, {8, "A phone", "phone", 0, 99, 0, 1, 1},
    {9, "Try again", "clover", 0, 99, 0, 0, 30},     {10, "300 chips", "coin", 0, 99, 0, 0, 20},
    {11, "10 diamonds", "gem", 0, 99, 0, 0, 10},     {12, "5,000 chips", "money_bag", 0, 99, 0, 0, 4}};
// These are bought, not drawn, so their weights are 0. The phone needs VIP level 5, and the watch
// has no stock: it is listed but cannot be had.
constexpr Prize kExchange[] = {{2001, "5,000 chips", "money_bag", 50, 99, 0, 0, 0},
                               {2002, "A teddy bear", "teddy", 200, 12, 0, 1, 0},
                               {2003, "A phone", "phone", 2000, 3, 5, 1, 0},
                               {2004, "A watch", "watch", 800, 0, 0, 1, 0}};
// Runs parallel to `kWheel`: the entry at a prize's place is its payout in whole chips, and 0 pays
// none. Adding or moving a wheel prize means changing both tables.
constexpr int64_t kWheelChips[] = {100, 500, 0, 1000, 0, 0, 2000, 0, 0, 300, 0, 5000};
constexpr int32_t kTryAgain = 9;  // wins nothing, so nobody is congratulated on it

std::string Now(int64_t milliseconds) {
  const std::time_t time = milliseconds / 1000;
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts);
  return text;
}

}  // namespace

PrizeLottery::PrizeLottery(Sandbox& sandbox)
    : Feature(sandbox, "prize lottery"), players_(sandbox.Get<Players>()) {
  const auto add = [this](std::vector<pb::lotteryItem>& list, const Prize& prize) {
    pb::lotteryItem& item = list.emplace_back();
    item.set_iid(prize.id);
    item.set_szitemname(prize.name);
    item.set_szitemurl(web().Url(std::string("/prizes/") + prize.picture + ".png"));
    item.set_ineedscorenum(prize.price);
    item.set_iitemnum(prize.stock);
    item.set_iviplevel(prize.vip);
    item.set_iitemtype(prize.kind);
  };
  for (const Prize& prize : kWheel) add(wheel_, prize);
  for (const Prize& prize : kExchange) add(exchange_, prize);
  // Starts the public list with sample wins. The index wraps after the twelve prizes, so 12 and 13
  // repeat the first two; index 8 is the losing field and is skipped, which leaves 13 records.
  for (int index = 0; index < 14; ++index) {
    const Prize& won = kWheel[index % 12];
    if (won.id == kTryAgain) continue;
    pb::recordinfo& record = everybody_.emplace_back();
    record.set_playerid(900001 + index % 6);
    record.set_playername(index % 2 ? "Lucky Lin" : "Old Chen");
    record.set_szitemname(won.name);
    record.set_sztime("2026-06-14 20:00");
  }
  Handle(gate(), MsgID::MSGID_LOTTERYLIST_REQ, &PrizeLottery::OnList);
  Handle(gate(), MsgID::MSGID_LOTTERYDRAW_REQ, &PrizeLottery::OnDraw);
  Handle(gate(), MsgID::MSGID_LOTTERYCONTACTINFO_REQ, &PrizeLottery::OnContact);
  // sandbox.prize_lottery{ next = 8 } draws that prize next; { cost = 10 } prices a draw.
  Control("prize_lottery", [this](const Value& given) {
    // `next` is a prize's id, not its place in the table. Keys left out keep the present setting.
    next_prize_ = given["next"].Or(next_prize_);
    draw_cost_ = given["cost"].Or(draw_cost_);
  });
}

pb::recordinfo PrizeLottery::Record(const Account& account, const pb::lotteryItem& prize) const {
  pb::recordinfo record;
  record.set_playerid(account.id);
  record.set_playername(account.name);
  record.set_viplevel(account.vip);
  record.set_szitemname(prize.szitemname());
  record.set_sztime(Now(sandbox().UnixMilliseconds()));
  record.set_iitemtype(prize.iitemtype());
  return record;
}

void PrizeLottery::OnList(Client& client, const pb::lotterylistReq& request) {
  pb::lotterylistRes reply;
  const bool wheel = request.itype() == 1;
  reply.set_iresultid(wheel || request.itype() == 2 ? pb::SUCCESS_GENERAL : pb::FAILURE_GENERAL);
  reply.set_itype(request.itype());
  reply.set_icanexchange(1);
  for (const pb::lotteryItem& item : wheel ? wheel_ : exchange_) *reply.add_astlotterylist() = item;
  // The first request of a player creates an empty record list, so there is no special case for
  // newcomers.
  for (const pb::recordinfo& record : wheel ? wins_[client.account().id] : exchanged_[client.account().id])
    *reply.add_asmyrecordlist() = record;
  if (wheel) {
    for (const pb::recordinfo& record : everybody_) *reply.add_asallrecordlist() = record;
  }
  client.Send(MsgID::MSGID_LOTTERYLIST_RES, reply);
}

void PrizeLottery::OnDraw(Client& client, const pb::lotterydrawReq& request) {
  Account& account = client.account();
  pb::lotterydrawRes reply;
  const pb::lotteryItem* prize = nullptr;
  int64_t price = draw_cost_;
  if (request.itype() == 1) {
    std::vector<int> weights;
    // The weights are relative and add up to 154, of which the losing field holds 30 and the phone
    // 1.
    for (const Prize& each : kWheel) weights.push_back(each.weight);
    const int drawn = next_prize_ >= 0 ? next_prize_ : kWheel[DrawWeighted(weights)].id;
    // A preset prize applies to one draw. It is cleared before payment, so a draw that the player
    // cannot afford uses it up too.
    next_prize_ = -1;
    for (const pb::lotteryItem& item : wheel_) {
      if (item.iid() == drawn) prize = &item;
    }
    reply.set_iitemid(drawn);
  } else {
    for (pb::lotteryItem& item : exchange_) {
      // An exchange needs the requested id, stock left and a high enough VIP level. Otherwise
      // `prize` stays null and nothing is charged.
      if (item.iid() == request.iitemid() && item.iitemnum() > 0 && account.vip >= item.iviplevel())
        prize = &item;
    }
    price = prize ? prize->ineedscorenum() : 0;
    reply.set_iitemid(request.iitemid());
  }
  // `Take` is reached only when there is something to pay for. The one error code below therefore
  // covers too few points as well as an exchange prize that cannot be had.
  const bool paid = (prize || request.itype() == 1) && wallet().Take(account, price, Currency::Points);
  reply.set_iresultid(paid ? pb::SUCCESS_GENERAL : pb::ERR_LOTTO_LOW);
  // Read after the charge, so the client gets the points that are left.
  reply.set_ilotterycounts(static_cast<int32_t>(account.points()));
  if (paid && prize) {
    const pb::recordinfo record = Record(account, *prize);
    if (request.itype() == 1) {
      // New records go to the front, so the lists run from newest to oldest.
      wins_[account.id].insert(wins_[account.id].begin(), record);
      if (prize->iid() != kTryAgain) everybody_.insert(everybody_.begin(), record);
      // `prize` points into `wheel_`, which was filled in table order, so the distance from its
      // start is the index into `kWheelChips`. Prize 10 is at place 9 and pays 300 chips.
      const auto place = prize - wheel_.data();
      if (kWheelChips[place] > 0) wallet().Give(account, kWheelChips[place] * kChip);
    } else {
      exchanged_[account.id].insert(exchanged_[account.id].begin(), record);
      // The items themselves are not const, only this pointer is, so the cast is allowed. The
      // stock is shared: the teddy bear goes from 12 to 11 for everyone, and at 0 the check above
      // refuses it.
      const_cast<pb::lotteryItem*>(prize)->set_iitemnum(prize->iitemnum() - 1);
    }
  }
  client.Send(MsgID::MSGID_LOTTERYDRAW_RES, reply);
  if (paid) players_.SendShortData(account);
}

// Succeeds when both name and phone are filled in; the details are only checked, not stored.
void PrizeLottery::OnContact(Client& client, const pb::lotteryContactinfoReq& request) {
  pb::lotteryContactinfoRes reply;
  const bool complete = !request.sname().empty() && !request.sphone().empty();
  reply.set_iresultid(complete ? pb::SUCCESS_GENERAL : pb::FAILURE_GENERAL);
  client.Send(MsgID::MSGID_LOTTERYCONTACTINFO_RES, reply);
}

}  // namespace hall::sandbox
