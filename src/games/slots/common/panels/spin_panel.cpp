/*
 * Turns taps on the spin and bet buttons into notifications and shared state, and draws that state
 * back on the controls. A tap on spin reads the rolling state from SlotUtil and posts a start or a
 * stop; a press held past AsPressTime opens the auto-spin list instead, by way of PressHandler,
 * OnUpdate and ShowList. The bet selector moves an index through the room's bets, stores the
 * chosen bet in SlotUtil, redraws the total and posts the change. SetSpinShow and SetSpinModel
 * take the model and state from SlotUtil, so those must be up to date before the call.
 */
#include "games/slots/common/panels/spin_panel.h"

#include <charconv>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/time/time.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/slot_util.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/language/lan_util.h"
#include "ui/language/localised.h"

namespace hall {
namespace {

constexpr char kBundle[] = "slotsres";
constexpr int kSpinHint = 40004;
constexpr float kOpenSeconds = 0.2f, kCloseSeconds = 0.16f;
constexpr int kBetSounds = 30;

void Enable(Object* button, bool enabled) {
  if (!button) return;
  if (auto* face = button->GetComponent<Button>()) face->SetInteractable(enabled);
}

// An empty name or a picture that is not found leaves the sprite as it was. The size stays too,
// unlike in SetPicture below.
void Dress(Sprite* sprite, const char* name) {
  if (!sprite || !*name) return;
  if (auto picture = SyncLoadManager::Ins().FindImage(kBundle, name)) sprite->SetPicture(picture);
}

}  // namespace

// The spin panel

void SlotoSpinBtn::OnCreate() {
  isSpinPress = false;
  if (!spinBox && SpinBtn) spinBox = &SpinBtn->object();
  if (SpinBtn) {
    SpinBtn->onClick.Add(*this, [this] { SpinHandler(); });
    // The click and the press are heard separately: the click spins, while the press only starts
    // and ends the wait for the list.
    PointerListener::Of(SpinBtn->object()).onPress.Add(*this, [this](bool pressed) {
      PressHandler(pressed);
    });
  }
  if (FreeButton) FreeButton->onClick.Add(*this, [this] { SpinHandler(); });
  if (AutoStopButton) AutoStopButton->onClick.Add(*this, [this] { AutoStopHandler(); });
  OnTap(*this, CloseBtn, [this] { CloseAutoList(); });
  for (Object* button : autoButtons) {
    if (button) OnTap(*this, button, [this, button] { AutoSettingHandler(*button); });
  }
  if (CloseBtn) CloseBtn->SetActive(false);
  // Closed, the list waits below the screen; its top would show under the spin button on a short screen.
  if (autoPostion) {
    autoPostion->SetLocalXY({kListX, kListClosedY});
    autoPostion->SetActive(false);
  }
  const SpinPictures& pictures = SlotUtil::Ins().setup().spinPictures;
  for (Object* button : autoButtons) {
    if (button) Dress(button->GetComponentInChildren<Sprite>(), pictures.autoButtons);
  }
  Dress(SpinSprite, pictures.spin);
  Dress(AutoStopSprite, pictures.spin);
  Dress(FreeSprite, pictures.free);
}

// Goes by where the list stands, not by isShowing. It travels from -580 to -84 and counts as open
// above -100, so during nearly all of the rise this still answers false and HideList does nothing.
bool SlotoSpinBtn::ListOpen() const { return autoPostion && autoPostion->localPosition().y > kListOpenLine; }

// Serves both the spin and the free-spin button. The sound comes before the state is checked, so a
// tap in a state other than RollingCanStop or Normal is heard but posts nothing.
void SlotoSpinBtn::SpinHandler() {
  Log::Error("SpinHandler  SpinHandler");
  if (ListOpen()) return;
  AudioManager::Ins().play(SlotUtil::Ins().setup().Is("OLSLOTO_WSZB") ? "FivelionSpin" : "Spin");
  const SpinRollingState state = SlotUtil::Ins().CurrentSpinRollingState;
  if (state == SpinRollingState::RollingCanStop) return facade().SendNotification(SlotNoti::slotSpinStop);
  if (state == SpinRollingState::Normal) facade().SendNotification(SlotNoti::slotoSpinClick);
}

void SlotoSpinBtn::AutoStopHandler() {
  AudioManager::Ins().play("autospin");
  facade().SendNotification(SlotNoti::slotSpinStop);
}

// Starts the wait for the long press, and only when a normal spin could start. A release ends the
// wait; once the list is showing, presses and releases are both ignored here.
void SlotoSpinBtn::PressHandler(bool pressed) {
  if (isShowing) return;
  if (!pressed) {
    isSpinPress = false;
    return;
  }
  const SlotUtil& util = SlotUtil::Ins();
  if (util.CurrentSpinModel == SpinModel::NormalSpin &&
      util.CurrentSpinRollingState == SpinRollingState::Normal) {
    isSpinPress = true;
    _lastPress = Time::Real();
  }
}

void SlotoSpinBtn::OnUpdate() {
  // With AsPressTime at 0.6, a press at 10.0 s opens nothing at 10.5 s and opens the list on the
  // first update after 10.6 s.
  if (!isSpinPress || Time::Real() - _lastPress <= AsPressTime) return;
  // Cleared before the list opens, so that one press opens it once.
  isSpinPress = false;
  ShowList();
}

void SlotoSpinBtn::ShowList() {
  isShowing = true;
  if (CloseBtn) CloseBtn->SetActive(true);
  AudioManager::Ins().play("autospin");
  if (autoPostion) {
    // Put back at the bottom first, so the rise starts from the same place even if an earlier
    // close was cut short.
    autoPostion->SetLocalXY({kListX, kListClosedY});
    autoPostion->SetActive(true);
    Tween::LocalMove(*this, autoPostion, {kListX, kListOpenY, 0}, kOpenSeconds).Ease(Ease::OutQuad);
  }
  // The release of the long press must not spin.
  if (SpinBtn) SpinBtn->SetInteractable(false);
}

// Does nothing unless ListOpen, so callers need not check first. The flag and the spin button are
// released at once, while the list is still sliding down.
void SlotoSpinBtn::HideList() {
  if (!ListOpen()) return;
  if (CloseBtn) CloseBtn->SetActive(false);
  isShowing = false;
  Tween::LocalMove(*this, autoPostion, {kListX, kListClosedY, 0}, kCloseSeconds)
      .Ease(Ease::InQuad)
      .OnComplete([list = autoPostion] {
        // The place is looked at again when the slide ends: a list standing above the line by then
        // stays active, and one that is gone is skipped.
        if (list && list->localPosition().y <= kListOpenLine) list->SetActive(false);
      });
  _lastPress = 0;
  if (SpinBtn) SpinBtn->SetInteractable(true);
}

void SlotoSpinBtn::CloseAutoList() {
  Log::Warn("CloseAutoList");
  HideList();
}

// The button's object name is the number of auto spins, and the whole name must be a number: "25"
// gives 25, while "25x" or an empty name closes the list and starts nothing.
void SlotoSpinBtn::AutoSettingHandler(Object& button) {
  Log::Warn("AutoSettingHandler");
  HideList();
  const std::string& name = button.name();
  int count = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), count);
  if (error != std::errc() || end != name.data() + name.size()) return;
  // Stored before the notification goes out, so that whoever handles it finds the new count.
  SlotUtil::Ins().AutoCounts = count;
  facade().SendNotification(SlotNoti::slotsReadyforNext, Value(true));
}

