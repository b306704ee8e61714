// The XOR scramble of scripts, bundles and `XorHex`. It keeps files from being read at a glance and protects
// nothing: scripts are trusted for their signature. Scrambling twice gives the plain bytes back.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace hall {

// XORs `bytes` in place with `key`, repeated as often as needed. An empty key changes nothing.
inline void ScrambleInPlace(std::span<char> bytes, std::string_view key) {
  if (key.empty()) return;
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
}

inline std::string Scramble(std::string bytes, uint8_t key) {
  ScrambleInPlace(bytes, std::string(1, static_cast<char>(key)));
  return bytes;
}

}  // namespace hall
