/*
 * Answers the agent pages from one stored tree per player, which `TreeOf` builds with sample
 * figures on first use. Each handler goes through `TreeOf` or the cash-out records, so a cash-out,
 * a new share or a change of type shows in the next list. Cash-outs move commission from the
 * collectable to the completed sum and pay the same amount into the wallet. Nothing is written to
 * disk here, so trees and records last as long as this object.
 */
#include "sandbox/lobby/wallet/agents.h"

#include <ctime>

#include "protocol/lobby/result.pb.h"
#include "sandbox/lobby/signin/players.h"

namespace hall::sandbox {
namespace {

// The player's own percentage, and so also the ceiling for what `OnShare` lets them give a child.
constexpr int kOwnShare = 40;  // percent
constexpr int kShareTooHigh = 60028;
constexpr int64_t kCommission = 12'000 * kChip;
constexpr int kDays = 8;

// Formats a UTC date. `gmtime_r` fills the caller's own `parts`, and ten characters with their
// terminator fit in `text`.
std::string Day(int64_t seconds) {
  const std::time_t time = seconds;
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
  return text;
}

}  // namespace

Agents::Agents(Sandbox& sandbox) : Feature(sandbox, "agents"), players_(sandbox.Get<Players>()) {
  sandbox.SetServerInfo("webRegisterUrl", web().Url("/join?inviter="));
  Handle(gate(), MsgID::MSGID_REQUEST_UNLIMITELIST_REQ, &Agents::OnList);
  Handle(gate(), MsgID::MSGID_REQUEST_UNLIMITEEXCHANGE_REQ, &Agents::OnCashOut);
  Handle(gate(), MsgID::MSGID_REQUEST_UNLIMITEXCHANGELIST_REQ, &Agents::OnRecords);
  Handle(gate(), MsgID::MSGID_REQUEST_UNLIMITTRADER_REQ, &Agents::OnBecome);
  Handle(gate(), MsgID::MSGID_REQUEST_UNLIMITSETAWARD_REQ, &Agents::OnShare);
}

// Builds the tree once. `try_emplace` tells a new entry from a stored one, and a stored one is
// returned untouched; rebuilding it would undo cash-outs and shares. The reference stays valid
// when other players are added, since a `std::map` does not move its entries.
pb::SAUnlimitePlayerList& Agents::TreeOf(const Account& account) {
  const auto [entry, fresh] = trees_.try_emplace(account.id);
  pb::SAUnlimitePlayerList& tree = entry->second;
  if (!fresh) return tree;
  pb::UnlimitePlayerData& mine = *tree.mutable_myunlimitedata();
  mine.set_usrid(account.id);
  mine.set_nickname(account.name);
  mine.set_parentid(100000);
  mine.set_awardtype(pb::REWARD_PLAYER);
  mine.set_awardpercent(kOwnShare);
  mine.set_curmylevel(2);
  mine.set_allrewardmoney(kCommission);
  mine.set_canrewardmoney(kCommission);
  mine.set_weakrewardmoney(3'500 * kChip);
  mine.set_ownflow(20'000 * kChip);
  const int64_t today = sandbox().UnixMilliseconds() / 1000;
  for (int day = 0; day < kDays; ++day) {
    pb::UnlimiteDayData& record = *mine.add_daydata();
    record.set_usrid(account.id);
    record.set_id(day + 1);
    record.set_teamflow((day + 1) * 10'000 * kChip);
    record.set_playerflow((day + 1) * 2'000 * kChip);
    record.set_ownflow(3'000 * kChip);
    record.set_rewardmoney((day + 1) * 500 * kChip);
    // The days run from oldest to newest: day 0 is seven days back and day 7 is today. Only
    // today's reward is still being processed; the others are ready.
    record.set_rewardstate(day == kDays - 1 ? pb::REWARD_PROCESSING : pb::REWARD_READY);
    record.set_sztimestamp(Day(today - (kDays - 1 - day) * 86400));
  }
  int64_t team = 0;
  for (const Account* house : wallet().house_players()) {
    pb::UnlimitePlayerData& child = *tree.add_childunlimiteddata();
    child.set_usrid(house->id);
    child.set_nickname(house->name);
    // The figures come from the id, so a house player looks the same in each tree. Id 15 gives 15
    // % 7 + 1 = 2, thus 100,000 chips of team flow, and 15 % 5 + 1 = 1, thus 8,000 of its own.
    child.set_teamflow((house->id % 7 + 1) * 50'000 * kChip);
    child.set_playerflow((house->id % 5 + 1) * 8'000 * kChip);
    child.set_teamnum(house->id % 9 + 1);
    child.set_childnum(house->id % 4);
    child.set_awardtype(pb::REWARD_PLAYER);
    child.set_awardpercent(10);
    team += child.teamflow();
  }
  // Set after the loop because the totals depend on the children: the player's team flow is the
  // sum of theirs.
  mine.set_childnum(tree.childunlimiteddata_size());
  mine.set_teamnum(tree.childunlimiteddata_size() + 3);
  mine.set_todaychild(1);
  mine.set_activechildnum(2);
  mine.set_teamflow(team);
  // Asking for the mutable message marks it as present, although its fields keep their defaults.
  tree.mutable_configdata();
  return tree;
}

void Agents::OnList(Client& client) {
  client.Send(MsgID::MSGID_REQUEST_UNLIMITELIST_RES, TreeOf(client.account()));
}

// Commission is paid into the game; a card is not offered.
void Agents::OnCashOut(Client& client, const pb::SQRequestPay& request) {
  Account& account = client.account();
  pb::UnlimitePlayerData& mine = *TreeOf(account).mutable_myunlimitedata();
  // At most nine tenths of the commission left can go at once, compared in whole numbers to avoid
  // rounding. Of 12,000 chips, 10,800 may be taken; 1,200 then remain, and the next limit is
  // 1,080. Zero, negative amounts and other exchange types are refused.
  const bool paid = request.exchangetype() == pb::INGAME && request.moneynum() > 0 &&
                    request.moneynum() * 10 <= mine.canrewardmoney() * 9;
  pb::SARequestPay reply;
  reply.set_iret(paid ? pb::SUCCESS_GENERAL : pb::FAILURE_GENERAL);
  if (paid) {
    // Both sums change by the same amount, so their total stays the same. `mine` refers to the
    // stored tree, so the change lasts.
    mine.set_canrewardmoney(mine.canrewardmoney() - request.moneynum());
    mine.set_completerewardmoney(mine.completerewardmoney() + request.moneynum());
    wallet().Give(account, request.moneynum());
    reply.set_moneynum(request.moneynum());
    pb::SAExchangeData& record = cash_outs_[account.id].emplace_back();
    record.set_id(next_id_++);
    record.set_moneynum(request.moneynum());
    record.set_exchangetype(pb::INGAME);
    record.set_exchangestate(pb::SUCSECSS);
    record.set_exchangeaccoumt("game/" + std::to_string(account.id) + "/chips");
    record.set_sztimestamp(Day(sandbox().UnixMilliseconds() / 1000));
    record.set_orderno("AG" + std::to_string(record.id()));
  }
  client.Send(MsgID::MSGID_REQUEST_UNLIMITEEXCHANGE_RES, reply);
  // The balance goes out after the reply, and only when it has changed.
  if (paid) players_.SendShortData(account);
}

void Agents::OnRecords(Client& client) {
  pb::SAGetExchangeData reply;
  reply.set_iret(pb::SUCCESS_GENERAL);
  for (const pb::SAExchangeData& record : cash_outs_[client.account().id])
    *reply.add_saexchangedata() = record;
  client.Send(MsgID::MSGID_REQUEST_UNLIMITEXCHANGELIST_RES, reply);
}

void Agents::OnBecome(Client& client) {
  TreeOf(client.account()).mutable_myunlimitedata()->set_awardtype(pb::REWARD_BUSSINESS);
  pb::SAUnlimitePlayerTrade reply;
  reply.set_iret(pb::SUCCESS_GENERAL);
  client.Send(MsgID::MSGID_REQUEST_UNLIMITTRADER_RES, reply);
}

void Agents::OnShare(Client& client, const pb::SQUnlimitePlayerReward& request) {
  pb::SAUnlimitePlayerList& tree = TreeOf(client.account());
  pb::SAUnlimitePlayerReward reply;
  reply.set_iret(pb::FAILURE_GENERAL);
  // A user id that matches no child leaves the failure code set above.
  for (pb::UnlimitePlayerData& child : *tree.mutable_childunlimiteddata()) {
    if (child.usrid() != request.usrid()) continue;
    // Equal to the own share is allowed: with 40 percent, 40 passes while 41 and -1 get the same
    // error code. Checking first also keeps the cast below within range.
    if (request.rewardpercent() > tree.myunlimitedata().awardpercent() || request.rewardpercent() < 0) {
      reply.set_iret(kShareTooHigh);
      break;
    }
    child.set_awardpercent(static_cast<int32_t>(request.rewardpercent()));
    child.set_awardtype(pb::REWARD_BUSSINESS);
    reply.set_iret(pb::SUCCESS_GENERAL);
    reply.set_childid(child.usrid());
    reply.set_rewardpercent(child.awardpercent());
  }
  client.Send(MsgID::MSGID_REQUEST_UNLIMITSETAWARD_RES, reply);
}

}  // namespace hall::sandbox
