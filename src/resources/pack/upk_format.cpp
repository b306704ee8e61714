/*
 * Reads and writes the table at the front of a pack. ReadPackTable takes the count and then one
 * entry at a time, checking each before it is kept, so the caller gets a complete list or an
 * exception. LayOutPackTable does the reverse and returns the table alone; its caller must append
 * the data in the order of the entries.
 */
#include "resources/pack/upk_format.h"

#include <fmt/format.h>

#include <istream>
#include <limits>
#include <stdexcept>
#include <unordered_set>

namespace hall {
namespace {

constexpr int kNumberSize = 4;
constexpr int kEntryHeaderSize = 4 * kNumberSize;
// Checked before the path is read, so that a damaged length cannot ask for a huge buffer.
constexpr int32_t kMaxPathLength = 4096;

// The count must not be negative, as the cast would turn it into an enormous size.
std::string ReadBytes(std::istream& pack, int32_t count) {
  std::string bytes(static_cast<size_t>(count), '\0');
  if (!pack.read(bytes.data(), count)) throw std::runtime_error("The pack's table is cut short");
  return bytes;
}

int32_t ReadNumber(std::istream& pack) {
  const std::string bytes = ReadBytes(pack, kNumberSize);
  uint32_t value = 0;
  // Goes from the last byte to the first: 01 02 00 00 gives 0x0201, which is 513. The cast to
  // uint8_t keeps bytes above 127 from being sign-extended.
  for (size_t i = bytes.size(); i-- > 0;) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return static_cast<int32_t>(value);
}

int32_t Narrow(size_t value) {
  if (value > std::numeric_limits<int32_t>::max()) throw std::runtime_error("The pack would be too large");
  return static_cast<int32_t>(value);
}

void AppendNumber(std::string& table, int32_t value) {
  for (int i = 0; i < kNumberSize; ++i) table += static_cast<char>(value >> 8 * i);
}

OneFileInfor ReadEntry(std::istream& pack, int64_t packSize) {
  OneFileInfor entry;
  entry.id = ReadNumber(pack);
  entry.startPos = ReadNumber(pack);
  entry.size = ReadNumber(pack);
  const int32_t pathLength = ReadNumber(pack);
  // A length out of range leaves the path empty, which the next check then refuses for want of a
  // slash.
  if (pathLength >= 0 && pathLength <= kMaxPathLength) entry.path = ReadBytes(pack, pathLength);
  if (entry.path.find('/') == std::string::npos || entry.path.find('\0') != std::string::npos) {
    throw std::runtime_error(fmt::format("Entry {} of the pack has no usable path", entry.id));
  }
  // Added in 64 bits, because a start of 2147483647 and a size of 1 would overflow 32.
  if (entry.startPos < 0 || entry.size < 0 || int64_t{entry.startPos} + entry.size > packSize) {
    throw std::runtime_error(fmt::format("The data of entry {} lies outside the pack", entry.id));
  }
  return entry;
}

}  // namespace

std::vector<OneFileInfor> ReadPackTable(std::istream& pack) {
  const int64_t packSize = pack.seekg(0, std::ios::end).tellg();
  pack.seekg(0);
  std::vector<OneFileInfor> entries;
  std::unordered_set<int32_t> ids;
  // A count of zero or less gives an empty list.
  for (int32_t left = ReadNumber(pack); left > 0; --left) {
    const OneFileInfor& entry = entries.emplace_back(ReadEntry(pack, packSize));
    if (!ids.insert(entry.id).second)
      throw std::runtime_error(fmt::format("The pack repeats the id {}", entry.id));
  }
  return entries;
}

std::string LayOutPackTable(std::vector<OneFileInfor>& entries) {
  size_t position = kNumberSize;
  // The data begins after the whole table, so its length is needed first. Paths "a/b" and "a/cd"
  // make 4 + 19 + 20 = 43 bytes; if the first entry holds 10 bytes, the entries start at 43 and
  // 53.
  for (const OneFileInfor& entry : entries) position += kEntryHeaderSize + entry.path.size();

  std::string table;
  AppendNumber(table, Narrow(entries.size()));
  for (int32_t id = 0; OneFileInfor & entry : entries) {
    entry.id = id++;
    entry.startPos = Narrow(position);
    entry.size = Narrow(entry.data.size());
    position += entry.data.size();
    for (const int32_t number : {entry.id, entry.startPos, entry.size, Narrow(entry.path.size())}) {
      AppendNumber(table, number);
    }
    table += entry.path;
  }
  return table;
}

}  // namespace hall
