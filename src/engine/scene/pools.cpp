/*
 * Hands out copies of prototypes and takes them back switched off, so that a later request can use
 * them again. Each copy is a member of its pool, numbered in the order of making, and is either
 * out or not. Spawn takes the lowest resting number of the prototype's kind; Despawn puts it back,
 * or destroys it where the kind's limit is reached. A member can outlast its object, so the
 * resting sets may hold some that are gone until Spawn, Rests or Sweep drops them.
 */
#include "engine/scene/pools.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/base/type.h"
#include "engine/scene/world.h"

namespace hall {

namespace {

Ref<SpawnPool>& KnownPool(std::string_view name) {
  return The<std::map<std::string, Ref<SpawnPool>, std::less<>>>()[std::string(name)];
}

}  // namespace

// A remembered pool that went with its scene leaves an empty reference, so the scene is searched
// again for a placed pool with that name, and what is found is remembered.
SpawnPool* SpawnPool::Find(std::string_view name) {
  Ref<SpawnPool>& pool = KnownPool(name);
  if (pool) return pool;
  for (SpawnPool* placed : The<World>().top().GetComponentsInChildren<SpawnPool>()) {
    if (placed->poolName_ == name) return pool = placed;
  }
  return nullptr;
}

SpawnPool& SpawnPool::Named(std::string_view name) {
  if (SpawnPool* found = Find(name)) return *found;
  SpawnPool& made = Object::Create(name).AddComponent<SpawnPool>();
  made.poolName_ = name;
  KnownPool(name) = made;
  return made;
}

// Only the first call for a prototype makes copies, but each call sets the limit anew. The copies
// made ahead are not measured against it: Stock(p, 10, 4) leaves ten resting, and one that comes
// back while they rest is destroyed.
void SpawnPool::Stock(const Object& prototype, int ahead, int restingLimit) {
  const uint32_t kind = KindOf(prototype);
  const bool known = std::exchange(kinds_[kind].stocked, true);
  kinds_[kind].restingLimit = restingLimit;
  for (int i = 0; !known && i < ahead; ++i) {
    Object& made = prototype.Clone(&The<World>().shelf());  // Where it cannot wake up.
    made.SetActive(false);
    made.SetParent(&object());
    Add(made, kind, false);
  }
}

Object& SpawnPool::Spawn(const Object& prototype, Object* parent) {
  if (!parent) parent = &object();
  const uint32_t kind = KindOf(prototype);
  uint32_t found = kNone;
  // Those that went while they rested are let go of on the way.
  for (Kind& of = kinds_[kind]; found == kNone && of.resting.Least() != kNone;) {
    // Numbers follow the order of making: with 3 and 5 resting, 3 goes out first, even if 5 came
    // back before it.
    const uint32_t least = of.resting.Least();
    of.resting.Erase(least);
    --of.restingCount;
    if (const Member& member = members_[least]; member.object && !member.object->doomed()) found = least;
  }
  if (found == kNone) {
    Object& made = prototype.Clone(parent);
    Add(made, kind, true);
    made.SetActive(true);
    return made;
  }
  // Marked out at once, as it has already left the resting set. The transform is restored and
  // OnSpawned runs before the object is switched on; a fresh clone gets no OnSpawned.
  members_[found].out = true;
  Object& reused = *members_[found].object;
  reused.SetParent(parent);
  reused.MoveToLast();
  reused.SetLocalPosition(prototype.localPosition());
  reused.SetLocalEulerAngles(prototype.localEulerAngles());
  reused.SetLocalScale(prototype.localScale());
  for (Pooled* component : reused.GetComponents<Pooled>()) component->OnSpawned();
  reused.SetActive(true);
  return reused;
}

uint32_t SpawnPool::KindOf(const Object& prototype) {
  const auto [known, made] = kindOf_.try_emplace(&prototype, 0);
  // Another that was made where one that is gone lay is a prototype of its own.
  if (!made && kinds_[known->second].prototype.get() == &prototype) return known->second;
  known->second = static_cast<uint32_t>(kinds_.size());
  kinds_.push_back({&prototype});
  return known->second;
}

void SpawnPool::Add(Object& made, uint32_t kind, bool out) {
  // Waiting until the list has about doubled keeps the cost per object small: with 100 left by the
  // last sweep, the next comes at 264 members.
  if (members_.size() >= 2 * sweptSize_ + 64) Sweep();
  const auto member = static_cast<uint32_t>(members_.size());
  members_.push_back({&made, &made, kind, out});
  // A new object may lie where a dead one did. The address then means the new member, which is why
  // Sweep asks whether an entry is still the member's own.
  byAddress_[&made] = member;
  if (!out) {
    kinds_[kind].resting.Insert(member);
    ++kinds_[kind].restingCount;
  }
}

void SpawnPool::Sweep() {
  size_t kept = 0;
  for (size_t i = 0; i < members_.size(); ++i) {
    Member& member = members_[i];
    const auto found = byAddress_.find(member.address);
    const bool mine = found != byAddress_.end() && found->second == i;
    if (!member.object || member.object->doomed()) {
      if (mine) byAddress_.erase(found);
      continue;
    }
    if (mine) found->second = static_cast<uint32_t>(kept);
    if (kept != i) members_[kept] = std::move(member);
    ++kept;
  }
  members_.resize(kept);
  for (Kind& kind : kinds_) {
    kind.resting.Clear();
    kind.restingCount = 0;
  }
  for (uint32_t i = 0; i < members_.size(); ++i) {
    if (members_[i].out) continue;
    kinds_[members_[i].kind].resting.Insert(i);
    ++kinds_[members_[i].kind].restingCount;
  }
  sweptSize_ = members_.size();
}

SpawnPool::Member* SpawnPool::Out(const Object& spawned) {
  const auto found = byAddress_.find(&spawned);
  if (found == byAddress_.end()) return nullptr;
  Member& member = members_[found->second];
  return member.out && member.object ? &member : nullptr;
}

// With a limit of 3 and a count of 3, one more makes 4, so the living are counted again; if one of
// the three has gone, 2 + 1 fits and the object rests. The limit holds only for a stocked kind
// whose prototype still lives.
bool SpawnPool::Rests(uint32_t member) {
  const Member& returning = members_[member];
  Kind& kind = kinds_[returning.kind];
  const int more = returning.object->doomed() ? 0 : 1;
  if (kind.stocked && kind.prototype && kind.restingCount + more > kind.restingLimit) {
    // The count takes in those that went while they rested: counted again, it may be less.
    kind.restingCount = 0;
    for (uint32_t i = 0; i < members_.size(); ++i) {
      const Member& other = members_[i];
      if (other.kind != returning.kind || !kind.resting.Contains(i)) continue;
      if (other.object && !other.object->doomed()) {
        ++kind.restingCount;
      } else {
        kind.resting.Erase(i);
      }
    }
    if (kind.restingCount + more > kind.restingLimit) return false;
  }
  kind.resting.Insert(member);
  ++kind.restingCount;
  return true;
}

bool SpawnPool::Despawn(Object& spawned, Object* parent) {
  Member* const member = Out(spawned);
  if (!member) return false;
  member->out = false;
  ++member->outing;
  const bool spare = !Rests(static_cast<uint32_t>(member - members_.data()));
  // The bookkeeping is finished by now: the member pointer leads into members_ and would not
  // survive a Spawn that makes the list grow, and a second Despawn already finds the object not
  // out.
  spawned.SetActive(false);
  spawned.SetParent(parent ? parent : &object());
  if (spare) spawned.Destroy();
  return true;
}

void SpawnPool::DespawnLater(Object& spawned, float seconds, Object* parent) {
  const Member* const member = Out(spawned);
  if (!member) return;
  CallLater("Despawn", seconds,
            [this, due = member->object, outing = member->outing, parent = Ref<Object>(parent)] {
              // Each return raises outing, so a call set at outing 4 does nothing if the object
              // came back and went out again as 5.
              const Member* const now = due ? Out(*due) : nullptr;
              if (now && now->outing == outing) Despawn(*due, parent);
            });
}

void SpawnPool::DespawnAll() {
  // Despawning may change the list, so the references are gathered first and each is tested again
  // before use.
  std::vector<Ref<Object>> out;
  for (const Member& member : members_) {
    if (member.out && member.object) out.push_back(member.object);
  }
  for (const Ref<Object>& object : out) {
    if (object) Despawn(*object);
  }
}

bool SpawnPool::IsSpawned(const Object& spawned) const {
  return const_cast<SpawnPool*>(this)->Out(spawned) != nullptr;
}

// 130 sets bit 2 of word 2 and, if that word was empty, bit 2 of word 0 one level up.
void SpawnPool::LeastSet::Insert(uint32_t number) {
  if (levels_.empty() || number / 64 >= levels_[0].size()) Grow(number / 64 + 1);
  for (std::vector<uint64_t>& level : levels_) {
    uint64_t& word = level[number / 64];
    const bool had = word != 0;
    word |= uint64_t{1} << number % 64;
    if (had) return;  // the levels above know already
    number /= 64;
  }
}

void SpawnPool::LeastSet::Erase(uint32_t number) {
  for (std::vector<uint64_t>& level : levels_) {
    if (number / 64 >= level.size()) return;
    uint64_t& word = level[number / 64];
    word &= ~(uint64_t{1} << number % 64);
    if (word != 0) return;
    number /= 64;
  }
}

bool SpawnPool::LeastSet::Contains(uint32_t number) const {
  return !levels_.empty() && number / 64 < levels_[0].size() && (levels_[0][number / 64] >> number % 64 & 1);
}

// From the single top word down, each level's lowest bit picks the word below: for 130, first 2,
// then 2 * 64 + 2.
uint32_t SpawnPool::LeastSet::Least() const {
  uint64_t least = 0;
  for (auto level = levels_.rbegin(); level != levels_.rend(); ++level) {
    const uint64_t word = (*level)[least];
    if (word == 0) return kNone;
    least = least * 64 + static_cast<uint64_t>(std::countr_zero(word));
  }
  return levels_.empty() ? kNone : static_cast<uint32_t>(least);
}

// The numbers' words grow by half at least, and each level above is made again from the one below it, up
// to a single word.
void SpawnPool::LeastSet::Grow(size_t words) {
  if (levels_.empty()) levels_.emplace_back();
  levels_[0].resize(std::max(words, levels_[0].size() * 3 / 2));
  levels_.resize(1);
  while (levels_.back().size() > 1) {
    const std::vector<uint64_t>& below = levels_.back();
    std::vector<uint64_t> above((below.size() + 63) / 64);
    for (size_t i = 0; i < below.size(); ++i) {
      if (below[i] != 0) above[i / 64] |= uint64_t{1} << i % 64;
    }
    levels_.push_back(std::move(above));
  }
}

void SpawnPool::Describe(Type<SpawnPool>& type) {
  type.Field("poolName", &SpawnPool::poolName_).Static("Named", &SpawnPool::Named);
  type.Method("Spawn", &SpawnPool::Spawn).Method("Despawn", &SpawnPool::Despawn);
}

}  // namespace hall
