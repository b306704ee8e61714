// The fish of one room, in the order of their arrival. It turns the server's records into swimming fish,
// steps and retires them, and tells its events to whoever shows them; it knows no scene, so a server can run
// it too.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/event.h"
#include "games/fishing/common/sea/fish.h"

namespace hall {

namespace pb {
class CatchFish_SpawnFish;
class CatchFish_SpawnFishRes;
}  // namespace pb

// Whether a number from outside can be computed with: finite, and not absurdly large.
bool IsPlausible(float number);

class Sea {
 public:
  // The row of a fish id, or null.
  using RowFinder = std::function<const rows::FishRow*(int id)>;
  using Arrival = std::function<void(SeaFish&)>;

  explicit Sea(RowFinder findRow) : findRow_(std::move(findRow)) {}

  // The fish starts where it is by now: the record's own seconds and `lateness` along its path. One that
  // circles waits until its centre is in. A record that cannot be used is logged and skipped.
  void SpawnFish(const pb::CatchFish_SpawnFish& record, float lateness, Arrival onArrival = nullptr);
  // Spawns a centre and those that circle it, as the reply's `info` describes them.
  void StartSpawnFishArray4(const pb::CatchFish_SpawnFishRes& reply, float lateness);

  // A fish that ends in one update is retired in the next. One that waits for a centre that does not come
  // is forgotten after a while.
  void DoUpdate(float dt);
  void CatchedFish(int64_t gid, int tag);
  void ChangeAllFishPlaySpeed(float speed);
  // Also winds every path back by those seconds.
  void SetFishPause(bool pause, float seconds);
  void PutFishInPool(SeaFish& fish);
  void ClearFishes();
  // The server's word on what swims: every fish that it does not name goes, and none waits for a centre any
  // more (the word names those that swim around one).
  void KeepOnly(const std::unordered_set<int64_t>& named);

  const std::vector<std::unique_ptr<SeaFish>>& fishes() const { return fishes_; }
  SeaFish* GetFish(int64_t gid) const;
  SeaFish* GetFishById(int id) const;
  SeaFish* GetBoss() const;
  std::vector<SeaFish*> GetBigFish() const;
  std::vector<SeaFish*> GetSpecialFish() const;
  std::vector<SeaFish*> GetBuffFish() const;
  std::vector<SeaFish*> Where(const std::function<bool(const SeaFish&)>& wanted) const;

  // Listeners must neither add nor retire fish.
  Event<SeaFish&> entered, pathEnded, retired;
  Event<SeaFish&, int> caught;     // With the catch's tag.
  Event<SeaFish&, float> hurried;  // With its new play speed.

 private:
  struct Waiting {
    int64_t centre;
    std::function<void()> spawn;
    float seconds = 0;
  };

  FishPath PathOf(const pb::CatchFish_SpawnFish& record, const rows::FishRow& row) const;
  void SpawnThoseWaitingFor(int64_t centre);

  RowFinder findRow_;
  std::vector<std::unique_ptr<SeaFish>> fishes_;
  std::unordered_map<int64_t, SeaFish*> byGid_;
  std::vector<Waiting> waiting_;
};

}  // namespace hall
