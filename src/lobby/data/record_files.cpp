/*
 * Keeps the bank and transfer histories in step with their JSON files. Loading and saving both
 * take the file name from AccountFileName, so the account must be settled before either runs, and
 * the lists in the globals must belong to that same account. LoadRecords has to come before the
 * first record is added, since each save replaces the file with the list in memory.
 */
#include "lobby/data/record_files.h"

#include <cctype>

#include "core/base/files_util.h"
#include "core/base/global_variable.h"
#include "core/base/time_util.h"
#include "lobby/data/account_util.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr std::string_view kBankFile = "BankRecord";
constexpr std::string_view kTransferFile = "SendChipRecord";
constexpr std::string_view kSafeMarks = "_-.@+";
constexpr int kTimeText = 2334;
constexpr size_t kMostRecords = 50;

template <class History>
void Load(History& history, std::string_view file) {
  // A list that already holds records is left alone, so a second load cannot drop what was added
  // since. An empty one is read from its file again on every call.
  if (!history.dataList.empty()) return;
  history = FilesUtil::StringToObj<History>(FilesUtil::GetJsonString(AccountFileName(file)));
}

template <class History, class Record>
void Add(History& history, std::string_view file, Record record) {
  const LocalTime now = LocalTime::Now();
  record.time = LanUtil::getValue(kTimeText, now.year, now.Format("MM"), now.Format("dd"), now.Format("HH"),
                                  now.Format("mm"), now.Format("ss"));
  auto& records = history.dataList;
  records.push_back(std::move(record));
  // With 51 records the range ends one past the first, so just the oldest goes; a longer list read
  // from a file is cut to fifty in one step.
  if (records.size() > kMostRecords) records.erase(records.begin(), records.end() - kMostRecords);
  FilesUtil::SaveJsonString(history, AccountFileName(file));
}

}  // namespace

std::string EscapeFileName(std::string_view name) {
  std::string escaped;
  for (const char character : name) {
    // The character test is undefined for negative values, which the bytes of non-ASCII text can
    // be where char is signed.
    const auto byte = static_cast<unsigned char>(character);
    const bool safe = std::isalnum(byte) || kSafeMarks.find(character) != std::string_view::npos;
    // A space becomes "%20". The percent sign is itself escaped, to "%25", so two different names
    // cannot give the same file name.
    escaped += safe ? std::string(1, character) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}

std::string AccountFileName(std::string_view prefix) {
  const std::string type = AccountUtil::LoginType();
  const bool typed = type == ELoginType::account || type == ELoginType::phone;
  // A typed "#" would be escaped to "%23", so a file named by user id cannot clash with one named
  // by a typed account.
  const std::string owner =
      typed ? EscapeFileName(AccountUtil::LoginAccount()) : fmt::format("#{}", AccountUtil::UserID());
  return fmt::format("{}{}.json", prefix, owner);
}

void LoadRecords() {
  Load(globals().bankRecordData, kBankFile);
  Load(globals().scRecordData, kTransferFile);
}

void AddBankRecord(BankRecordItemData record) { Add(globals().bankRecordData, kBankFile, std::move(record)); }

void AddTransferRecord(SCRecordItemData record) {
  Add(globals().scRecordData, kTransferFile, std::move(record));
}

void RemoveTransferRecords(int64_t emailId) {
  SCRecordData& history = globals().scRecordData;
  std::erase_if(history.dataList,
                [emailId](const SCRecordItemData& record) { return record.emailId == emailId; });
  FilesUtil::SaveJsonString(history, AccountFileName(kTransferFile));
}

}  // namespace hall
