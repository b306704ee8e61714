/*
 * Loads one table's rows and finds them by key or position. LoadTable picks the file, LoadBin
 * decodes it, and SetRows replaces the list and its index together, so the two stay in step.
 * Assign ends in SetRows too, with another table's rows.
 */
#include "resources/tables/record_table.h"

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "core/base/global_variable.h"
#include "core/base/language.h"
#include "engine/assets/assets.h"
#include "engine/base/type.h"

namespace hall {
namespace {

constexpr int kKeyTag = 1;
// Doubles as "no key": a row whose keyId is -1 is in the list but not in the index.
constexpr int kNoKey = -1;

struct TableSource {
  std::shared_ptr<const std::string> bytes;
  std::string bundle;  // empty for the built-in folders
};

// A table in the language's own bundle or folder wins over the common one.
TableSource FindTableFile(std::string_view file) {
  // In debug mode "Task" is sought as "lanPackage/2/Task" and then "ABin/Task", given language
  // number 2; otherwise as "lanPackage:2/Task" and then "configs:Task".
  const bool builtIn = globals().debugMode;
  const auto source = [builtIn](std::string_view bundle, std::string path) -> TableSource {
    const std::string asset = builtIn ? fmt::format("{}/{}", bundle == "configs" ? "ABin" : bundle, path)
                                      : fmt::format("{}:{}", bundle, path);
    return {The<Assets>().Find<std::string>(asset), builtIn ? "" : std::string(bundle)};
  };
  if (auto localised = source("lanPackage", fmt::format("{}/{}", language().number, file)); localised.bytes)
    return localised;
  return source("configs", std::string(file));
}

}  // namespace

void RecordTable::Describe(Type<RecordTable>& type) {
  type.Computed("Name", &RecordTable::Name).Computed("Count", &RecordTable::Count);
  type.Method("getLstItems", &RecordTable::rows)
      .Method("FindRecord", &RecordTable::FindRow)
      .Method("ContainsKey", &RecordTable::ContainsKey)
      .Method("GetRecord", &RecordTable::RowAt)
      .Method("GetId", [](RecordTable&, const pb::Message& row) { return GetId(row); })
      .Method("LoadBin", &RecordTable::LoadBin);
}

void RecordTable::LoadTable() {
  const TableSource found = FindTableFile(info_->file);
  if (!found.bytes) throw TableError(fmt::format("Table {}: there is no such file", info_->file));
  try {
    LoadBin(*found.bytes);
  } catch (const TableError& error) {
    // LoadBin sees only bytes, so the bundle's name is added here.
    throw TableError(error.what(), found.bundle);
  }
}

// The file is decoded in full before SetRows is entered, so a failure leaves list and index as
// they were.
void RecordTable::LoadBin(std::string_view assetBuffer) { SetRows(ReadTableFile(*info_, assetBuffer)); }

void RecordTable::Assign(const RecordTable& other) {
  // AGame_RecordTable casts rows to its Row without a check, so rows of another type must not get
  // in.
  if (other.info_->row_type != info_->row_type) {
    throw TableError(fmt::format("Table {} cannot hold the rows of {}", info_->file, other.info_->file));
  }
  SetRows(other.lstItems_);
}

void RecordTable::SetRows(RowList rows) {
  lstItems_ = std::move(rows);
  itemMap_.clear();
  for (const auto& row : lstItems_) {
    // The first row with a key stays in the index: keys 5, 7, 5 give three rows but two index
    // entries.
    if (const int key = GetId(*row); key != kNoKey) itemMap_.try_emplace(key, row);
  }
}

std::string RecordTable::Name() const { return fmt::format("ABin/{}", info_->file); }

int RecordTable::GetId(const pb::Message& row) {
  const auto* column = row.GetDescriptor()->FindFieldByNumber(kKeyTag);
  // The name is checked as well as the tag, because a row type may use its first tag for another
  // column. Such rows can be reached only by position.
  return column && column->name() == "keyId" ? row.GetReflection()->GetInt32(row, column) : kNoKey;
}

std::shared_ptr<pb::Message> RecordTable::FindRow(int64_t key) const {
  const auto found = itemMap_.find(key);
  return found != itemMap_.end() ? found->second : nullptr;
}

// A negative index converts to a huge one, so at() throws for it too.
std::shared_ptr<pb::Message> RecordTable::RowAt(int index) const { return lstItems_.at(index); }

}  // namespace hall
