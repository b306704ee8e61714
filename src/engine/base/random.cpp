#include "engine/base/random.h"

#include <random>

namespace hall {

Random::Random() : state_(std::random_device()()) {}

// SplitMix64: the same numbers from the same seed with every compiler and library.
uint64_t Random::Bits() {
  uint64_t bits = state_ += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int64_t Random::Range64(int64_t min, int64_t limit) {
  if (limit <= min) return min;
  const uint64_t span = static_cast<uint64_t>(limit) - static_cast<uint64_t>(min);
  return static_cast<int64_t>(static_cast<uint64_t>(min) + Bits() % span);
}

float Random::Share() { return static_cast<float>(Bits() >> 40) / (1 << 24); }

}  // namespace hall
