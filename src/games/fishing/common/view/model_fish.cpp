#include "games/fishing/common/view/model_fish.h"

#include <algorithm>
#include <cmath>

#include "core/services/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/tween.h"
#include "engine/base/packed_heap.h"
#include "engine/base/random.h"
#include "engine/input/box_collider.h"
#include "engine/render/drawable.h"
#include "games/fishing/common/room/setup.h"
#include "games/fishing/common/view/plane.h"
#include "resources/loaders/k_resource_manager.h"
#include "resources/tables/fishing_columns.h"
#include "resources/tables/fishing_rows.pb.h"

namespace hall {
namespace {

float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }

constexpr char kSwim[] = "Swim", kDead[] = "Dead";
constexpr float kBlushSeconds = 0.8f;  // There and back.
constexpr float kBlushGlow = 0.35f;
constexpr float kLastWordsChance = 0.3f;
constexpr float kPulseScale = 0.8f, kPulseSeconds = 0.5f;
constexpr int kPulses = 4;
// The drawing depth of a fish at the surface; the rows' depths count down from it.
constexpr int kSurfaceDepth = 1000;

// A model whose root stands where its view's object does, and whose clips do not move that root, needs no
// object of its own: its root's components join the view's object and its parts come below it, one object
// fewer for a crowded sea's frame to place.
bool FoldsIntoView(const Object& prototype) {
  if (prototype.localPosition() != Vec3(0) || prototype.localEulerAngles() != Vec3(0) ||
      prototype.localScale() != Vec3(1) || !prototype.activeSelf() || !prototype.tag().empty() ||
      prototype.layer() != 0)
    return false;
  for (const ClipPlayer* player : prototype.GetComponents<ClipPlayer>()) {
    for (const auto& [name, clip] : player->clips) {
      if (std::ranges::any_of(clip->tracks, [](const ClipTrack& track) { return track.path.empty(); }))
        return false;
    }
  }
  return true;
}

// The first of that kind in what a model folded into `view` brought: its root's components from `component`
// on, then its parts from `child` on, as GetComponentInChildren finds it in a model of its own, and not in
// whatever else the view shows, such as an effect that came before the model.
template <class T>
T* InFoldedModel(const Object& view, size_t component, int child) {
  for (; component < view.components().size(); ++component) {
    if (T* found = dynamic_cast<T*>(view.components()[component].get())) return found;
  }
  for (; child < view.ChildCount(); ++child) {
    if (T* found = view.Child(child).GetComponentInChildren<T>()) return found;
  }
  return nullptr;
}

}  // namespace

float ModelFishManager::setFishForword(const rows::FishRow& row, float thickness) {
  const auto nearest = static_cast<float>(row.iminforword());
  const float range = std::max(1.0f, static_cast<float>(row.imaxforword()) + 1 - nearest);
  const auto [last, isFirst] = lastDepths_.emplace(row.iid(), nearest);
  if (!isFirst) last->second = nearest + std::fmod(last->second + thickness - nearest, range);
  return last->second;
}

void* ModelFishView::operator new(std::size_t size) { return PackedHeap::TakeLinesForScene(size); }

void ModelFishView::operator delete(void* memory, std::size_t size) noexcept {
  PackedHeap::GiveLinesForScene(memory, size);
}

void ModelFishView::OnEntered() {
  if (const auto tint = HitTint(fish()->data())) {
    hitColor_ = Color::Bytes((*tint)[0], (*tint)[1], (*tint)[2], (*tint)[3]);
  }
  // One that is seen to swim to the left is turned over, to keep its back up.
  object().SetLocalScale({1, fish()->leftToRight() != TableTurned() || !TurnsWithPath() ? 1 : -1, 1});
  mesh_ ? StartSwimming() : LoadMesh();
}

void ModelFishView::LoadMesh() {
  const std::string& name = fish()->data().szresname();
  if (!IsBundleName(name)) return Log::Warn("no fish may be named \"{}\"", name);
  if (std::exchange(loading_, true)) return;
  KResourceManager::Instanse().LoadFromBundle(*this, CatchFishUtils::FISH_RES_ROOT + name,
                                              manager().setup().bundle,
                                              [this](Object* prototype) { SetMesh(prototype); });
}

