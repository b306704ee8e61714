#include "engine/scene/pools.h"

#include <algorithm>

#include "engine/base/type.h"
#include "engine/scene/world.h"

namespace hall {

namespace {

Ref<SpawnPool>& KnownPool(std::string_view name) {
  return The<std::map<std::string, Ref<SpawnPool>, std::less<>>>()[std::string(name)];
}

}  // namespace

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

void SpawnPool::Stock(const Object& prototype, int ahead, int restingLimit) {
  const bool known =
      std::erase_if(limits_, [&](const Limit& limit) { return limit.prototype == &prototype; }) > 0;
  limits_.push_back({&prototype, restingLimit});
  for (int i = 0; !known && i < ahead; ++i) {
    Object& made = prototype.Clone(&The<World>().shelf());  // Where it cannot wake up.
    made.SetActive(false);
    made.SetParent(&object());
    members_.push_back({&made, &made, &prototype, false});
  }
}

Object& SpawnPool::Spawn(const Object& prototype, Object* parent) {
  if (!parent) parent = &object();
  std::erase_if(members_, [](const Member& member) { return !member.object || member.object->doomed(); });
  const auto resting = std::ranges::find_if(
      members_, [&](const Member& member) { return !member.out && member.prototype == &prototype; });
  if (resting == members_.end()) {
    Object& made = prototype.Clone(parent);
    members_.push_back({&made, &made, &prototype});
    made.SetActive(true);
    return made;
  }
  resting->out = true;
  Object& reused = *resting->object;
  reused.SetParent(parent);
  reused.MoveToLast();
  reused.SetLocalPosition(prototype.localPosition());
  reused.SetLocalEulerAngles(prototype.localEulerAngles());
  reused.SetLocalScale(prototype.localScale());
  for (Pooled* component : reused.GetComponents<Pooled>()) component->OnSpawned();
  reused.SetActive(true);
  return reused;
}

SpawnPool::Member* SpawnPool::Out(const Object& spawned) {
  const auto member = std::ranges::find_if(
      members_, [&](const Member& m) { return m.out && m.address == &spawned && m.object; });
  return member == members_.end() ? nullptr : &*member;
}

bool SpawnPool::HasTooManyResting(const Object* prototype) const {
  const auto limit = std::ranges::find_if(limits_, [&](const Limit& l) { return l.prototype == prototype; });
  const auto rests = [&](const Member& m) {
    return !m.out && m.prototype == prototype && m.object && !m.object->doomed();
  };
  return limit != limits_.end() && std::ranges::count_if(members_, rests) > limit->resting;
}

bool SpawnPool::Despawn(Object& spawned, Object* parent) {
  Member* const member = Out(spawned);
  if (!member) return false;
  member->out = false;
  ++member->outing;
  const bool spare = HasTooManyResting(member->prototype);
  spawned.SetActive(false);
  spawned.SetParent(parent ? parent : &object());
  if (spare) spawned.Destroy();
  return true;
}

void SpawnPool::DespawnLater(Object& spawned, float seconds, Object* parent) {
  const Member* const member = Out(spawned);
  if (!member) return;
  CallLater("Despawn", seconds, [this, due = *member, parent = Ref<Object>(parent)] {
    const Member* const now = due.object ? Out(*due.object) : nullptr;
    if (now && now->outing == due.outing) Despawn(*due.object, parent);
  });
}

void SpawnPool::DespawnAll() {
  for (const Member& member : std::vector(members_)) {
    if (member.object) Despawn(*member.object);
  }
}

bool SpawnPool::IsSpawned(const Object& spawned) const {
  return std::ranges::any_of(members_, [&](const Member& member) {
    return member.out && member.address == &spawned && member.object;
  });
}

void SpawnPool::Describe(Type<SpawnPool>& type) {
  type.Field("poolName", &SpawnPool::poolName_).Static("Named", &SpawnPool::Named);
  type.Method("Spawn", &SpawnPool::Spawn).Method("Despawn", &SpawnPool::Despawn);
}

}  // namespace hall
