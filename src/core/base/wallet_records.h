// The safe-box and chip-transfer histories of the signed-in account, oldest first. `GlobalVariable` owns them
// and the wallet keeps them in local files. Amounts are thousandths of a chip.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hall {

struct BankRecordItemData {
  int64_t id = 0;
  std::string time;
  int type = 0;  // 0 is a deposit, 1 a withdrawal.
  int64_t num = 0;
  int64_t beforeNum = 0;
  int64_t afterNum = 0;
};

struct BankRecordData {
  std::vector<BankRecordItemData> dataList;
};

struct SCRecordItemData {
  std::string time;
  int sendId = 0;
  int tarId = 0;
  int64_t num = 0;
  int64_t emailId = 0;  // The mail that carries the transfer.
};

struct SCRecordData {
  std::vector<SCRecordItemData> dataList;
};

}  // namespace hall
