/*
 * Pays out free chips after timed waits, a gift that grows with the VIP level, and an extra VIP
 * reward that a control lays ready. Free creates a player's timer at first use, and OnFreeInfo and
 * OnFreeClaim both go through it, so what is shown and what is paid come from the same count and
 * due time. An extra reward waits in its own map from the control's push until OnVipExtra pays and
 * removes it. Times are sandbox seconds from now().
 */
#include "sandbox/lobby/profile/gifts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "protocol/lobby/result.pb.h"
#include "protocol/lobby/reward.pb.h"
#include "protocol/result_code.h"
#include "sandbox/lobby/signin/players.h"

namespace hall::sandbox {
namespace {

// The waits before each of the day's claims, and what each brings.
constexpr std::array kWaits = {600.0, 300.0, 600.0, 1200.0, 1800.0, 3600.0};
// Runs parallel to kWaits: after wait n, claim n brings entry n. Keep both the same length,
// because the number of claims is checked against this array.
constexpr std::array kFreeChips = {500 * kChip,  1000 * kChip, 1500 * kChip,
                                   2000 * kChip, 3000 * kChip, 5000 * kChip};
constexpr int64_t kVipGiftPerLevel = 1000 * kChip;

}  // namespace

Gifts::Gifts(Sandbox& sandbox) : Feature(sandbox, "gifts") {
  Handle(gate(), MsgID::MSGID_FREECHIPS_INFO_REQ, &Gifts::OnFreeInfo);
  Handle(gate(), MsgID::MSGID_GET_FREECHIPS_REQ, &Gifts::OnFreeClaim);
  Handle(gate(), MsgID::MSGID_GETVIPCHIPS_REQ, &Gifts::OnVipGift);
  Handle(gate(), MsgID::MSGID_GETVIP_EXTRAREWARDS_REQ, &Gifts::OnVipExtra);
  // sandbox.vip_extra{ chips = 25000 }: an extra reward for the player, announced at once.
  Control("vip_extra", [this](const Value& given) {
    Account& player = this->sandbox().player();
    // A new reward replaces one still waiting; they do not add up.
    extra_[player.id] = given["chips"].As<int64_t>();
    pb::VipExtraRewardsRes push;
    push.set_ichipscount(static_cast<int32_t>(extra_[player.id]));
    gate().SendTo(player, MsgID::MSGID_VIP_EXTRAREWARDS_RES, push);
  });
  // sandbox.free_chips{ wait = 0 }: the next free chips are due that many seconds from now.
  Control("free_chips", [this](const Value& given) {
    // Only the due time moves. The number of claims stays, so a player who has taken all six still
    // gets nothing.
    Free(this->sandbox().player()).nextAt = now() + given["wait"].As<double>();
  });
}

// The first wait of 600 s starts when a player's entry is first needed, by a request or by the
// control.
Gifts::FreeChips& Gifts::Free(const Account& account) {
  const auto [found, added] = free_.try_emplace(account.id);
  if (added) found->second.nextAt = now() + kWaits[0];
  return found->second;
}

void Gifts::OnFreeInfo(Client& client) {
  const FreeChips& free = Free(client.account());
  pb::FreeChipsInfoRes reply;
  const bool left = free.taken < std::ssize(kFreeChips);
  // Rounded up, so 0.2 s left shows as 1 and the client does not see 0 before a claim would
  // succeed. The max turns an overdue time into 0.
  reply.set_ilefttime(left ? static_cast<int32_t>(std::ceil(std::max(0.0, free.nextAt - now()))) : 0);
  reply.set_ichipscount(left ? static_cast<int32_t>(kFreeChips[free.taken]) : 0);
  reply.set_ihavegettimes(free.taken);
  client.Send(MsgID::MSGID_FREECHIPS_INFO_RES, reply);
}

void Gifts::OnFreeClaim(Client& client) {
  Account& account = client.account();
  FreeChips& free = Free(account);
  pb::GetFreeChipsRes reply;
  // Checked before the time, and it also keeps `taken` a valid index for the branch that pays.
  if (free.taken >= std::ssize(kFreeChips)) {
    reply.set_iresultid(pb::ERR_RECIEVECOUNTS_OVERLIMIT);
  } else if (now() < free.nextAt) {
    reply.set_iresultid(pb::ERR_TIME_NOT);
  } else {
    // Read before `taken` moves on, as the index is that of the claim being paid.
    const int64_t chips = kFreeChips[free.taken];
    wallet().Give(account, chips);
    ++free.taken;
    // The next wait runs from this claim, not from when it fell due: after the first claim it is
    // 300 s. After the sixth there is no further wait to read.
    if (free.taken < std::ssize(kWaits)) free.nextAt = now() + kWaits[free.taken];
    reply.set_iresultid(kResultSuccess);
    reply.set_ichipscount(static_cast<int32_t>(chips));
  }
  reply.set_ihavegettimes(free.taken);
  client.Send(MsgID::MSGID_GET_FREECHIPS_RES, reply);
}

void Gifts::OnVipGift(Client& client) {
  Account& account = client.account();
  pb::ResVipGiveChips reply;
  if (account.vip < 1) {
    reply.set_iresultid(pb::ERR_VIPLEVEL_LOW);
  } else {
    // VIP level 3 brings 3000 * kChip.
    const int64_t chips = account.vip * kVipGiftPerLevel;
    wallet().Give(account, chips);
    reply.set_iresultid(kResultSuccess);
    reply.set_ichips(static_cast<int32_t>(chips));
  }
  client.Send(MsgID::MSGID_GETVIPCHIPS_RES, reply);
}

void Gifts::OnVipExtra(Client& client) {
  Account& account = client.account();
  pb::GetVipExtraRewardsRes reply;
  const auto waiting = extra_.find(account.id);
  // The test against end() must come before `second` is read.
  if (account.vip < 1 || waiting == extra_.end() || waiting->second <= 0) {
    // A level below 1 is reported ahead of a missing reward when both hold.
    reply.set_iresultid(account.vip < 1 ? pb::ERR_VIPLEVEL_LOW : pb::ERR_RECIEVECOUNTS_OVERLIMIT);
  } else {
    wallet().Give(account, waiting->second);
    reply.set_iresultid(kResultSuccess);
    reply.set_ichipscount(static_cast<int32_t>(waiting->second));
    // Erased last, since the reply still reads the amount through this iterator; once gone, a
    // second request is refused.
    extra_.erase(waiting);
  }
  client.Send(MsgID::MSGID_GETVIP_EXTRAREWARDS_RES, reply);
}

}  // namespace hall::sandbox
