// The configuration tables and their file format: a 16-bit row count, then each row as a 16-bit length and
// a message, all little-endian. The client reads these files and the packer writes them.
#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "protocol/message.h"

namespace hall {

class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  TableError(const std::string& what, std::string bundle)
      : std::runtime_error(what), bundle(std::move(bundle)) {}

  // The downloaded bundle that holds the damaged file; empty for a missing file or one of the built-in
  // folders.
  std::string bundle;
};

struct TableInfo {
  std::string_view file;
  std::string_view row_type;  // in hall.rows
  int twin_tag = 0;           // the column that this file holds in its other type
};

using RowList = std::vector<std::shared_ptr<pb::Message>>;

// In the order of loading.
std::span<const TableInfo> AllTables();

// Null when no table has this file name.
const TableInfo* FindTable(std::string_view file);

std::unique_ptr<pb::Message> NewRow(const TableInfo& table);

// Throws TableError when the file is cut short or a row does not decode. Bytes after the last row are
// ignored.
RowList ReadTableFile(const TableInfo& table, std::string_view bytes);

// Throws TableError when the rows do not fit the format, or set the twin column that this table does not
// hold.
std::string WriteTableFile(const TableInfo& table, const RowList& rows);

}  // namespace hall
