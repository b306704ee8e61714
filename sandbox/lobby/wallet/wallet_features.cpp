#include "sandbox/lobby/wallet/wallet_features.h"

#include "sandbox/lobby/wallet/safe_box.h"

namespace hall::sandbox {

void AddWallet(Sandbox& sandbox) { sandbox.Add<SafeBox>(); }

}  // namespace hall::sandbox
