#include "games/slots/nine_line/nl_roll_plate.h"

#include <algorithm>

#include "core/base/app_facade.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/registry.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/time/time.h"
#include "games/common/game_table.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/nine_line/roll_ring.h"
#include "resources/loaders/sync_load_manager.h"

namespace hall {
namespace {

constexpr char kStart[] = "StartRoll";
constexpr char kStep[] = "chooseNext";
constexpr char kOver[] = "OverRollPlate";

}  // namespace

void NLSlotoRollPlate::OnCreate() {
  const std::string bundle = GameTable::RoomBundle();
  SyncLoadManager& loader = SyncLoadManager::Ins();
  if (bg) {
    if (auto picture = loader.FindImage(bundle, "image/SlotoIcon/ol9/frame_NLRollPlateBg.png"))
      bg->SetPicture(picture);
  }
  if (numBox) {
    if (auto picture = loader.FindImage(bundle, "image/SlotoIcon/ol9/frame_NLRollPlateBox.png"))
      numBox->SetPicture(picture);
  }
  OnTap(*this, startRollBtn, [this] { OnClickStart(); });
  if (panel) panel->SetActive(false);
}

bool NLSlotoRollPlate::IsOpen() const { return panel && panel->activeSelf(); }

void NLSlotoRollPlate::showRollPlate(int multi) {
  const auto target = slots::RingPosition(multi);
  // A count that no lamp shows has nowhere to stop: the ring is not opened.
  if (!target) {
    Log::Warn("no lamp of the ring shows {} free spins", multi);
    return facade().SendNotification(SlotNoti::OVER_ROLLPLATE);
  }
  if (startBtnMask) startBtnMask->SetActive(false);
  if (panel) panel->SetActive(true);
  const int lamps = static_cast<int>(slots::kRingSpins.size());
  curIndex = The<Random>().Range(0, lamps);
  tarIndex = *target;
  startAddTimeIndex = slots::SlowFrom(tarIndex);
  running_ = false;
  ShowLamps();
  tickStart = kCountdown;
  CallLater(kStart, kCountdown, [this] { StartRoll(); });
}

void NLSlotoRollPlate::OnUpdate() {
  if (tickStart <= 0 || !txt_Tick) return;
  txt_Tick->SetText("(" + std::to_string(static_cast<int>(tickStart)) + "s)");
  tickStart -= Time::Delta();
}

void NLSlotoRollPlate::OnClickStart() {
  CancelCalls(kStart);
  StartRoll();
}

void NLSlotoRollPlate::StartRoll() {
  // One run a ring: a tap as the countdown ends starts nothing more.
  if (running_) return;
  running_ = true;
  CancelCalls(kStart);
  tickStart = 0;
  if (startBtnMask) startBtnMask->SetActive(true);
  if (txt_Tick) txt_Tick->SetText("");
  time = kFirstStep;
  AudioManager::Ins().play("slot_rolling");
  isAddSpeed = true;
  CallLater(kStep, time, [this] { chooseNext(); });
}

void NLSlotoRollPlate::ShowLamps() {
  if (time == kFastest && curIndex == startAddTimeIndex) isAddSpeed = false;
  for (size_t i = 0; i < chooseObjArray.size(); ++i) {
    if (chooseObjArray[i]) chooseObjArray[i]->SetActive(static_cast<int>(i) == curIndex);
  }
}

void NLSlotoRollPlate::chooseNext() {
  const int lamps = std::max(1, static_cast<int>(slots::kRingSpins.size()));
  curIndex = (curIndex + 1) % lamps;
  ShowLamps();
  if (isAddSpeed) {
    time = std::max(kFastest, time - 10 * Time::Delta());
  } else {
    time += Time::Delta();
    if (curIndex == tarIndex) {
      CancelCalls(kStep);
      CallLater(kOver, kOverAfter, [] { facade().SendNotification(SlotNoti::OVER_ROLLPLATE); });
      return;
    }
  }
  CallLater(kStep, time, [this] { chooseNext(); });
}

void NLSlotoRollPlate::HideRollPlate() {
  CancelCalls();
  tickStart = 0;
  running_ = false;
  if (panel) panel->SetActive(false);
}

void NLSlotoRollPlate::Describe(Type<NLSlotoRollPlate>& type) {
  using Self = NLSlotoRollPlate;
  type.FIELD(Self, panel).FIELD(Self, bg).FIELD(Self, numBox).FIELD(Self, txt_Tick);
  type.FIELD(Self, startBtnMask).FIELD(Self, startRollBtn).FIELD(Self, chooseObjArray);
  type.FIELD(Self, curIndex).FIELD(Self, tarIndex).FIELD(Self, tickStart);
  type.Method("OnClickStart", &Self::OnClickStart).Method("IsOpen", &Self::IsOpen);
}

}  // namespace hall
