#include "engine/scene/pools.h"

#include <algorithm>

#include "engine/base/type.h"
#include "engine/scene/world.h"

namespace hall {

SpawnPool& SpawnPool::Named(std::string_view name) {
  using Known = std::map<std::string, Ref<SpawnPool>, std::less<>>;
  Ref<SpawnPool>& pool = The<Known>()[std::string(name)];
  if (pool) return *pool;
  for (SpawnPool* placed : The<World>().top().GetComponentsInChildren<SpawnPool>()) {
    if (placed->poolName_ == name) return *(pool = placed);
  }
  pool = &Object::Create(name).AddComponent<SpawnPool>();
  pool->poolName_ = name;
  return *pool;
}

Object& SpawnPool::Spawn(const Object& prototype, Object* parent) {
  if (!parent) parent = &object();
  std::erase_if(members_, [](const Member& member) { return !member.object || member.object->doomed(); });
  const auto resting = std::ranges::find_if(
      members_, [&](const Member& member) { return !member.out && member.prototype == &prototype; });
  if (resting == members_.end()) {
    Object& made = prototype.Clone(parent);
    members_.push_back({&made, &prototype});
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
  reused.SetActive(true);
  return reused;
}

bool SpawnPool::Despawn(Object& spawned) {
  const auto member =
      std::ranges::find_if(members_, [&](const Member& m) { return m.out && m.object == &spawned; });
  if (member == members_.end()) return false;
  member->out = false;
  spawned.SetActive(false);
  spawned.SetParent(&object());
  return true;
}

void SpawnPool::DespawnAll() {
  for (const Member& member : std::vector(members_)) {
    if (member.object) Despawn(*member.object);
  }
}

bool SpawnPool::IsSpawned(const Object& spawned) const {
  return std::ranges::any_of(members_,
                             [&](const Member& member) { return member.out && member.object == &spawned; });
}

void SpawnPool::Describe(Type<SpawnPool>& type) {
  type.Field("poolName", &SpawnPool::poolName_).Static("Named", &SpawnPool::Named);
  type.Method("Spawn", &SpawnPool::Spawn).Method("Despawn", &SpawnPool::Despawn);
}

}  // namespace hall