void SlotoSpinBtn::SetPicture(Sprite* sprite, const std::string& name) const {
  if (!sprite) return;
  if (auto picture = SyncLoadManager::Ins().FindImage(kBundle, name)) {
    sprite->SetPicture(picture);
    sprite->SetNativeSize();
  }
}

// Lays down the resting pictures and the hint first, then lets the rolling state override them, so
// nothing of the last state is left over. The counters change only when isRefreshResult is set,
// and a count below 1 is written as blank.
void SlotoSpinBtn::SetSpinShow(bool isRefreshResult) {
  const SlotUtil& util = SlotUtil::Ins();
  SetPicture(SpinSprite, "ico_spin");
  if (ExplainLabel) ExplainLabel->SetText(LanUtil::getValue(kSpinHint));
  SetPicture(FreeSprite, "ico_freespin");
  SetPicture(AutoStopSprite, "ico_stop");
  if (isRefreshResult) {
    if (freeBtnLabel) freeBtnLabel->SetText(util.TotalFreeSpin < 1 ? "" : std::to_string(util.TotalFreeSpin));
    if (autoButtonLabel) autoButtonLabel->SetText(util.AutoCounts < 1 ? "" : std::to_string(util.AutoCounts));
  }
  switch (util.CurrentSpinRollingState) {
    case SpinRollingState::RollingCanStop:
      // Auto spins keep the resting look here, since their button already carries the stop
      // picture.
      if (util.CurrentSpinModel == SpinModel::AutoSpin) break;
      SetPicture(SpinSprite, "ico_stop");
      SetPicture(FreeSprite, "ico_stop");
      SetPicture(AutoStopSprite, "ico_stop");
      if (ExplainLabel) ExplainLabel->SetText("");
      break;
    case SpinRollingState::RollingStop:
    case SpinRollingState::RollingResult:
      SetPicture(SpinSprite, "ico_spin");
      SetPicture(FreeSprite, "ico_freespin");
      break;
    default: break;
  }
}

