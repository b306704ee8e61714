#include "sandbox/lobby/wallet/wallet_features.h"

#include "sandbox/lobby/wallet/agents.h"
#include "sandbox/lobby/wallet/cash_out.h"
#include "sandbox/lobby/wallet/gift_codes.h"
#include "sandbox/lobby/wallet/pigs.h"
#include "sandbox/lobby/wallet/prize_lottery.h"
#include "sandbox/lobby/wallet/safe_box.h"
#include "sandbox/lobby/wallet/shop.h"
#include "sandbox/lobby/wallet/transfers.h"

namespace hall::sandbox {

void AddWallet(Sandbox& sandbox) {
  sandbox.Add<SafeBox>();
  sandbox.Add<Transfers>();
  sandbox.Add<Shop>();
  sandbox.Add<Pigs>();
  sandbox.Add<CashOut>();
  sandbox.Add<GiftCodes>();
  sandbox.Add<PrizeLottery>();
  sandbox.Add<Agents>();
}

}  // namespace hall::sandbox
