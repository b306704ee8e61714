// Invents what swims into one sea: loners, files, shoals, rings, a boss and the parade of a tide.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "games/fishing/common/sea/fish.h"
#include "protocol/games/fishing.pb.h"
#include "resources/tables/rows.h"

namespace hall::sandbox {

class Waves {
 public:
  using Wave = std::vector<pb::CatchFish_SpawnFish>;

  // Both must outlive it, and there must be rows.
  Waves(const std::vector<const rows::FishRow*>& fishes, Random& chance, int buffTags = FishTag::kBomb)
      : fishes_(fishes), chance_(chance), buffTags_(buffTags) {}

  Wave Next();
  // A fish that carries one of the buffs.
  Wave BuffFish();
  Wave Boss();
  Wave Tide();
  // With the next id.
  pb::CatchFish_SpawnFish Record(const rows::FishRow& fish, const std::vector<Vec2>& path, float speed);

 private:
  // By the rows' weights; of that kind if there is one, or with 0 of any.
  const rows::FishRow& Draw(int kind);
  std::vector<Vec2> Crossing(const rows::FishRow& fish);
  Wave File(const rows::FishRow& fish, const std::vector<Vec2>& path, int count, float speed,
            float delay = 0);
  Wave Shoal(const rows::FishRow& fish);
  Wave Ring(const rows::FishRow& centre, float y, float speed, float delay = 0);

  const std::vector<const rows::FishRow*>& fishes_;
  Random& chance_;
  int buffTags_;
  int64_t lastGid_ = 0;
};

}  // namespace hall::sandbox