// Hides all three buttons and then shows the one of the current model, so two never stand on top
// of each other. A model without a case leaves all three hidden.
void SlotoSpinBtn::SetSpinModel() {
  for (Button* button : {SpinBtn.get(), AutoStopButton.get(), FreeButton.get()}) {
    if (button) button->object().SetActive(false);
  }
  Button* shown = nullptr;
  switch (SlotUtil::Ins().CurrentSpinModel) {
    case SpinModel::FreeSpin: shown = FreeButton; break;
    case SpinModel::AutoSpin: shown = AutoStopButton; break;
    case SpinModel::NormalSpin: shown = SpinBtn; break;
  }
  if (shown) shown->object().SetActive(true);
}

// Sets the same flag on SpinBtn as ShowList and HideList do, so the last call decides.
void SlotoSpinBtn::SetSpinEnable(bool isEnable) {
  for (Button* button : {SpinBtn.get(), AutoStopButton.get(), FreeButton.get()}) {
    if (button) button->SetInteractable(isEnable);
  }
}

// Drops the click handlers of these three buttons as a whole; the press listener and the taps of
// the list are not touched here.
void SlotoSpinBtn::dispose() {
  for (Button* button : {SpinBtn.get(), AutoStopButton.get(), FreeButton.get()}) {
    if (button) button->onClick.Clear();
  }
}

// Names are bound to members here. spinBox is not among them, which is why OnCreate falls back to
// the object of SpinBtn.
void SlotoSpinBtn::Describe(Type<SlotoSpinBtn>& type) {
  using Self = SlotoSpinBtn;
  type.FIELD(Self, SpinBtn).FIELD(Self, SpinSprite).FIELD(Self, ExplainLabel).FIELD(Self, AutoStopButton);
  type.FIELD(Self, AutoStopSprite)
      .FIELD(Self, autoButtonLabel)
      .FIELD(Self, autoButtons)
      .FIELD(Self, CloseBtn);
  type.FIELD(Self, autoPostion).FIELD(Self, FreeButton).FIELD(Self, FreeSprite).FIELD(Self, freeBtnLabel);
  type.Method("SpinHandler", &Self::SpinHandler).Method("AutoStopHandler", &Self::AutoStopHandler);
  type.Method("HideList", &Self::HideList).Method("ListOpen", &Self::ListOpen);
}

// The bet selector

void SlotoBetSelect::OnCreate() {
  OnTap(*this, addBtn, [this] { Add(); });
  OnTap(*this, subBtn, [this] { Sub(); });
  OnTap(*this, maxBtn, [this] { Max(); });
  const SpinPictures& pictures = SlotUtil::Ins().setup().spinPictures;
  Dress(panelSprite, pictures.betPanel);
  for (Object* button : {addBtn.get(), subBtn.get()}) {
    if (!button || !*pictures.addSub) continue;
    Dress(button->GetComponentInChildren<Sprite>(), pictures.addSub);
    // One plate dresses both buttons, so their signs are drawn over it.
    if (Object* sign = button->Find("Sign")) sign->SetActive(true);
  }
  if (maxBtn) Dress(maxBtn->GetComponentInChildren<Sprite>(), pictures.max);
}

