// The client's three object pools. Only the audio sources' pool survives a change of scene, unless whoever
// first uses another asks for that.
#pragma once

#include "engine/base/fwd.h"
#include "engine/base/math.h"

namespace hall {

class SpawnPool;

enum class EMemPoolType { Default, AudioSource, Effect };

struct AMemPool {
  // Makes the pool at its first use; only then does `dontDestroyOnLoad` count.
  static SpawnPool& GetPool(EMemPoolType kind, bool dontDestroyOnLoad = false);

  // Makes `preloadAmount` instances ahead, the first time. With `cullDespawned`, no more than `cullAbove`
  // rest.
  static void CreatePrefabPool(const Object* prototype, EMemPoolType kind, int preloadAmount,
                               bool cullDespawned, int cullAbove, bool dontDestroyOnLoad = false);

  // An active instance; null for a missing prototype.
  static Object* Spawn(const Object* prototype, EMemPoolType kind) { return Spawn(prototype, nullptr, kind); }
  static Object* Spawn(const Object* prototype, Object* parent, EMemPoolType kind);
  static Object* Spawn(const Object* prototype, Vec3 position, Quat rotation, EMemPoolType kind);

  // Takes an instance back, at once or after `seconds`. It rests under `parent`, or else under the pool.
  static void Despawn(Object* instance, EMemPoolType kind) { Despawn(instance, 0, kind); }
  static void Despawn(Object* instance, float seconds, EMemPoolType kind, Object* parent = nullptr);
};

}  // namespace hall
