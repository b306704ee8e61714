/*
 * Runs the slot machine's win, jackpot and free-spin pop-ups as one window class whose differences
 * sit in a table. OnCreate finds the row for its kind and dresses the window; Show fills in the
 * content and starts the countdown, the sounds and, unless the number has to roll first, the timer
 * for closing. Taps and timers both end in closeHandler, which stops what is running, posts the
 * row's notification and hides the window. The amounts come from SlotUtil, the win display or the
 * parameter of Show, so they must be set before the window is shown.
 */
#include "games/slots/common/popups/slot_popup.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/base/log.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "games/common/game_table.h"
#include "games/slots/common/machine/slot_win_show.h"
#include "games/slots/common/net/sloto_proxy.h"
#include "games/slots/common/slot_util.h"
#include "protocol/games/slots.pb.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/effects/ui_fx.h"
#include "ui/language/localised.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr char kLevelUp[] = "openLevelUpSound";
// These two name the scheduled calls. The countdown is cancelled by the same name it was started
// with.
constexpr char kCountdown[] = "refreash";
constexpr char kClose[] = "closeHandler";
constexpr int64_t kMostShown = 999'999'999;

using S = SlotPopupSetup;
// The rows are filled by position, so they must follow the order of the fields in SlotPopupSetup.
// The kind is what Of searches for, and an empty notification, as in "lucky", means that closing
// posts nothing.
constexpr SlotPopupSetup kSetups[] = {
    {"big", "getSlotBigWin", "image/slots/ico_bigwin_3.png", "image/slots/ico_bigwin_2.png", 1008, S::Win, 4,
     true, false, "MegaBigWinBackground", true, 4, true, true, true, SlotNoti::closeSlotoWin},
    {"mega", "getSlotMegawin", "image/slots/ico_megawin_3.png", "image/slots/ico_megawin_2.png", 1016, S::Win,
     4, false, false, "fade_in_MegaWin", true, 4, true, true, true, SlotNoti::closeSlotoWin},
    {"jackpot", "getSlotJackpot", "image/slots/ico_jackpot_3.png", "image/slots/ico_jackpot_2.png", 1022,
     S::Jackpot, 6, true, false, "jackpot", false, 6, false, true, true, SlotNoti::closeJackPot},
    {"lucky", "LuckyWin", "image/slots/Luckywin.png", "image/slots/ico_bigwin_2.png", 1008, S::Given, 2, true,
     false, "MegaBigWinBackground", true, 2, true, true, true, ""},
    {"free", "getFreeSpin", "image/slots/slots_freespin_2.png", "image/slots/slots_freespin_4.png", 1017,
     S::FreeSpins, 2, true, true, "wheeloffun_wheel_land", false, 4, false, false, true,
     SlotNoti::closeFreeSpin},
    {"freeOver", "overFreeSpin", "image/slots/slots_freespin_3.png", "image/slots/slots_freespin_4.png", 1008,
     S::FreeTotal, 0, false, false, "free_spins_end", true, 5, false, false, false,
     SlotNoti::CLOSE_FREEOVERSPIN},
};

}  // namespace

// Compares the text and returns a pointer into the constant table, which stays valid for the whole
// run and is not to be freed. An unknown kind gives nullptr.
const SlotPopupSetup* SlotPopupSetup::Of(std::string_view kind) {
  for (const SlotPopupSetup& setup : kSetups) {
    if (kind == setup.kind) return &setup;
  }
  return nullptr;
}

void SlotPopup::OnCreate() {
  setup_ = SlotPopupSetup::Of(kind);
  resBundleName = GameTable::RoomBundle();
  if (countDown) countDown->SetText("");
  // Without a row nothing is connected, and setup_ stays null; Show and closeHandler test for
  // that.
  if (!setup_) return Log::Error("a slot pop-up of no known kind: {}", kind);
  const auto picture = [this](Sprite* sprite, const char* path) {
    if (sprite && *path) {
      if (auto found = SyncLoadManager::Ins().FindImage(resBundleName, path)) sprite->SetPicture(found);
    }
  };
  picture(title, setup_->title);
  picture(ribbon, setup_->ribbon);
  if (Object* fx = AUIFxManager::PlayUIFx(setup_->effect, fxPlace ? fxPlace.get() : &object())) {
    fx->SetUniformScale(1);
    fx->SetLocalPosition({0, 0, 0});
    // Kept so that closeHandler can despawn the effect.
    fx_ = fx;
  }
  if (num) {
    num->SetValue(NumberType::VALUE, UINumberChange::kGrouped, 0, kMostShown, 0);
    num->Change();
  }
  if (setup_->tapCloses) OnTap(*this, bgbox, [this] { closeHandler(); });
  OnTap(*this, shareTimeline, [this] { shareTimelineHandler(); });
  OnTap(*this, shareSession, [this] { shareSessionHandler(); });
  // Hidden for all kinds at first; showContent brings them back for free spins.
  for (Object* share : {shareTimeline.get(), shareSession.get()}) {
    if (share) share->SetActive(false);
  }
}

void SlotPopup::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  if (!setup_) return;
  // A jackpot shown again while its countdown is still running keeps that countdown and its number
  // instead of starting over.
  if (setup_->shows == S::Jackpot && closeTime != 0) return;
  if (num) num->Change();
  showContent();
  if (setup_->countdown > 0) {
    closeTime = setup_->countdown;
    if (setup_->countsAtOnce) ChipFigure::ShowText(countDown, kCountdownText, {closeTime});
    // The countdown only changes the label and does not close the window. From 4, the ticks bring
    // it to 3, 2, 1 and 0, and then the call is cancelled.
    CallEvery(kCountdown, 1, 1, [this] { refreash(); });
  }
  // Rows marked afterRoll start this timer when the number has finished rolling, in showContent,
  // so a long roll is not cut off.
  if (!setup_->afterRoll) CallLater(kClose, setup_->closesAfter, [this] { closeHandler(); });
  if (setup_->levelUpSound) {
    AudioManager::Ins().play(kLevelUp);
    CallLater("Closefireworks", 1, [this] { Closefireworks(); });
  }
  AudioManager::Ins().play(setup_->sound);
}

