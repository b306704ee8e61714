// The script pack's table: a count, then per entry its id, start, size, path length and path. Every number is
// a 32-bit little-endian integer; the entries' bytes follow, each at its start.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace hall {

struct OneFileInfor {
  int32_t id = 0;
  int32_t startPos = 0;
  int32_t size = 0;
  std::string path;
  std::string data;  // Filled only while packing.
};

// Throws std::runtime_error for a table cut short, a repeated id, a path without a folder, or data that lies
// outside the pack.
std::vector<OneFileInfor> ReadPackTable(std::istream& pack);

// Numbers the entries, lays their data out behind the table and gives the table's bytes.
std::string LayOutPackTable(std::vector<OneFileInfor>& entries);

}  // namespace hall
