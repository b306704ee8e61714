#include "lobby/wallet/register.h"

#include "engine/base/type.h"
#include "lobby/wallet/bank/bank_proxy.h"
#include "lobby/wallet/bank/bank_window.h"

namespace hall {
namespace {

void AddTypes(Types& types) { types.Add<BankProxy, BankRecordItem, BankWindow>(); }

}  // namespace

void RegisterWallet(Types& types) { AddTypes(types); }

}  // namespace hall