// Picks the content by the row's shows value. The roll helper is for the win and given amounts: it
// ignores amounts below 1 and can start the close timer at its end.
void SlotPopup::showContent() {
  const SlotUtil& util = SlotUtil::Ins();
  const auto roll = [this](int64_t amount) {
    if (!num || amount < 1) return;
    num->ChangeTo(amount, 0, {*this, [this] {
                                if (setup_->afterRoll)
                                  CallLater(kClose, setup_->closesAfter, [this] { closeHandler(); });
                              }});
  };
  switch (setup_->shows) {
    // The amount on the win display goes first, so that both show the same figure; SlotUtil's win
    // is used when there is no display.
    case S::Win: return roll(SlotWinShow::Ins() ? SlotWinShow::Ins()->ShownWin() : util.Win());
    case S::Jackpot:
      // Goes past the roll helper, so the end of this number starts no close timer.
      if (num && util.SpinResult) num->ChangeTo(util.SpinResult->stcurrentjackpot().ilongvalue(), 0);
      return;
    // The amount comes with the call to Show, and counts as 0 if none was given.
    case S::Given: return roll(OpenParam().Or<int64_t>(0));
    case S::FreeSpins: {
      const int spins = util.SpinResult ? util.SpinResult->icurrentfreespin() : 0;
      if (scattertime) scattertime->SetText(std::to_string(spins));
      // The number of scatters in the text is fixed at 3 for one machine, taken from SlotUtil for
      // another, and otherwise worked out from the number of spins won.
      const MachineSetup& machine = util.setup();
      const int scatters = machine.Is("OLSLOTO_NL")    ? 3
                           : machine.Is("OLSLOTO_ELM") ? util.SctterNum
                                                       : slots::ScattersForFreeSpins(spins);
      ChipFigure::ShowText(connect, kFreeSpinsText, {scatters});
      for (Object* share : {shareTimeline.get(), shareSession.get()}) {
        if (share) share->SetActive(!globals().isApprovalServer);
      }
      return;
    }
    case S::FreeTotal:
      ChipFigure::ShowCompact(scattertime, util.CurrentFreeWin);
      ChipFigure::ShowText(connect, util.freeSeriesInPart ? kFreeSeenText : kFreeTotalText,
                           {util.CurrentFreeSpinCount});
      return;
  }
}

// Checks both before and after counting down, so closeTime does not drop below 0 and the repeating
// call ends on the tick that reaches it.
void SlotPopup::refreash() {
  if (closeTime <= 0) return CancelCalls(kCountdown);
  --closeTime;
  if (setup_ && setup_->showsCountdown) ChipFigure::ShowText(countDown, kCountdownText, {closeTime});
  if (closeTime <= 0) CancelCalls(kCountdown);
}

void SlotPopup::Closefireworks() { AudioManager::Ins().stop(kLevelUp); }

void SlotPopup::closeHandler() {
  // A tap and the close timer can both arrive; the first one closes and later ones are ignored.
  if (closing_ || !setup_) return;
  closing_ = true;
  if (fx_) {
    AUIFxManager::Despawn(fx_.get());
    fx_ = nullptr;
  }
  // Drops the pending close and countdown calls, so none of them fires on a window that is going
  // away.
  CancelCalls();
  // Refers to the constant table and not to the window, so it can still be read after the window
  // has been hidden with the destroy flag.
  const SlotPopupSetup& setup = *setup_;
  if (setup.shows == S::FreeTotal) {
    UIManager::Ins().Hide(setup.key, true);
    AudioManager::Ins().stop(setup.sound);
    // The end-of-free-spins window hides first and ends the series before posting, so listeners
    // find the series already ended. The other kinds post first and hide last.
    SlotUtil::Ins().EndFreeSeries();
    return facade().SendNotification(setup.posts);
  }
  AudioManager::Ins().stop(setup.sound);
  if (*setup.posts) facade().SendNotification(setup.posts);
  UIManager::Ins().Hide(setup.key, true);
}

void SlotPopup::Hide(bool isDestroy, const Action& callBack) { BaseWindow::Hide(isDestroy, callBack); }

// Ends the pop-up's own calls and timers, and no others.
void SlotPopup::Dispose() {
  CancelCalls();
  StopAllRoutines();
  BaseWindow::Dispose();
}

// Both buttons go as soon as one is used, so the pop-up offers sharing once per showing.
void SlotPopup::Share(int target) {
  for (Object* share : {shareTimeline.get(), shareSession.get()}) {
    if (share) share->SetActive(false);
  }
  UIManager::Ins().Show("Share", Value(static_cast<int64_t>(target)));
}

void SlotPopup::Describe(Type<SlotPopup>& type) {
  using Self = SlotPopup;
  type.Base<BaseWindow>().FIELD(Self, kind).FIELD(Self, num).FIELD(Self, countDown).FIELD(Self, connect);
  type.FIELD(Self, scattertime)
      .FIELD(Self, title)
      .FIELD(Self, ribbon)
      .FIELD(Self, bgbox)
      .FIELD(Self, fxPlace);
  type.FIELD(Self, shareTimeline).FIELD(Self, shareSession).Method("closeHandler", &Self::closeHandler);
}

}  // namespace hall