// Selects by value. With bets 100, 500 and 1000, setBet(500) gives index 1, and a bet not in the
// list, such as 700, falls back to index 0 and so to 100.
void SlotoBetSelect::setBet(int64_t bet) {
  const auto& bets = SlotUtil::Ins().currentTypeBetList;
  const auto found = std::ranges::find(bets, bet);
  currentIndex = found == bets.end() ? 0 : static_cast<int>(found - bets.begin());
  PlayBetSound();
  refreashUI();
}

// Wraps round at the top: with three bets, index 2 goes to 0. An empty list leaves everything
// alone, without sound or notification.
void SlotoBetSelect::Add() {
  const int count = static_cast<int>(SlotUtil::Ins().currentTypeBetList.size());
  if (count == 0) return;
  currentIndex = currentIndex + 1 >= count ? 0 : currentIndex + 1;
  PlayBetSound();
  refreashUI();
}

void SlotoBetSelect::Sub() {
  const int count = static_cast<int>(SlotUtil::Ins().currentTypeBetList.size());
  if (count == 0) return;
  // Wraps the other way: from index 0 of three bets to index 2.
  currentIndex = currentIndex - 1 < 0 ? count - 1 : currentIndex - 1;
  PlayBetSound();
  refreashUI();
}

void SlotoBetSelect::Max() {
  const int count = static_cast<int>(SlotUtil::Ins().currentTypeBetList.size());
  if (count == 0) return;
  currentIndex = count - 1;
  PlayBetSound();
  refreashUI();
}

// Must run after currentIndex has changed, as the sound tells the new step. The top bet has a
// sound of its own, which an empty list gets too; below it, index 4 plays PI_bet5, and index 34 of
// a list of 40 is held at PI_bet30.
void SlotoBetSelect::PlayBetSound() const {
  const int count = static_cast<int>(SlotUtil::Ins().currentTypeBetList.size());
  if (currentIndex >= count - 1) return AudioManager::Ins().play("TurboClick");
  AudioManager::Ins().play("PI_bet" + std::to_string(std::min(currentIndex + 1, kBetSounds)));
}

void SlotoBetSelect::refreashUI() {
  SlotUtil& util = SlotUtil::Ins();
  const auto& bets = util.currentTypeBetList;
  if (!bets.empty()) {
    // The list may have become shorter since the index was set: index 7 in a list of five becomes
    // 4.
    currentIndex = std::clamp(currentIndex, 0, static_cast<int>(bets.size()) - 1);
    betCount = bets[static_cast<size_t>(currentIndex)];
    // CurrentBet and betCount are changed together, before the total is drawn and the notification
    // posted, so listeners read the new bet. With an empty list both keep their values, yet the
    // notification still goes out.
    util.CurrentBet = betCount;
  }
  ShowTotal();
  facade().SendNotification(SlotNoti::changeBetCount);
}

void SlotoBetSelect::ShowTotal() {
  if (!totalBetCount) return;
  // Until a room offers its bets (or when it turns the player away) nothing is staked, and the plate says so.
  if (SlotUtil::Ins().currentTypeBetList.empty()) return ChipFigure::ShowCompact(totalBetCount, 0);
  const auto total = slots::BetTotal(betCount, SlotUtil::Ins().maxLanes(), globals().current_gamemode,
                                     globals().current_roomType);
  // BetTotal may give no total; the label then keeps its last figure.
  if (total) ChipFigure::ShowCompact(totalBetCount, *total);
}

void SlotoBetSelect::SetEnable(bool enabled) {
  for (Object* button : {addBtn.get(), subBtn.get(), maxBtn.get()}) Enable(button, enabled);
}

void SlotoBetSelect::Describe(Type<SlotoBetSelect>& type) {
  using Self = SlotoBetSelect;
  type.FIELD(Self, addBtn).FIELD(Self, subBtn).FIELD(Self, maxBtn).FIELD(Self, panelSprite);
  type.FIELD(Self, totalBetCount)
      .Method("Add", &Self::Add)
      .Method("Sub", &Self::Sub)
      .Method("Max", &Self::Max);
  type.Method("BetCount", &Self::BetCount).Method("setBet", &Self::setBet);
}

}  // namespace hall
