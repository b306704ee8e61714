// Named pools of objects that are switched off and used again instead of being destroyed. A pool is a
// component, so it and its resting objects end with their scene.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace hall {

// A component that hears when its object comes out of a pool to be used again.
class Pooled : public Component {
 protected:
  friend class SpawnPool;
  virtual void OnSpawned() = 0;
};

class SpawnPool : public Component {
 public:
  static constexpr int kNoLimit = INT32_MAX;

  // The scene's pool of that name, made on first use.
  static SpawnPool& Named(std::string_view name);
  // Null until then.
  static SpawnPool* Find(std::string_view name);

  // Makes `ahead` resting objects, the first time for each prototype. From now on one that comes back while
  // `restingLimit` of its kind rest is destroyed.
  void Stock(const Object& prototype, int ahead, int restingLimit = kNoLimit);

  // An active object with the prototype's local transform, under `parent` or else under the pool.
  Object& Spawn(const Object& prototype, Object* parent = nullptr);
  // It rests under `parent`, or else under the pool. False for an object that is not out from this pool.
  bool Despawn(Object& object, Object* parent = nullptr);
  // Called off when the object comes back sooner.
  void DespawnLater(Object& object, float seconds, Object* parent = nullptr);
  void DespawnAll();
  bool IsSpawned(const Object& object) const;

  static void Describe(Type<SpawnPool>& type);

 private:
  struct Member {
    Ref<Object> object;
    // Where it was made, compared before the reference is followed to see that it lives: the search for one
    // object then reads the others' memory no further.
    const Object* address;
    Ref<const Object> prototype;
    bool out = true;
    int outing = 0;  // Counts its returns.
  };
  struct Limit {
    Ref<const Object> prototype;
    int resting;
  };

  Member* Out(const Object& object);
  bool HasTooManyResting(const Object* prototype) const;

  std::string poolName_;
  std::vector<Member> members_;
  std::vector<Limit> limits_;
};

}  // namespace hall
