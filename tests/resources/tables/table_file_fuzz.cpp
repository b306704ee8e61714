// Feeds arbitrary files to the table reader; the first byte picks the table.
#include <cstdint>
#include <string_view>

#include "resources/tables/record_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hall;
  if (size == 0) return 0;
  RecordTable table(AllTables()[data[0] % AllTables().size()]);
  try {
    table.LoadBin({reinterpret_cast<const char*>(data) + 1, size - 1});
  } catch (const TableError&) {
    // Refusing a file is the reader's job; anything else is a finding.
  }
  return 0;
}
