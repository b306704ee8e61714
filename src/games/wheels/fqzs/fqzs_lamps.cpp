// The 28-slot lamp ring. Its train is lamp node 4 (the head) and the four nodes behind it; placed by
// `PlayAnim`, node i stands on slot i, so the tail stands on slot `steps` mod 28.
#include "core/base/app_facade.h"
#include "core/services/audio_manager.h"
#include "engine/base/type.h"
#include "engine/scene/parts.h"
#include "games/wheels/fqzs/fqzs.h"
#include "ui/table/lamp_ring.h"

namespace hall {
namespace {

// Both the index of the head lamp and the number of lamps behind it, so lighting the whole train
// loops to `<= kHead` and putting out the tail loops to `< kHead`.
constexpr int kHead = wheel::kFqzsLampTrain;
constexpr float kFreeRunDelay = 0.5f;
constexpr float kFollowUpWait = 0.1f, kFlyWait = 0.2f;
constexpr float kFlySeconds = 0.5f, kFlyPause = 0.2f;
constexpr Vec3 kFlownScale{2, 2, 1};

}  // namespace

// The order of the children sets the slot and lamp numbers that the rest of the class indexes by.
// A parent that isn't found leaves its list empty, and a list may hold null entries, which is why
// later loops test each one.
void FqzsIsTheLotteryPanel::OnCreate() {
  auto Children = [this](const char* path) {
    std::vector<Object*> found;
    if (Object* parent = object().Find(path)) found = parent->Children();
    return found;
  };
  for (Object* slot : Children("Turntable")) iconPos.push_back(slot);
  for (Object* lamp : Children("TurntableMask")) turntableNodeList.push_back(lamp->GetComponent<LampNode>());
  for (Object* marker : Children("Result")) resultIconAnim.push_back(marker);
  if (LampRing* const lamps = ring()) {
    lamps->slots = iconPos;
    lamps->lamps = turntableNodeList;
  }
}

// Scripts can write `iPlayAnim` directly, so the flag is checked each frame here instead of
// relying on `StopAnim` alone.
void FqzsIsTheLotteryPanel::OnUpdate() {
  LampRing* const lamps = ring();
  if (!iPlayAnim && lamps && lamps->freeRunning()) lamps->EndFreeRun();
}

// The light moves on the ring's clock, so that its timing is the same at any frame rate.
LampRing* FqzsIsTheLotteryPanel::ring() const { return object().GetComponent<LampRing>(); }

// The head's own step count stands for the whole train; without a head lamp it reads as 0.
int FqzsIsTheLotteryPanel::steps() const {
  const LampNode* const lamp =
      kHead < std::ssize(turntableNodeList) ? turntableNodeList[kHead].get() : nullptr;
  return lamp ? lamp->curStep : 0;
}

std::vector<int> FqzsIsTheLotteryPanel::SlotIds() const { return RingIds(iconPos); }

// The stop is worked out from where the train stands now, so the free run has to be over before
// this is asked. The `slot` it returns indexes `iconPos`, as the ids are listed from it.
std::optional<LampStop> FqzsIsTheLotteryPanel::ReturnStep(int target, bool isSkip) const {
  const std::vector<int> ids = SlotIds();
  const std::optional<LampStop> stop = wheel::FqzsLampStop(ids, steps(), target, isSkip);
  if (stop && stop->extraTurn) Log::Info("多转一圈~~~");
  if (stop) Log::Info("匹配结果：{}", ids[static_cast<size_t>(stop->slot)]);
  return stop;
}

// Undoes what the last round left behind: an icon moved or enlarged by the flight, a head hidden
// by `Finish`, and shown markers. The markers must be hidden again because `Stopped` takes the
// first one that is inactive.
void FqzsIsTheLotteryPanel::Initial() {
  for (const Ref<Object>& slot : iconPos) {
    Object* icon = slot ? slot->Find("Icon") : nullptr;
    if (!icon) continue;
    icon->SetLocalPosition(Vec3(0));
    icon->SetActive(true);
    icon->SetUniformScale(1);
  }
  for (const Ref<LampNode>& lamp : turntableNodeList) {
    ShowPart(lamp, false);
  }
  for (const Ref<Object>& marker : resultIconAnim) ShowPart(marker, false);
  // Lights the head and its tail, nodes 0 to 4, after all lamps were put out above.
  for (int i = 0; i <= kHead && i < std::ssize(turntableNodeList); ++i) {
    if (turntableNodeList[static_cast<size_t>(i)])
      turntableNodeList[static_cast<size_t>(i)]->object().SetActive(true);
  }
}

void FqzsIsTheLotteryPanel::PlayAnim() {
  Log::Info("开始转盘动画");
  LampRing* const lamps = ring();
  if (!lamps) return;
  // Lamps beyond the last slot get -1 in place of a slot number.
  lamps->Place([this](int k) { return k < std::ssize(iconPos) ? k : -1; });
  if (lamps->freeRunning()) return;
  // Has to be true while the ring runs free, or the next `OnUpdate` ends the run.
  iPlayAnim = true;
  lamps->FreeRun(LampRing::kFastSeconds, kFreeRunDelay);
}

void FqzsIsTheLotteryPanel::StopAnim() {
  iPlayAnim = false;
  // Ends the free run at once, not at the next `OnUpdate`, because the first counted run below
  // starts from the head's present step.
  if (LampRing* const lamps = ring()) lamps->EndFreeRun();
  const FqzsProxy* proxy = FqzsProxy::instance();
  const std::vector<int> results = proxy && proxy->result ? proxy->result->results : std::vector<int>();
  const int multiple = proxy ? std::max(proxy->goldSharkMultiple, 0) : 0;
  // These branches choose only the log line; the runs come from `FqzsLampRuns`.
  if (std::ranges::find(results, wheel::kHouseTakesAll) != results.end()) {
    Log::Info("通杀");
  } else if (std::ranges::find(results, wheel::kHousePaysAll) != results.end()) {
    Log::Info("通赔");
  } else if (std::ranges::find(results, wheel::kFqzsShark) != results.end()) {
    Log::Info("金鲨，银鲨");
  }
  std::vector<wheel::FqzsLampRun> runs = wheel::FqzsLampRuns(results, multiple);
  // With nothing to run, the light has no slot to reach, and `FlyIcon` goes straight on to the
  // closing notifications.
  if (runs.empty()) {
    StartRoutine(FlyIcon(), "AfterStop");
    return;
  }
  TurntableMoveAtPos(std::move(runs), 0);
}

void FqzsIsTheLotteryPanel::Finish() {
  if (kHead < std::ssize(turntableNodeList)) ShowPart(turntableNodeList[kHead], false);
  facade().SendNotification("Fqzs_Show_Result_Score");
}

void FqzsIsTheLotteryPanel::TurntableMoveAtPos(std::vector<wheel::FqzsLampRun> runs, size_t k) {
  // A reference into `runs`, so it must not be used once the callback below has taken the vector
  // over. The caller guarantees `k < runs.size()`.
  const wheel::FqzsLampRun& run = runs[k];
  Log::Info("查询：{}", run.target);
  const std::optional<LampStop> stop = ReturnStep(run.target, run.extraTurn);
  LampRing* const lamps = ring();
  if (!stop || !lamps) {
    // No slot carries the id: the light stays where it stands and the round's display ends.
    Finish();
    facade().SendNotification("Fqzs_ShowHistoryResultPanel");
    facade().SendNotification(FqzsSetup().names.resultShow);
    return;
  }
  Object* slot = iconPos[static_cast<size_t>(stop->slot)].get();
  // Only a run marked for it chooses the icon that `FlyIcon` moves later; other runs leave the
  // choice as it is.
  if (run.flyingIcon && slot) {
    Object* icon = slot->Find("Icon");
    finalOutoutIcon = icon ? icon->GetComponent<Sprite>() : nullptr;
  }
  // The fast moves 0.02 s apart, the four slowing ones, then the stop.
  lamps->Run(stop->moves, [this, runs = std::move(runs), k, target = Ref<Object>(slot)] {
    Stopped(runs, k, target.get());
  });
}

void FqzsIsTheLotteryPanel::Stopped(const std::vector<wheel::FqzsLampRun>& runs, size_t k, Object* slot) {
  if (!runs[k].sound.empty()) AudioManager::Ins().play(runs[k].sound);
  // Puts out the tail and leaves the head lit on the slot until `Finish` hides it.
  for (int i = 0; i < kHead && i < std::ssize(turntableNodeList); ++i) {
    if (turntableNodeList[static_cast<size_t>(i)])
      turntableNodeList[static_cast<size_t>(i)]->object().SetActive(false);
  }
  // Each stop uses up one marker. With two runs, the first stop shows marker 0 and the second
  // finds it active and shows marker 1.
  for (const Ref<Object>& marker : resultIconAnim) {
    if (!marker || marker->activeSelf()) continue;
    marker->SetActive(true);
    if (slot) marker->SetPosition(slot->position());
    Log::Info("显示黄色的图标的位置：{}", marker->position().x);
    break;
  }
  const bool secondShown = resultIconAnim.size() > 1 && resultIconAnim[1] && resultIconAnim[1]->activeSelf();
  const bool last = k + 1 == runs.size();
  // With two runs, k = 0 is neither last nor has the second marker shown, so the score waits; k =
  // 1 posts it.
  if (last || secondShown) Finish();
  StartRoutine(AfterStop(runs, k), "AfterStop");
}

// Takes `runs` by value because the routine outlives the callback that started it and still needs
// the list after its waits.
Routine FqzsIsTheLotteryPanel::AfterStop(std::vector<wheel::FqzsLampRun> runs, size_t k) {
  if (k + 1 < runs.size()) {
    co_await Seconds(kFollowUpWait);
    TurntableMoveAtPos(std::move(runs), k + 1);
    co_return;
  }
  co_await Seconds(kFlyWait);
  co_await FlyIcon();
}

// The icon reaches the middle at 0.5 s, rests until 0.7 s and lands at 1.2 s, when the
// notifications go out. Without an icon they go out immediately.
Routine FqzsIsTheLotteryPanel::FlyIcon() {
  if (Sprite* icon = finalOutoutIcon.get()) {
    Object& flying = icon->object();
    Tween::Move(*this, flying, flyMiddle, kFlySeconds).Ease(Ease::Linear);
    Tween::Scale(*this, flying, kFlownScale, kFlySeconds).Ease(Ease::Linear);
    co_await Seconds(kFlySeconds + kFlyPause);
    // The size is already reached, so this tween holds it during the second flight, and its
    // completion puts the scale back to 1.
    Tween::Scale(*this, flying, kFlownScale, kFlySeconds).Ease(Ease::Linear).OnComplete([this] {
      if (finalOutoutIcon) finalOutoutIcon->object().SetUniformScale(1);
    });
    // On landing, the zero local position returns the icon to its own slot, which never moved.
    Tween::Move(*this, flying, flyEnd, kFlySeconds).Ease(Ease::Linear).OnComplete([this] {
      if (finalOutoutIcon) finalOutoutIcon->object().SetLocalPosition(Vec3(0));
    });
    co_await Seconds(kFlySeconds);
  }
  Log::Info("更新历史结果");
  facade().SendNotification("Fqzs_ShowHistoryResultPanel");
  facade().SendNotification(FqzsSetup().names.resultShow);
}

// The strings are the names scripts use, so changing one breaks the scripts that call it.
void FqzsIsTheLotteryPanel::Describe(Type<FqzsIsTheLotteryPanel>& type) {
  using Self = FqzsIsTheLotteryPanel;
  type.Field("iconPos", &Self::iconPos).Field("turntableNodeList", &Self::turntableNodeList);
  type.Field("resultIconAnim", &Self::resultIconAnim).Field("finalOutoutIcon", &Self::finalOutoutIcon);
  type.Field("iPlayAnim", &Self::iPlayAnim)
      .Field("flyMiddle", &Self::flyMiddle)
      .Field("flyEnd", &Self::flyEnd);
  type.Method("Initial", &Self::Initial)
      .Method("PlayAnim", &Self::PlayAnim)
      .Method("StopAnim", &Self::StopAnim);
  type.Computed("steps", [](Self& self) { return self.steps(); });
}

}  // namespace hall
