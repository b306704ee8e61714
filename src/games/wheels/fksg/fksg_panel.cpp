/*
 * Plays one draw on the lamp panel. PlayAnim wipes what the previous draw left and lets the light
 * run freely; StopAnim reads the result from the proxy, starts the special picture and sends the
 * light to its slot, where RunEnd chooses between the house's overlays and the turning slots. The
 * longer effects are named routines, so that the next PlayAnim can cut them off. The ways a draw
 * ends lead to Post, which uses posted_ to announce the result once.
 */
#include <algorithm>

#include "core/base/app_facade.h"
#include "core/services/audio_manager.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/base/type.h"
#include "engine/scene/parts.h"
#include "games/wheels/common/wheel_rules.h"
#include "games/wheels/fksg/fksg.h"
#include "games/wheels/fksg/fksg_lamps.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr char kRunStart[] = "Fksg_guangbiao_start";
constexpr char kRunEnd[] = "Fksg_guangbiao_end";
constexpr char kStartClip[] = "animation";
constexpr float kRunPeriod = 0.02f;
constexpr int kAllSpecials = 27;
constexpr int kHouseTargets = 4;  // the house's results stop on a slot of area 0 to 3
// Equal to the markers' 1.4 + 7 seconds, so a house result is announced after the same wait as a
// slot result.
constexpr float kBankSeconds = 8.4f;
constexpr float kMarkersAfter = 1.4f, kMarkersFor = 7;
constexpr float kWobbleSeconds = 0.3f, kShrinkSeconds = 0.1f, kTurnSeconds = 1;
constexpr float kWobbleDegrees = -30;
constexpr float kMarkerScale = 1.2f, kMarkerSeconds = 1;
constexpr float kPulseGap = 0.05f, kPulseSeconds = 0.3f;
constexpr int kPulseLegs = 26;
constexpr float kPictureSeconds = 7;
constexpr Color kHouseTint = Color::Bytes(255, 0, 0, 72);
constexpr Color kGrey = Color::Bytes(92, 92, 92);
// The names under which the routines start and are stopped; both sides must use the same one.
constexpr char kResultAnim[] = "PlayResultAnim";
constexpr char kResultImage[] = "PlayResultImage";
constexpr char kBankEnd[] = "BankEnd";

// The icon is expected on the slot's first child. Null when there is no child or no sprite on it,
// so callers test the answer.
Sprite* IconOf(Object& slot) {
  return slot.ChildCount() > 0 ? slot.Child(0).GetComponent<Sprite>() : nullptr;
}

// For the log only. The default stands for the house paying all, the one remaining code that
// FksgPictureCode can give.
const char* PictureText(int code) {
  switch (code) {
    case kAllSpecials: return "星星，BAR，铃铛全开";
    case 4: return "星星";
    case 9: return "BAR";
    case 14: return "铃铛";
    case wheel::kHouseTakesAll: return "通杀";
    default: return "通赔";
  }
}

}  // namespace

// Null when the panel's object carries no LampRing; each caller handles that in its own way.
LampRing* FksgIsTheLotteryPanel::ring() const { return object().GetComponent<LampRing>(); }

void FksgIsTheLotteryPanel::OnCreate() {
  if (startAnim) startAnim->onFinish.Add(*this, [this](const std::string&) { StartAnimOnComplete(); });
}

void FksgIsTheLotteryPanel::StartAnimOnComplete() { ShowPart(startAnim, false); }

