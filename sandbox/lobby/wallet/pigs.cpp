#include "sandbox/lobby/wallet/pigs.h"

#include <algorithm>

#include "protocol/lobby/piggy_bank.pb.h"
#include "protocol/result_code.h"
#include "sandbox/lobby/signin/players.h"

namespace hall::sandbox {
namespace {

constexpr int64_t kCapacity = 30'000 * kChip;
constexpr float kPrice = 6;
constexpr int32_t kExtra = 5'000;
constexpr int64_t kLeastWin = 1'000, kMostWin = 50'000;  // whole chips

int32_t Narrow(int64_t amount) { return static_cast<int32_t>(std::clamp<int64_t>(amount, 0, INT32_MAX)); }

}  // namespace

Pigs::Pigs(Sandbox& sandbox) : Feature(sandbox, "pigs"), players_(sandbox.Get<Players>()) {
  Handle(gate(), MsgID::MSGID_PIGBANKDATA_REQ, &Pigs::OnData);
  Handle(gate(), MsgID::MSGIDNEW_GETCHIP_PIG, &Pigs::OnStrike);
  Handle(gate(), MsgID::MSGID_RESET_PIGLEVEL_REQ, &Pigs::OnReset);
  // sandbox.pigs{ hammers = 3, saved = 25000 * 1000, minimum = 20000 * 1000 }
  Control("pigs", [this](const Value& given) {
    Pots& pots = PotsOf(this->sandbox().player());
    pots.hammers = given["hammers"].Or(pots.hammers);
    pots.saved = given["saved"].Or(pots.saved);
    minimum_ = given["minimum"].Or(minimum_);
    return Value::Map{{"hammers", Value(pots.hammers)}, {"saved", Value(pots.saved)}, {"pool", Value(pool_)}};
  });
}

void Pigs::OnData(Client& client, const pb::PigBankDataReq& request) {
  const Pots& pots = PotsOf(client.account());
  pb::PigBankDataRes reply;
  reply.set_ihammer(pots.hammers);
  if (pots.hammers > 0) {
    reply.set_ichipscount(Narrow(pool_));
  } else {
    reply.set_fstate(static_cast<float>(pots.saved) / static_cast<float>(kCapacity));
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
  if (pots.hammers > 0) {
    --pots.hammers;
    paid = std::min(pool_, (kLeastWin + chance().Range64(0, kMostWin - kLeastWin + 1)) * kChip);
    pool_ -= paid;
    reply.set_ret(pb::SAGetChipPig::eGetChipPigType_Ok);
  } else if (pots.saved >= minimum_ && pots.saved > 0) {
    paid = std::exchange(pots.saved, 0);
    reply.set_ret(pb::SAGetChipPig::eGetChipPigType_Ok);
  } else {
    reply.set_ret(pb::SAGetChipPig::eGetChipPigType_LittleThanMinSaveing);
  }
  if (paid > 0) wallet().Give(account, paid);
  if (reply.ret() == pb::SAGetChipPig::eGetChipPigType_Ok) reply.set_pigchip(std::to_string(paid));
  client.Send(MsgID::MSGIDNEW_GETCHIP_PIG, reply);
  if (paid > 0) players_.SendShortData(account);
}

void Pigs::OnReset(Client& client, const pb::ResetPigLevelReq& request) {
  pb::ResetPigLevelRes reply;
  reply.set_iresultid(kResultSuccess);
  reply.set_iplayerid(client.account().id);
  client.Send(MsgID::MSGID_RESET_PIGLEVEL_RES, reply);
}

}  // namespace hall::sandbox
