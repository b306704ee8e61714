/*
 * Pools groups of chips and plays a group's jump and flight. `ShowFlyChip` gets a group from the
 * pool of the seat's controller, and `Jump` puts it on the layer and starts its clip. When the
 * clip's length has passed, `ReleaseChips` moves the chips onto the layer and `FlyChip` sends each
 * to the seat, then back under its group. A separate timer, set in `Jump`, returns the group to
 * the pool, so the flight has to end before that timer does.
 */
#include "games/fishing/common/window/flying_chips.h"

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/base/type.h"
#include "games/fishing/common/room/fishing_game.h"
#include "games/fishing/common/room/setup.h"
#include "games/fishing/common/seat/seat.h"
#include "games/fishing/common/view/plane.h"
#include "resources/loaders/k_resource_manager.h"

namespace hall {
namespace {

// Counts from the start of the jump. The last chip is home 0.2 + 1 + 0.75 = 1.95 seconds after the
// release, so a jump of up to about 2 seconds leaves the group whole again before it is pooled.
constexpr float kGroupSeconds = 4;
constexpr int kChipsPerWave = 3;
constexpr float kSecondsBetweenChips = 0.1f;
constexpr float kAcrossSeconds = 0.6f;
constexpr float kHomewardStart = 1, kHomewardSeconds = 0.75f;

void Trigger(const Object* object, const char* trigger) {
  if (auto* animator = object ? object->GetComponent<Animator>() : nullptr) animator->SetTrigger(trigger);
}

// Goes by "anim" in a clip's name: of several such clips the last one counts, and 0 means that
// there is none.
float JumpSeconds(const Object& chipRoot) {
  float seconds = 0;
  if (const auto* animator = chipRoot.GetComponent<Animator>()) {
    for (const std::string& clip : animator->ClipNames()) {
      if (clip.find("anim") != std::string::npos) seconds = animator->Length(clip);
    }
  }
  return seconds;
}

// Across to the seat's side first, then home.
void FlyChip(Component& layer, Ref<CFHFlyChip> chip, Ref<FishingSeat> seat, float delay) {
  const Ref<Object> body = chip->object();
  // Both are in the layer's coordinates, which holds only because the chip has already left its
  // group.
  const Vec2 from(body->localPosition()), to = ToWindow(seat->screenPos());
  Tween::Sequence(layer)
      .InsertCallback(delay, [=] { Trigger(body, from.x < to.x ? "Right" : "Left"); })
      .Insert(delay, Tween::LocalMoveX(layer, body, to.x, kAcrossSeconds))
      .InsertCallback(delay + kAcrossSeconds, [=] { Trigger(body, from.y < to.y ? "Up" : "Down"); })
      .Insert(delay + kHomewardStart, Tween::LocalMoveY(layer, body, to.y, kHomewardSeconds))
      .OnComplete([=] {
        seat->showGetChipFX();
        chip->SetToParent();
      });
}

void ReleaseChips(Component& layer, CFHFlyChip& group, FishingSeat& seat) {
  // Gathered first, because `LeaveGroup` takes chips out of the list of children that is walked
  // here.
  std::vector<std::pair<Object*, Vec2>> chips;
  for (Object* chip : group.object().Child(0).Children()) {
    chips.emplace_back(chip, layer.object().InverseTransformPoint(chip->position()));
  }
  group.object().SetActive(false);
  for (int i = 0; const auto& [body, place] : chips) {
    auto& chip = body->GetOrAddComponent<CFHFlyChip>();
    chip.Seat = static_cast<E_CatchFishSeat>(seat.number());
    chip.LeaveGroup(layer.object(), place);
    // The chip at index 5 waits 5 % 3 * 0.1 = 0.2 seconds, together with the one at index 2.
    FlyChip(layer, chip, seat, static_cast<float>(i++ % kChipsPerWave) * kSecondsBetweenChips);
  }
}

void Jump(Component& layer, Ref<CFHFlyChip> group, Ref<FishingSeat> seat, Vec2 point) {
  Object& wrapper = group->object();
  wrapper.SetParent(&layer.object());
  wrapper.SetLocalXY(ToWindow(point));
  wrapper.SetActive(true);
  // Set before the checks below, so that a group without chips or without a known clip goes back
  // to the pool too.
  Tween::After(layer, kGroupSeconds, [=] { seat->getController().chipPool().PutChipInPool(*group); });
  const Object& chipRoot = wrapper.Child(0);
  if (chipRoot.ChildCount() == 0) return Log::Error("childCount 0!!!!!!!!!!!!");
  Trigger(&chipRoot, "Jump");
  // The length stays on the group, so a pooled one is not measured again. While it is 0 the chips
  // are never released.
  if (group->aniTime <= 0) group->aniTime = JumpSeconds(chipRoot);
  if (group->aniTime > 0)
    Tween::After(layer, group->aniTime, [=, &layer] { ReleaseChips(layer, *group, *seat); });
}

}  // namespace

void ShowFlyChip(Component& layer, const std::string& path, FishingSeat& seat, Vec2 point) {
  seat.getController().chipPool().SpawnChip(
      path,
      {layer, [&layer, seat = Ref(&seat), point](CFHFlyChip& group) { Jump(layer, group, seat, point); }});
}

void ChipPool::SpawnChip(const std::string& path, Owned<void(CFHFlyChip&)> onGroup) {
  // References that have become null are dropped on the way to the first live group.
  for (auto& idle = idle_[path]; !idle.empty();) {
    CFHFlyChip* group = idle.front();
    idle.pop_front();
    if (group) return onGroup(*group);
  }
  if (!IsBundleName(path)) return Log::Warn("no chips may be named \"{}\"", path);
  const std::string url = CatchFishUtils::FISH_RES_ROOT + path;
  KResourceManager::Instanse().LoadFromBundle(*this, url, bundle_, [path, onGroup](Object* prototype) {
    if (!prototype) return Log::Error("there are no chips named {}", path);
    Object& wrapper = Object::Create(prototype->name());
    wrapper.SetActive(false);
    prototype->Clone(&wrapper);
    auto& group = wrapper.AddComponent<CFHFlyChip>();
    // `PutChipInPool` files the group under this path, so it must be the one that was asked for.
    group.setPath(path);
    onGroup(group);
  });
}

void ChipPool::PutChipInPool(CFHFlyChip& group) {
  group.object().SetActive(false);
  idle_[group.GetPath()].push_back(group);
}

void CFHFlyChip::LeaveGroup(Object& parent, Vec2 place) {
  // Kept before the move, since `SetToParent` restores the chip from these two alone.
  home_ = object().parent();
  homePlace_ = object().localPosition();
  object().SetParent(&parent);
  object().SetLocalXY(place);
}

void CFHFlyChip::SetToParent() {
  if (!home_) return Log::Error("parent null");
  object().SetParent(home_);
  object().SetLocalPosition(homePlace_);
}

void CFHFlyChip::Describe(Type<CFHFlyChip>& type) {
  type.Field("Seat", &CFHFlyChip::Seat).Field("aniTime", &CFHFlyChip::aniTime);
  type.Method("GetPath", &CFHFlyChip::GetPath).Method("setPath", &CFHFlyChip::setPath);
  type.Method("SetToParent", &CFHFlyChip::SetToParent);
}

}  // namespace hall
