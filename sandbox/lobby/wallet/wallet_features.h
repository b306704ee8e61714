#pragma once

namespace hall::sandbox {

class Sandbox;

// The safe box, transfers, exchanges, purchases, the pigs, the agent system, cash-out and the prize lottery.
// `Players` and `PostOffice` come first.
void AddWallet(Sandbox& sandbox);

}  // namespace hall::sandbox
