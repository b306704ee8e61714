// One configuration table: its rows in file order, and an index by their key. ATableManager owns the tables;
// rows are shared, so a change made through one lookup is seen by every later one.
#pragma once

#include <cstdint>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/fwd.h"
#include "resources/tables/table_file.h"

namespace hall {

// What does not depend on the row type; scripts see tables as this.
class RecordTable {
 public:
  explicit RecordTable(const TableInfo& info) : info_(&info) {}
  static void Describe(Type<RecordTable>& type);

  // Replaces the rows with those of the table's file, taken from the start-up bundles. Throws TableError,
  // which names the bundle that holds a damaged file, and then keeps the rows that it had.
  void LoadTable();
  // The same, given the file's bytes.
  void LoadBin(std::string_view assetBuffer);
  // Shares the rows of another table. Throws TableError unless they are of this table's row type.
  void Assign(const RecordTable& other);

  std::string Name() const;
  int Count() const { return static_cast<int>(lstItems_.size()); }
  const RowList& rows() const { return lstItems_; }
  static int GetId(const pb::Message& row);

  // The first row with this key, or null. A negative key may also be given widened to unsigned 64 bits.
  std::shared_ptr<pb::Message> FindRow(int64_t key) const;
  bool ContainsKey(int64_t key) const { return itemMap_.contains(key); }
  // Throws std::out_of_range.
  std::shared_ptr<pb::Message> RowAt(int index) const;

 private:
  void SetRows(RowList rows);

  const TableInfo* info_;
  RowList lstItems_;
  std::unordered_map<int64_t, std::shared_ptr<pb::Message>> itemMap_;
};

// Using the rows takes the *_rows.pb.h header that defines Row; holding the table does not.
template <typename Row>
class AGame_RecordTable : public RecordTable {
 public:
  using RecordTable::RecordTable;

  Row* FindRecord(int64_t key) const { return static_cast<Row*>(FindRow(key).get()); }
  Row& GetRecord(int index) const { return static_cast<Row&>(*RowAt(index)); }

  // A random-access view of every row, those with a repeated key included.
  auto getLstItems() const {
    return rows() | std::views::transform([](const auto& row) -> Row& { return static_cast<Row&>(*row); });
  }
};

}  // namespace hall