// The flag is ignored: what is special about a draw is worked out from its result in StopAnim. The
// routines are stopped before anything is reset, because a waiting PlayResultAnim would otherwise
// wake later and show its markers over the new run.
void FksgIsTheLotteryPanel::PlayAnim(bool) {
  LampRing* const lamps = ring();
  if (!lamps) return;
  // What the last draw left: its routines, its markers and its turning slots.
  StopRoutine(kResultAnim);
  StopRoutine(kResultImage);
  StopRoutine(kBankEnd);
  if (lamps->running()) lamps->Stop();
  for (const Ref<Label>& marker : showResult) {
    ShowPart(marker, false);
  }
  for (const Ref<Object>& slot : lamps->slots) {
    if (!slot) continue;
    // The tweens go before the angles are reset, or a turn still under way would write over the
    // reset. The icon is an object of its own, so its tweens are ended separately below.
    Tween::KillTarget(*slot);
    slot->SetEulerAngles({0, 0, 0});
    if (auto* frame = slot->GetComponent<Sprite>()) frame->SetColor(Color::White());
    if (Sprite* icon = IconOf(*slot)) {
      Tween::KillTarget(icon->object());
      icon->SetColor(Color::White());
      icon->object().SetLocalAngle(0);
      icon->object().SetUniformScale(1);
    }
  }
  for (const Ref<Sprite>& overlay : showResults) {
    if (!overlay) continue;
    // Takes off the tint that BankResult gives when the house takes all.
    overlay->SetColor(Color::White());
    overlay->object().SetActive(false);
  }
  const int count = static_cast<int>(lamps->slots.size());
  // Index 0 stays at 0, as 24 - 0 would lie past the last slot; on 24 slots index 1 gives 23 and
  // index 2 gives 22.
  lamps->Place([count](int k) { return k == 0 ? 0 : count - k; });
  ShowPart(anim02, true);
  for (const Ref<Object>& part : {normalCaiDai, specialCaiDai, norFrameAnim, specialAnim})
    ShowPart(part, false);
  ShowPart(specialLottery, false);
  // Every line light goes out first, then the idle one comes back, undoing whatever LineLightShow
  // did.
  for (const Ref<Object>& light : lineLight) ShowPart(light, false);
  if (!lineLight.empty()) ShowPart(lineLight[0], true);
  ShowPart(betPanel, false);
  if (startAnim) {
    startAnim->object().SetActive(true);
    startAnim->PlayOnce(kStartClip);
  }
  if (runAnim) {
    runAnim->object().SetActive(true);
    runAnim->Play();
  }
  // A second call during a free run leaves the light and its sound as they are, and does not
  // reopen the announcement.
  if (!lamps->freeRunning()) {
    posted_ = false;
    AudioManager::Ins().play(kRunStart);
    lamps->FreeRun(kRunPeriod);
  }
}

void FksgIsTheLotteryPanel::StopAnim() {
  LampRing* const lamps = ring();
  // The free run ends before steps() is read below, so that the moves are counted from a head that
  // stands still.
  if (lamps) lamps->EndFreeRun();
  if (runAnim) {
    runAnim->Stop();
    runAnim->object().SetActive(false);
  }
  // Opened here too, so that a result is announced even when PlayAnim did not open it.
  posted_ = false;
  const WheelProxy* proxy = WheelProxy::Of(FksgSetup());
  // Without a proxy or a result the draw counts as empty: no picture, no target, and the result is
  // posted at once.
  const std::vector<int> drawn = proxy && proxy->result ? proxy->result->results : std::vector<int>();
  const std::vector<int> ids = wheel::FksgDrawnIds(drawn);
  if (const std::optional<int> code = wheel::FksgPictureCode(ids)) {
    Log::Info("{}", PictureText(*code));
    // The picture starts now, while the light still has its last run ahead of it.
    StartRoutine(PlayResultImage(*code), kResultImage);
  }
  const std::vector<int> stopIds = wheel::FksgStopIds(ids);
  // The random area is picked for every draw but matters only for a house result; FksgTargetId
  // ignores it otherwise.
  const std::optional<int> target = wheel::FksgTargetId(stopIds, The<Random>().Range(0, kHouseTargets));
  const std::vector<int> ringIds = lamps ? RingIds(lamps->slots) : std::vector<int>();
  const std::optional<LampStop> stop =
      target ? wheel::FksgStop(ringIds, lamps->steps(), *target) : std::nullopt;
  if (!stop) {
    // Nothing on the ring to stop on: the result is shown at once.
    Log::Error("匹配结果：无");
    return Post();
  }
  Log::Error("匹配结果：{}", ringIds[static_cast<size_t>(stop->slot)]);
  Log::Error("离目标结果最近的位置步阶为：{}", stop->moves);
  // The slot and the ids are captured by value, because this function has returned long before the
  // light arrives.
  lamps->Run(stop->moves, [this, slot = stop->slot, stopIds] { RunEnd(slot, stopIds); });
}