void ModelFishView::SetMesh(const Object* prototype) {
  loading_ = false;
  // The fish swims on unseen, so that what the server says of it still finds it.
  if (!prototype) return Log::Error("fish {} has no model", fish() ? fish()->data().szresname() : "");
  if (FoldsIntoView(*prototype)) {
    const size_t component = object().components().size();
    const int child = object().ChildCount();
    prototype->CloneOnto(object());
    mesh_ = object();
    anim_ = InFoldedModel<Animator>(object(), component, child);
    renderer_ = InFoldedModel<Drawable>(object(), component, child);
  } else {
    mesh_ = prototype->Clone(&object());
    anim_ = mesh_->GetComponentInChildren<Animator>();
    renderer_ = mesh_->GetComponentInChildren<Drawable>();
  }
  MakeTouchable(*mesh_);
  if (fish()) StartSwimming();
}

void ModelFishView::StartSwimming() {
  // A model folded into the view's object has no scale of its own (that object's swells as it pulses).
  const float scale = mesh_ == &object() ? 1 : mesh_->localScale().z;
  const float thickness = BoxCollider::Ensure(*mesh_).size.z * scale;
  const float depth = manager().setFishForword(fish()->data(), thickness);
  if (renderer_) renderer_->SetDepth(kSurfaceDepth - static_cast<int>(depth));
  if (!fish()->IsMoving()) return;
  const float clip = anim_ ? anim_->Length(kDead) : 0;
  fish()->deathSeconds = manager().setup().DeathSeconds(clip);
  if (!anim_) return;
  anim_->speed = 1;
  anim_->Play(kSwim);
  // Or a whole school would beat its tails in step.
  anim_->Seek(The<Random>().Share() * anim_->Length(kSwim));
}

void ModelFishView::Follow(float dt) {
  if (const SeaFish& shown = followed(); shown.getAction() && TurnsWithPath()) {
    ShowOnSea(object(), shown.position(), shown.heading(), angle_);
    turning_ = angle_.turning();
  } else if (shown.getAction()) {
    ShowOnSea(object(), shown.position(), 0);
    turning_ = true;
  }
  if (blushLeft_ <= 0) return;
  blushLeft_ = std::max(0.0f, blushLeft_ - dt);
  const float fromPeak = 2 * blushLeft_ / kBlushSeconds - 1;
  Blush(1 - fromPeak * fromPeak);
}

void ModelFishView::Blush(float share) {
  if (!renderer_) return;
  renderer_->material().tint = Lerp(Color::White(), hitColor_, share);
  renderer_->material().flash =
      Lerp(Color::Clear(), hitColor_, share * kBlushGlow).WithAlpha(share > 0 ? 1 : 0);
}

void ModelFishView::OnHit() {
  if (blushLeft_ <= 0) blushLeft_ = kBlushSeconds;
}

void ModelFishView::OnDead(int) {
  if (anim_) anim_->SetBool(kDead, true);
  const std::string& voice = fish()->data().szvoicename();
  if (!voice.empty() && The<Random>().Chance(kLastWordsChance)) AudioManager::Ins().play(voice);
}

void ModelFishView::setAnimSpeed(float speed) {
  if (anim_) anim_->speed = speed;
}

// A fish turned over to keep its back up stays turned while it pulses.
void ModelFishView::Pulse() {
  const Vec3 scale = object().localScale();
  Tween::Scale(*this, object(), Vec3(kPulseScale * Sign(scale.x), kPulseScale * Sign(scale.y), kPulseScale),
               kPulseSeconds)
      .Ease(Ease::Linear)
      .Loops(kPulses);
}

// The next fish that it shows swims at its own size.
void ModelFishView::OnRetired() {
  Tween::KillOwnedBy(*this);
  const Vec3 scale = object().localScale();
  object().SetLocalScale({Sign(scale.x), Sign(scale.y), 1});
  blushLeft_ = 0;
  Blush(0);
}

}  // namespace hall
