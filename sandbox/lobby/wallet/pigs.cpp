/*
 * Runs two pots behind shared messages: each player's own savings and one prize pool for
 * everybody. The hammer count decides which pot a request means, both when data is shown and when
 * the pig is struck. `PotsOf` creates a player's entry on first use, so the savings start out
 * full. Whenever savings change, through a strike or the control, `PushState` tells the client.
 */
#include "sandbox/lobby/wallet/pigs.h"

#include <algorithm>
#include <cmath>

#include "protocol/lobby/piggy_bank.pb.h"
#include "protocol/lobby/recharge.pb.h"
#include "protocol/result_code.h"
#include "sandbox/lobby/signin/players.h"

namespace hall::sandbox {
namespace {

constexpr int64_t kCapacity = 30'000 * kChip;
constexpr float kPrice = 6;
constexpr int32_t kExtra = 5'000;
constexpr int64_t kLeastWin = 1'000, kMostWin = 50'000;  // whole chips

// The messages carry 32-bit amounts, so larger ones stop at 2,147,483,647 and negative ones become
// 0 instead of wrapping.
int32_t Narrow(int64_t amount) { return static_cast<int32_t>(std::clamp<int64_t>(amount, 0, INT32_MAX)); }
// A fraction of capacity: 15,000 chips saved give 0.5. It is not capped, so savings set above
// 30,000 give more than 1.
float Fill(int64_t saved) { return static_cast<float>(saved) / static_cast<float>(kCapacity); }

}  // namespace

Pigs::Pigs(Sandbox& sandbox) : Feature(sandbox, "pigs"), players_(sandbox.Get<Players>()) {
  Handle(gate(), MsgID::MSGID_USERPAYINFO_REQ, &Pigs::OnPayInfo);
  Handle(gate(), MsgID::MSGID_PIGBANKDATA_REQ, &Pigs::OnData);
  Handle(gate(), MsgID::MSGIDNEW_GETCHIP_PIG, &Pigs::OnStrike);
  Handle(gate(), MsgID::MSGID_RESET_PIGLEVEL_REQ, &Pigs::OnReset);
  // sandbox.pigs{ hammers = 3, saved = 25000 * 1000, minimum = 20000 * 1000 }
  Control("pigs", [this](const Value& given) {
    const Account& player = this->sandbox().player();
    Pots& pots = PotsOf(player);
    pots.hammers = given["hammers"].Or(pots.hammers);
    // `exchange` stores the new amount and hands back the old one for the comparison below. A key
    // left out keeps its present value.
    const int64_t saved = std::exchange(pots.saved, given["saved"].Or(pots.saved));
    minimum_ = given["minimum"].Or(minimum_);
    if (pots.saved != saved) PushState(player);
    return Value::Map{{"hammers", Value(pots.hammers)}, {"saved", Value(pots.saved)}, {"pool", Value(pool_)}};
  });
}

// Only what the piggy bank and the gold pig need; the rest of the pay information stays at its defaults.
void Pigs::OnPayInfo(Client& client, const pb::UserPayInfoReq& request) { SendPayInfo(client.account()); }

void Pigs::SendPayInfo(const Account& account) {
  const Pots& pots = PotsOf(account);
  pb::UserPayInfoRes reply;
  reply.set_iresultid(kResultSuccess);
  reply.set_iusersavingpotchips(Narrow(pots.saved));
  // Rounded to whole percent: 20,000 of 30,000 chips is sent as 67.
  reply.set_iusersavingpotratio(static_cast<int32_t>(std::lround(Fill(pots.saved) * 100)));
  reply.set_ishavegoldpig(pots.hammers > 0 ? 1 : 0);
  gate().SendTo(account, MsgID::MSGID_USERPAYINFO_RES, reply);
}

void Pigs::PushState(const Account& account) {
  pb::PigglyBankStateRes push;
  push.set_fstate(Fill(PotsOf(account).saved));
  push.set_ichipscount(Narrow(PotsOf(account).saved));
  gate().SendTo(account, MsgID::MSGID_PIGGLYBANKSTATE_RES, push);
}

void Pigs::OnData(Client& client, const pb::PigBankDataReq& request) {
  const Pots& pots = PotsOf(client.account());
  pb::PigBankDataRes reply;
  reply.set_ihammer(pots.hammers);
  // With a hammer the client gets only the shared pool; price, minimum and extra chips belong to
  // the piggy bank.
  if (pots.hammers > 0) {
    reply.set_ichipscount(Narrow(pool_));
  } else {
    reply.set_fstate(Fill(pots.saved));
    reply.set_fprice(kPrice);
    reply.set_ichipscount(Narrow(pots.saved));
    reply.set_imingetchip(Narrow(minimum_));
    reply.set_iextrachip(kExtra);
  }
  client.Send(MsgID::MSGID_PIGBANKDATA_RES, reply);
}

void Pigs::OnStrike(Client& client) {
  Account& account = client.account();
  Pots& pots = PotsOf(account);
  pb::SAGetChipPig reply;
  int64_t paid = 0;
  bool broken = false;
  // A hammer goes first, even when the savings could be broken too.
  if (pots.hammers > 0) {
    --pots.hammers;
    // The draw is in whole chips and capped by what the pool still holds, so the pool cannot fall
    // below zero. A draw of 40,000 from a pool of 25,000 pays 25,000.
    paid = std::min(pool_, (kLeastWin + chance().Range64(0, kMostWin - kLeastWin + 1)) * kChip);
    pool_ -= paid;
    reply.set_ret(pb::SAGetChipPig::eGetChipPigType_Ok);
  } else if (pots.saved >= minimum_ && pots.saved > 0) {
    // Breaking the bank pays all the savings and leaves it at zero.
    paid = std::exchange(pots.saved, 0);
    broken = true;
    reply.set_ret(pb::SAGetChipPig::eGetChipPigType_Ok);
  } else {
    reply.set_ret(pb::SAGetChipPig::eGetChipPigType_LittleThanMinSaveing);
  }
  if (paid > 0) wallet().Give(account, paid);
  if (reply.ret() == pb::SAGetChipPig::eGetChipPigType_Ok) reply.set_pigchip(std::to_string(paid));
  client.Send(MsgID::MSGIDNEW_GETCHIP_PIG, reply);
  if (paid > 0) players_.SendShortData(account);
  // Only a broken bank changes the savings, so a hammer strike sends no state.
  if (broken) PushState(account);
}

void Pigs::OnReset(Client& client, const pb::ResetPigLevelReq& request) {
  pb::ResetPigLevelRes reply;
  reply.set_iresultid(kResultSuccess);
  reply.set_iplayerid(client.account().id);
  client.Send(MsgID::MSGID_RESET_PIGLEVEL_RES, reply);
}

}  // namespace hall::sandbox