// Called when the light has reached its slot. House results and slot results each hand over to a
// routine that posts later; with nothing to show, the result is posted here.
void FksgIsTheLotteryPanel::RunEnd(int slot, std::vector<int> ids) {
  AudioManager::Ins().stop(kRunStart);
  AudioManager::Ins().play(kRunEnd);
  LineLightShow(ids);
  // Sorted so that front() is the lowest id, and so that PlayResultAnim can match ids[i] with the
  // i-th marked slot of a row or a column.
  std::ranges::sort(ids);
  switch (wheel::FksgShapeOf(ids)) {
    case wheel::FksgShape::House:
      BankResult(std::ranges::find(ids, wheel::kHouseTakesAll) != ids.end());
      StartRoutine(BankEnd(), kBankEnd);
      return;
    case wheel::FksgShape::Single:
      ShowPart(normalCaiDai, true);
      StartRoutine(PlayResultAnim(slot, ids), kResultAnim);
      return;
    case wheel::FksgShape::Row:
      Log::Error("特殊开奖，模式为同一行：{}", ids.front() / wheel::kAreasPerRow);
      break;
    case wheel::FksgShape::Column: Log::Error("特殊开奖，模式为同一列：{}", ids.front()); break;
    case wheel::FksgShape::Other: Log::Error("特殊开奖，{}个区域", ids.size()); break;
    case wheel::FksgShape::Nothing: return Post();
  }
  ShowPart(specialCaiDai, true);
  StartRoutine(PlayResultAnim(slot, ids), kResultAnim);
}

void FksgIsTheLotteryPanel::LineLightShow(const std::vector<int>& ids) {
  const int light = wheel::FksgLineLight(ids);
  // 0 keeps the idle light. Any other answer puts it out, and -1 then lights nothing in its place.
  if (light == 0) return;
  if (!lineLight.empty()) ShowPart(lineLight[0], false);
  if (light > 0 && light < std::ssize(lineLight)) ShowPart(lineLight[static_cast<size_t>(light)], true);
}

// Lays an overlay over each slot and hides the lamp of the same index. The tint and the grey slots
// are for the house taking all; when it pays all, the overlays show untinted.
void FksgIsTheLotteryPanel::BankResult(bool takesAll) {
  LampRing* const lamps = ring();
  if (!lamps) return;
  for (size_t i = 0; i < showResults.size(); ++i) {
    if (i < lamps->lamps.size() && lamps->lamps[i]) lamps->lamps[i]->object().SetActive(false);
    const Ref<Sprite>& overlay = showResults[i];
    if (!overlay || i >= lamps->slots.size() || !lamps->slots[i]) continue;
    Object& slot = *lamps->slots[i];
    overlay->object().SetPosition(slot.position());
    if (takesAll) {
      overlay->SetColor(kHouseTint);
      if (auto* frame = slot.GetComponent<Sprite>()) frame->SetColor(kGrey);
      if (Sprite* icon = IconOf(slot)) icon->SetColor(kGrey);
    }
    overlay->object().SetActive(true);
  }
}

Routine FksgIsTheLotteryPanel::BankEnd() {
  co_await Seconds(kBankSeconds);
  Post();
}

