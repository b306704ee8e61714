#include "games/fishing/catchfish/fish.h"

#include <cmath>

#include "core/services/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/input/box_collider.h"
#include "engine/render/drawable.h"
#include "games/fishing/common/view/plane.h"
#include "resources/loaders/k_resource_manager.h"
#include "resources/tables/fishing_columns.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall {
namespace {

constexpr char kSwim[] = "Swim", kDead[] = "Dead";
constexpr float kBlushSeconds = 0.8f;  // There and back.
constexpr float kBlushGlow = 0.35f;
constexpr float kBossCryChance = 0.1f, kLastWordsChance = 0.3f;
constexpr int kBossCries[] = {9, 16, 17, 18};
// The drawing depth of a fish at the surface; the rows' depths count down from it.
constexpr int kSurfaceDepth = 1000;

}  // namespace

FishView& CFFishMgr::AddView(Object& holder) { return holder.AddComponent<CatchFishFishBase>(); }

float CFFishMgr::setFishForword(const rows::FishRow& row, float thickness) {
  const auto nearest = static_cast<float>(row.iminforword());
  const float range = std::max(1.0f, static_cast<float>(row.imaxforword()) + 1 - nearest);
  const auto [last, isFirst] = lastDepths_.emplace(row.iid(), nearest);
  if (!isFirst) last->second = nearest + std::fmod(last->second + thickness - nearest, range);
  return last->second;
}

void CatchFishFishBase::OnEntered() {
  if (const auto tint = HitTint(fish()->data())) {
    hitColor_ = Color::Bytes((*tint)[0], (*tint)[1], (*tint)[2], (*tint)[3]);
  }
  // One that swims to the left is turned over, to keep its back up.
  object().SetLocalScale({1, fish()->leftToRight() ? 1 : -1, 1});
  mesh_ ? StartSwimming() : LoadMesh();
}

void CatchFishFishBase::LoadMesh() {
  if (std::exchange(loading_, true)) return;
  KResourceManager::Instanse().LoadFromBundle(
      *this, CatchFishUtils::FISH_RES_ROOT + fish()->data().szresname(), manager().setup().bundle,
      [this](Object* prototype) { SetMesh(prototype); });
}

void CatchFishFishBase::SetMesh(const Object* prototype) {
  if (!prototype) {
    if (fish()) fish()->StopAction();
    return object().Destroy();
  }
  mesh_ = prototype->Clone(&object());
  mesh_->GetOrAddComponent<CatchFishPointer>();
  anim_ = mesh_->GetComponentInChildren<Animator>();
  renderer_ = mesh_->GetComponentInChildren<Drawable>();
  if (fish()) StartSwimming();
}

void CatchFishFishBase::StartSwimming() {
  const float thickness = BoxCollider::Ensure(*mesh_).size.z * mesh_->localScale().z;
  const float depth = manager().setFishForword(fish()->data(), thickness);
  if (renderer_) renderer_->SetDepth(kSurfaceDepth - static_cast<int>(depth));
  if (!anim_ || !fish()->IsMoving()) return;
  fish()->deathSeconds = anim_->Length(kDead);
  anim_->speed = 1;
  anim_->Play(kSwim);
  // Or a whole school would beat its tails in step.
  anim_->Seek(The<Random>().Share() * anim_->Length(kSwim));
}

void CatchFishFishBase::Follow(float dt) {
  if (const SeaFish& shown = *fish(); shown.getAction()) {
    object().SetLocalXY(ToWindow(shown.position()));
    object().SetLocalAngle(ToWindowAngle(shown.heading()));
  }
  if (blushLeft_ <= 0) return;
  blushLeft_ = std::max(0.0f, blushLeft_ - dt);
  const float fromPeak = 2 * blushLeft_ / kBlushSeconds - 1;
  Blush(1 - fromPeak * fromPeak);
}

void CatchFishFishBase::Blush(float share) {
  if (!renderer_) return;
  renderer_->material().tint = Lerp(Color::White(), hitColor_, share);
  renderer_->material().flash =
      Lerp(Color::Clear(), hitColor_, share * kBlushGlow).WithAlpha(share > 0 ? 1 : 0);
}

void CatchFishFishBase::OnHit() {
  Random& random = The<Random>();
  if (fish()->kind() == FishKind::kBoss && random.Chance(kBossCryChance)) {
    AudioManager::Ins().play(fmt::format("peiyin_hitFish{}", random.Pick(kBossCries)));
  }
  if (blushLeft_ <= 0) blushLeft_ = kBlushSeconds;
}

void CatchFishFishBase::OnDead(int catchTag) {
  if (anim_) anim_->SetBool(kDead, true);
  const std::string& voice = fish()->data().szvoicename();
  if (!voice.empty() && The<Random>().Chance(kLastWordsChance)) AudioManager::Ins().play(voice);
}

void CatchFishFishBase::setAnimSpeed(float speed) {
  if (anim_) anim_->speed = speed;
}

void CatchFishFishBase::OnRetired() {
  Tween::KillOwnedBy(*this);
  blushLeft_ = 0;
  Blush(0);
}

}  // namespace hall
