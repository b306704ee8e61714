// Named pools of objects that are switched off and used again instead of being destroyed. A pool is a
// component, so it and its resting objects end with their scene.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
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
  // A set of small numbers that finds its least in a step for each 64-fold of its range, a word at a time
  // (three steps up to 262,144).
  class LeastSet {
   public:
    void Insert(uint32_t number);
    void Erase(uint32_t number);
    // The least, or none when it is empty.
    uint32_t Least() const;
    bool Contains(uint32_t number) const;
    void Clear() { levels_.clear(); }

   private:
    void Grow(size_t words);

    // From the numbers up, each word's bit above saying whether it holds any.
    std::vector<std::vector<uint64_t>> levels_;
  };
  static constexpr uint32_t kNone = UINT32_MAX;

  struct Member {
    Ref<Object> object;
    // Where it was made: what it is known by, compared before the reference is followed to see that it
    // lives.
    const Object* address;
    uint32_t kind;
    bool out = true;
    int outing = 0;  // Counts its returns.
  };
  // The members made from one prototype; those resting go out oldest first.
  struct Kind {
    Ref<const Object> prototype;
    bool stocked = false;
    int restingLimit = kNoLimit;
    LeastSet resting;      // by their place in `members_`, some perhaps gone since
    int restingCount = 0;  // of those
  };

  // The member that `object` is, while it is out.
  Member* Out(const Object& object);
  // Of that prototype, made when it is new.
  uint32_t KindOf(const Object& prototype);
  // It rests and may come out again; false when there are too many of its kind resting already.
  bool Rests(uint32_t member);
  void Add(Object& made, uint32_t kind, bool out);
  // Lets go of the members that are gone, keeping the order of the rest.
  void Sweep();

  std::string poolName_;
  std::vector<Member> members_;  // in the order they were made
  std::unordered_map<const Object*, uint32_t> byAddress_;
  std::vector<Kind> kinds_;
  std::unordered_map<const Object*, uint32_t> kindOf_;  // by the prototype's address
  size_t sweptSize_ = 0;                                // what was left by the last sweep
};

}  // namespace hall
