// A sound file for tests that need a clip of a known length.
#pragma once

#include <cstdint>
#include <string>

namespace hall {

// At 8,000 one-byte samples a second.
inline std::string SilentWav(uint16_t samples) {
  const std::string size{static_cast<char>(samples), static_cast<char>(samples >> 8), 0, 0};
  return std::string("RIFF\xff\xff\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x8\0data", 40) +
         size + std::string(samples, '\x80');
}

}  // namespace hall
