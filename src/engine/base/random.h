// A source of chance. `The<Random>()` is the client's shared one; a seed makes any of them repeat.
#pragma once

#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>

namespace hall {

class Random {
 public:
  Random();  // Seeded by the system.
  explicit Random(uint64_t seed) : state_(seed) {}

  void Seed(uint64_t seed) { state_ = seed; }
  // A seed of its own for each name, from one seed: streams that draw apart do not disturb each other.
  static uint64_t StreamSeed(uint64_t seed, std::string_view name) {
    for (const unsigned char letter : name) seed = Random(seed ^ letter).Bits();
    return seed;
  }
  uint64_t Bits();

  // From `min` up to but without `limit`; `min` when that is empty.
  int Range(int min, int limit) { return static_cast<int>(Range64(min, limit)); }
  int64_t Range64(int64_t min, int64_t limit);
  float Range(float min, float max) { return min + (max - min) * Share(); }
  // 0 <= share < 1.
  float Share();
  bool Chance(float probability) { return Share() < probability; }

  template <class Items>
  auto& Pick(Items& items) {
    return items[Range64(0, static_cast<int64_t>(std::size(items)))];
  }

  template <class Items>
  void Shuffle(Items& items) {
    for (auto left = static_cast<int64_t>(std::size(items)); left > 1; --left) {
      std::swap(items[left - 1], items[Range64(0, left)]);
    }
  }

 private:
  uint64_t state_;
};

}  // namespace hall
