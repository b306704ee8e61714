/*
 * Routes spawning and despawning to one of three named pools, each made when first asked for. The
 * kind alone selects the pool, so an instance should go back with the kind it was spawned with.
 */
#include "core/services/mem_pool.h"

#include "engine/scene/pools.h"

namespace hall {
namespace {

std::string_view PoolName(EMemPoolType kind) {
  switch (kind) {
    case EMemPoolType::Default: return "_Default";
    case EMemPoolType::AudioSource: return "_AudioSource";
    case EMemPoolType::Effect: return "_Effect";
  }
  return "";
}

}  // namespace

SpawnPool& AMemPool::GetPool(EMemPoolType kind, bool dontDestroyOnLoad) {
  const std::string_view name = PoolName(kind);
  // An existing pool returns here, before `dontDestroyOnLoad` is looked at.
  if (SpawnPool* pool = SpawnPool::Find(name)) return *pool;
  const bool kept = dontDestroyOnLoad || kind == EMemPoolType::AudioSource;
  Log::Info("new pool \"{}\", kept across scenes: {}", name, kept);
  SpawnPool& pool = SpawnPool::Named(name);
  if (kept) pool.object().KeepAcrossScenes();
  return pool;
}

void AMemPool::CreatePrefabPool(const Object* prototype, EMemPoolType kind, int preloadAmount,
                                bool cullDespawned, int cullAbove, bool dontDestroyOnLoad) {
  SpawnPool& pool = GetPool(kind, dontDestroyOnLoad);
  // Even without a prototype the pool itself has been made by now, and its survival across scenes
  // settled.
  if (prototype) pool.Stock(*prototype, preloadAmount, cullDespawned ? cullAbove : SpawnPool::kNoLimit);
}

Object* AMemPool::Spawn(const Object* prototype, Object* parent, EMemPoolType kind) {
  return prototype ? &GetPool(kind).Spawn(*prototype, parent) : nullptr;
}

Object* AMemPool::Spawn(const Object* prototype, Vec3 position, Quat rotation, EMemPoolType kind) {
  // This picks the overload without a parent; the null check must come before the placing.
  Object* instance = Spawn(prototype, kind);
  if (!instance) return nullptr;
  instance->SetPosition(position);
  instance->SetRotation(rotation);
  return instance;
}

void AMemPool::Despawn(Object* instance, float seconds, EMemPoolType kind, Object* parent) {
  if (!instance) return;
  // Zero and negative delays both mean at once.
  if (seconds > 0) {
    GetPool(kind).DespawnLater(*instance, seconds, parent);
  } else {
    GetPool(kind).Despawn(*instance, parent);
  }
}

}  // namespace hall
