/*
 * Takes visuals out of the memory pools and hands them back, switching their renderers on and off
 * on the way. An effect's id leads through its table row to a prototype, and from there to a
 * pooled copy that is scaled and placed; other pieces start from a prototype that the caller has.
 * The two kinds use different pools, so a piece must go back through the struct that gave it out.
 * HeldEffect builds on this to own a single effect.
 */
#include "ui/effects/ui_fx.h"

#include <utility>

#include "core/services/mem_pool.h"
#include "core/services/performance_setting.h"
#include "engine/base/type.h"
#include "engine/widgets/widget.h"
#include "resources/loaders/sync_load_manager.h"
#include "resources/tables/resource_rows.pb.h"
#include "resources/tables/table_manager.h"

namespace hall {
namespace {

constexpr int kHighQualityGroup = 2;

// Meshes, particles and trails; widgets keep the state that their owner gave them. Only a visual may be one,
// and the walk goes by index, as enabling something may add to what it walks.
void EnableRenderers(const Object& piece, bool enabled) {
  for (size_t i = 0; i < piece.components().size(); ++i) {
    const Visual* const visual = piece.MayBeVisual(i) ? piece.components()[i]->AsVisual() : nullptr;
    Drawable* const drawable = visual ? visual->AsDrawable() : nullptr;
    if (drawable && !dynamic_cast<Widget*>(drawable)) drawable->SetEnabled(enabled);
  }
  for (const auto& child : piece.children()) EnableRenderers(*child, enabled);
}

// Switches the renderers on again, because a piece that came back through HandBack had them
// switched off. The pool may give null, which is passed on.
Object* Take(const Object* prototype, ObjectArg parent, EMemPoolType pool) {
  Object* const piece = AMemPool::Spawn(prototype, parent.get(), pool);
  if (piece) EnableRenderers(*piece, true);
  return piece;
}

void HandBack(Object* piece, EMemPoolType pool) {
  if (!piece) return;
  // Must come before Despawn, while the piece still belongs to the caller.
  EnableRenderers(*piece, false);
  AMemPool::Despawn(piece, pool);
}

}  // namespace

const Object* AUIFxManager::Prototype(int Fx_ID, const std::string& bundleName) {
  const rows::GameObjectMapping* const row = tables().a_GOMappingTable.FindRecord(Fx_ID);
  if (!row) return nullptr;
  // Effects of group 2 show at the HIGH level only. At other levels the caller gets the same null
  // as for an unknown id.
  if (row->igroup() == kHighQualityGroup && APerformanceSetting::CurQualityLevel() != EGraphicLevel::HIGH) {
    return nullptr;
  }
  SyncLoadManager& loader = SyncLoadManager::Ins();
  // Without a bundle the row's object name finds the prefab; with one, the row's path within that
  // bundle does.
  return bundleName.empty() ? loader.LoadPrefab(row->szgameobjectname())
                            : loader.LoadPrefab(bundleName, row->szpcpath());
}

Object* AUIFxManager::PlayUIFx(int Fx_ID, ObjectArg parent, bool setPos, const std::string& bundleName) {
  const Object* const prototype = Prototype(Fx_ID, bundleName);
  return prototype ? Spawn(prototype, parent, setPos) : nullptr;
}

Object* AUIFxManager::Spawn(const Object* prototype, ObjectArg parent, bool setPos) {
  Object* const effect = Take(prototype, parent, EMemPoolType::Effect);
  if (!effect) return nullptr;
  // A reused copy may still have the scale that its last user gave it.
  effect->SetUniformScale(1);
  if (!setPos) effect->SetLocalPosition(Vec3(0));
  return effect;
}

void AUIFxManager::Despawn(Object* effect) { HandBack(effect, EMemPoolType::Effect); }

void AUIFxManager::DestroyUIFX(Object* effect) {
  // Ends the object instead of handing it to the pool, so it is not there for a later Spawn.
  if (effect) effect->Destroy();
}

void AUIFxManager::Describe(Type<AUIFxManager>& type) {
  // Scripts pass plain object pointers, which these lambdas turn into the ObjectArg that the
  // functions take.
  type.Static("PlayUIFx", [](int id, Object* parent, bool setPos, const std::string& bundleName) {
    return PlayUIFx(id, parent, setPos, bundleName);
  });
  type.Static("Spawn", [](Object* prototype, Object* parent, bool setPos) {
    return Spawn(prototype, parent, setPos);
  });
  type.Static("Despawn", &Despawn).Static("CancelUIFx", &CancelUIFx).Static("DestroyUIFX", &DestroyUIFX);
}

Object* AGameFxMgr::Spawn(const Object* prototype, ObjectArg parent) {
  return Take(prototype, parent, EMemPoolType::Default);
}

void AGameFxMgr::Despawn(Object* piece) { HandBack(piece, EMemPoolType::Default); }

void AGameFxMgr::Describe(Type<AGameFxMgr>& type) {
  type.Static("Spawn", [](Object* prototype, Object* parent) { return Spawn(prototype, parent); });
  type.Static("Despawn", &Despawn);
}

Object* HeldEffect::Play(int id, ObjectArg parent, bool setPos, const std::string& bundleName) {
  // The old effect goes even if the new one can't be played; effect_ is null then.
  Cancel();
  return effect_ = AUIFxManager::PlayUIFx(id, parent, setPos, bundleName);
}

// Empties the member before handing the effect back, so a second Cancel passes null, which Despawn
// ignores.
void HeldEffect::Cancel() { AUIFxManager::CancelUIFx(std::exchange(effect_, nullptr)); }

}  // namespace hall
