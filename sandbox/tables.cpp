/*
 * Reads each configuration table on its first request and keeps it, so that later calls share the
 * same rows.
 */
#include "sandbox/tables.h"

#include "engine/assets/assets.h"

namespace hall::sandbox {

const RowList& Tables::Load(std::string_view file) {
  const TableInfo* table = FindTable(file);
  if (!table) throw TableError("there is no table " + std::string(file));
  // The map stores only a view as its key, so it uses the table's own name, not the caller's.
  const auto [rows, is_new] = loaded_.try_emplace(table->file);
  if (is_new && !content_.empty()) {
    Assets assets;
    assets.AddFolder(content_ / "builtin");
    const auto bytes = assets.Find<std::string>("configs:" + std::string(file));
    if (bytes) rows->second = ReadTableFile(*table, *bytes);
  }
  return rows->second;
}

}  // namespace hall::sandbox
