// Whatever the bytes, the pack's table is refused or names only data that the pack holds.
#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "resources/pack/upk_format.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  std::istringstream pack(std::string(data, size));
  try {
    for (const hall::OneFileInfor& entry : hall::ReadPackTable(pack)) {
      if (static_cast<size_t>(entry.startPos) > size ||
          static_cast<size_t>(entry.size) > size - entry.startPos) {
        std::abort();
      }
    }
  } catch (const std::runtime_error&) {
    // Refused.
  }
  return 0;
}
