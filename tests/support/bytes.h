// Spells out bytes in tests.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace hall {

// The bytes that hexadecimal numbers between blanks stand for: "08 E8 07".
inline std::string Bytes(std::string_view hex) {
  std::istringstream numbers{std::string(hex)};
  std::string bytes;
  for (int byte = 0; numbers >> std::hex >> byte;) bytes += static_cast<char>(byte);
  return bytes;
}

}  // namespace hall
