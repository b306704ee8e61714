/*
 * Pays the chips of a known code to a player once. A request is looked up, marked as used and only
 * then paid; the control can add or reprice codes at any time.
 */
#include "sandbox/lobby/wallet/gift_codes.h"

#include "protocol/lobby/bank.pb.h"
#include "protocol/lobby/result.pb.h"
#include "sandbox/lobby/signin/players.h"

namespace hall::sandbox {

GiftCodes::GiftCodes(Sandbox& sandbox) : Feature(sandbox, "gift codes"), players_(sandbox.Get<Players>()) {
  codes_ = {{"WELCOME2026", 5'000 * kChip}, {"LUCKY88", 888 * kChip}};
  Handle(gate(), MsgID::MSGID_REDEEM_CODE, &GiftCodes::OnRedeem);
  // sandbox.gift_code{ code = "SPRING", chips = 1000 * 1000 }
  Control("gift_code",
          [this](const Value& code) { codes_[code["code"].AsText()] = code["chips"].Or<int64_t>(0); });
}

void GiftCodes::OnRedeem(Client& client, const pb::SQRedeemCode& request) {
  Account& account = client.account();
  pb::SARedeemCode reply;
  // `find` adds no entry for an unknown text, and the match is exact, including case. The pair of
  // player and code marks use, so repricing a code does not let a player redeem it again.
  const auto code = codes_.find(request.stcode());
  if (code == codes_.end()) {
    reply.set_iret(pb::ERR_REDEEM_FAIL_CODE);
  } else if (!used_.insert({account.id, code->first}).second) {
    reply.set_iret(pb::ERR_REDEEM_FAIL_GOT);
  } else {
    wallet().Give(account, code->second);
    reply.set_iret(pb::SUCCESS_GENERAL);
  }
  client.Send(MsgID::MSGID_REDEEM_CODE, reply);
  if (reply.iret() == pb::SUCCESS_GENERAL) players_.SendShortData(account);
}

}  // namespace hall::sandbox
