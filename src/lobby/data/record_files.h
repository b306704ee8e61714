// Keeps the account's two histories (`globals().bankRecordData` and `scRecordData`) in files of the data
// folder. Each holds the newest fifty records, and is written whole after every change.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/wallet_records.h"

namespace hall {

// Letters, digits and "_-.@+" stay; every other byte becomes "%XX".
std::string EscapeFileName(std::string_view name);
// "<prefix><account>.json". A player who has typed no account is known by "#" and the user id.
std::string AccountFileName(std::string_view prefix);

// Fills each history that is still empty. A damaged file is logged, and counts as none.
void LoadRecords();

// Both stamp the record with the time.
void AddBankRecord(BankRecordItemData record);
void AddTransferRecord(SCRecordItemData record);
// Those of a transfer that has been cancelled.
void RemoveTransferRecords(int64_t emailId);

}  // namespace hall
