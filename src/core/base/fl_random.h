// A generator whose draws depend only on its seed, so that two parties holding one seed draw the same
// numbers. Every draw is 0 to 32,767 and becomes the next seed.
#pragma once

#include <cstdint>

namespace hall {

class FLRandom {
 public:
  FLRandom() { RefreshSeed(); }
  explicit FLRandom(int64_t nSeed) : seed_(nSeed) {}

  // Seeds from the clock.
  void RefreshSeed();
  void SetSeed(int64_t nSeed) { seed_ = nSeed; }

  int64_t GetRndInt() { return seed_ = Randomize(seed_); }
  int64_t GetRndInt(int64_t nRound) { return GetRndInt(nRound, seed_, seed_); }
  // A multiple of 1 / `nRound` from 0 to 1, both included.
  double GetRndDouble(int64_t nRound) { return GetRndDouble(nRound, seed_, seed_); }
  int64_t GetRndIntMillion() { return GetRndInt(1'000'000); }
  int64_t GetRndInt100() { return GetRndInt(100); }
  bool CheckRightMillion(int64_t nVal) { return GetRndIntMillion() < nVal; }
  bool CheckRight100(int64_t nVal) { return GetRndInt100() < nVal; }

  // The same draws on a seed that the caller carries.
  static int64_t Randomize(int64_t nSeed);
  static int64_t GetRndInt(int64_t nRound, int64_t nSeedStart, int64_t& nSeedEnd);
  static double GetRndDouble(int64_t nRound, int64_t nSeedStart, int64_t& nSeedEnd);

 private:
  int64_t seed_ = 0;
};

}  // namespace hall
