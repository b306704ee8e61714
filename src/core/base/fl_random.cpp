#include "core/base/fl_random.h"

#include "engine/base/registry.h"
#include "engine/base/wall_clock.h"

namespace hall {

void FLRandom::RefreshSeed() { seed_ = The<WallClock>().Now().time_since_epoch().count(); }

int64_t FLRandom::Randomize(int64_t nSeed) {
  return (static_cast<uint32_t>(nSeed) * 214'013u + 2'531'011u) >> 16 & 0x7fff;
}

int64_t FLRandom::GetRndInt(int64_t nRound, int64_t nSeedStart, int64_t& nSeedEnd) {
  nSeedEnd = Randomize(nSeedStart);
  return nRound > 0 ? nSeedEnd % nRound : 0;
}

double FLRandom::GetRndDouble(int64_t nRound, int64_t nSeedStart, int64_t& nSeedEnd) {
  nSeedEnd = Randomize(nSeedStart);
  if (nRound <= 0) return 0;
  const int64_t steps = nSeedEnd <= nRound ? nSeedEnd : nSeedEnd % (nRound + 1);
  return static_cast<double>(steps) / static_cast<double>(nRound);
}

}  // namespace hall
