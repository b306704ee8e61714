// Named pools of objects that are switched off and used again instead of being destroyed. A pool is a
// component, so it and its resting objects end with their scene.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace hall {

class SpawnPool : public Component {
 public:
  // The scene's pool of that name, made on first use.
  static SpawnPool& Named(std::string_view name);

  // An active object with the prototype's local transform, under `parent` or else under the pool.
  Object& Spawn(const Object& prototype, Object* parent = nullptr);
  // False for an object that is not out from this pool.
  bool Despawn(Object& object);
  void DespawnAll();
  bool IsSpawned(const Object& object) const;

  static void Describe(Type<SpawnPool>& type);

 private:
  struct Member {
    Ref<Object> object;
    Ref<const Object> prototype;
    bool out = true;
  };

  std::string poolName_;
  std::vector<Member> members_;
};

}  // namespace hall