// Turns the marked slots, shows their multiples in the middle of the turning, then restores the
// icons, brings back the bet panel and posts.
Routine FksgIsTheLotteryPanel::PlayResultAnim(int slot, std::vector<int> ids) {
  LampRing* const lamps = ring();
  if (!lamps) co_return Post();
  const std::vector<int> marked = wheel::FksgMarkedSlots(RingIds(lamps->slots), slot, ids);
  std::vector<Object*> slots;
  for (const int k : marked) {
    if (Object* at = lamps->slots[static_cast<size_t>(k)].get()) slots.push_back(at);
  }
  for (Object* at : slots) {
    Tween turns = Tween::Sequence(*this);
    if (Sprite* icon = IconOf(*at)) {
      // The icon swings out and back twice, 4 × 0.3 = 1.2 seconds, then shrinks to nothing in 0.1
      // before its slot turns for 4 seconds.
      for (const float z : {kWobbleDegrees, 0.0f, kWobbleDegrees, 0.0f}) {
        turns.Append(Tween::LocalRotate(*this, icon->object(), {0, 0, z}, kWobbleSeconds));
      }
      turns.Append(Tween::Scale(*this, icon->object(), 0.0f, kShrinkSeconds));
    }
    for (const float y : {180.0f, 360.0f, 180.0f, 360.0f}) {
      turns.Append(Tween::Rotate(*this, *at, {0, y, 0}, kTurnSeconds));
    }
  }
  // The icons are gone after 1.3 seconds, so a marker that comes at 1.4 finds its slot's place
  // free.
  co_await Seconds(kMarkersAfter);
  const WheelProxy* proxy = WheelProxy::Of(FksgSetup());
  for (size_t i = 0; i < slots.size() && i < showResult.size(); ++i) {
    Label* const marker = showResult[i].get();
    if (!marker) continue;
    marker->object().SetPosition(slots[i]->position());
    marker->object().SetActive(true);
    if (proxy && i < ids.size()) {
      for (const AreaAmount& multiple : proxy->areaMultiple) {
        if (multiple.area == ids[i]) marker->SetText("x" + std::to_string(multiple.amount));
      }
    }
    marker->object().SetUniformScale(1);
    Tween::Scale(*this, marker->object(), kMarkerScale, kMarkerSeconds).Loops(2, LoopMode::Yoyo);
  }
  co_await Seconds(kMarkersFor);
  for (const Ref<Label>& marker : showResult) {
    ShowPart(marker, false);
  }
  // The icons grow back once the markers are hidden, so the two do not overlap.
  for (Object* at : slots) {
    if (Sprite* icon = IconOf(*at)) Tween::Scale(*this, icon->object(), 1.0f, kShrinkSeconds);
  }
  ShowPart(betPanel, true);
  Post();
}

Routine FksgIsTheLotteryPanel::PlayResultImage(int code) {
  ShowPart(code == kAllSpecials ? specialAnim : norFrameAnim, true);
  ShowPart(anim02, false);
  if (specialLottery) {
    specialLottery->object().SetActive(true);
    // The picture's name carries the code itself: 27 loads images/Icon27 and -100 loads
    // images/Icon-100.
    specialLottery->SetPicture(
        SyncLoadManager::Ins().LoadImage(FksgSetup().bundle, "images/Icon" + std::to_string(code)));
  }
  if (lights) {
    for (int k = 0; k < lights->ChildCount(); ++k) {
      Object& light = lights->Child(k);
      Tween::KillTarget(light);
      Tween::Scale(*this, light, 1.0f, kPulseSeconds).Loops(kPulseLegs, LoopMode::Yoyo);
      // Waiting inside the loop staggers the pulses: the fourth light starts 0.15 seconds after
      // the first.
      co_await Seconds(kPulseGap);
    }
  }
  co_await Seconds(kPictureSeconds);
}

void FksgIsTheLotteryPanel::Post() {
  // The exchange closes the announcement while testing it, so later calls do nothing until
  // PlayAnim or StopAnim opens it again. It starts closed, before any draw.
  if (std::exchange(posted_, true)) return;
  facade().SendNotification(FksgSetup().names.resultShow);
}

void FksgIsTheLotteryPanel::Describe(Type<FksgIsTheLotteryPanel>& type) {
  using Self = FksgIsTheLotteryPanel;
  type.Base<WheelShow>().Field("betPanel", &Self::betPanel);
  type.Field("startAnim", &Self::startAnim).Field("runAnim", &Self::runAnim);
  type.Field("lineLight", &Self::lineLight).Field("showResults", &Self::showResults);
  type.Field("anim02", &Self::anim02).Field("normalCaiDai", &Self::normalCaiDai);
  type.Field("specialCaiDai", &Self::specialCaiDai).Field("norFrameAnim", &Self::norFrameAnim);
  type.Field("specialAnim", &Self::specialAnim).Field("specialLottery", &Self::specialLottery);
  type.Field("lights", &Self::lights).Field("showResult", &Self::showResult);
}

}  // namespace hall
