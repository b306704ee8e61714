// Effects and flying pieces from the pools. Whoever takes one owns it until it is handed back.
#pragma once

#include <string>

#include "engine/base/fwd.h"
#include "engine/scene/object_arg.h"

namespace hall {

// Effects by their id in the `GameObjectMapping` table; `kit.effect` declares one.
struct AUIFxManager {
  // At scale 1 and, unless `setPos` keeps the template's place, on the parent's origin. The template is built
  // in unless a bundle is named. Null for an unknown id, and for an effect that the device is too slow for.
  static Object* PlayUIFx(int Fx_ID, ObjectArg parent, bool setPos = false,
                          const std::string& bundleName = {});
  // The template that PlayUIFx would show, or null.
  static const Object* Prototype(int Fx_ID, const std::string& bundleName = {});
  static Object* Spawn(const Object* prototype, ObjectArg parent, bool setPos = false);

  // These ignore null. Forget the effect afterwards: it may be somebody else's in the next frame.
  static void Despawn(Object* effect);
  static void CancelUIFx(Object* effect) { Despawn(effect); }
  static void DestroyUIFX(Object* effect);

  static void Describe(Type<AUIFxManager>& type);
};

// Chips, cards and other pieces whose template the caller holds.
struct AGameFxMgr {
  // Null for a missing template.
  static Object* Spawn(const Object* prototype, ObjectArg parent);
  static void Despawn(Object* piece);

  static void Describe(Type<AGameFxMgr>& type);
};

// Holds at most one effect, so that none is leaked by a replay or handed back twice.
class HeldEffect {
 public:
  // Hands back the one it holds first.
  Object* Play(int id, ObjectArg parent, bool setPos = false, const std::string& bundleName = {});
  void Cancel();
  Object* get() const { return effect_; }

 private:
  Ref<Object> effect_;
};

}  // namespace hall
