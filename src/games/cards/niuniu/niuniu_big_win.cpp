/*
 * Shows a big win from the pool: the amount rolls up, the winning hand gets its picture, and a
 * countdown runs beside the sounds. The data comes from the static mPoolInfo, which has to be
 * filled before Show. Two timers run apart: the countdown starts with the popup, while the
 * automatic close is scheduled only from the callback of the rolling number. A tap on the
 * background and that timer both end in closeHandler.
 */
#include <fmt/format.h>

#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/cards/common/banker/rules/results.h"
#include "games/cards/niuniu/niuniu_window.h"
#include "ui/labels/number_change.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr int kClosesIn = 2081, kShownSeconds = 4;
constexpr char kOpenSound[] = "openLevelUpSound", kBackground[] = "MegaBigWinBackground";
// Each scheduled call has its own key, so that refreash can stop the tick without losing the
// pending close.
constexpr char kTick[] = "refreash", kClose[] = "closeHandler", kFireworks[] = "Closefireworks";

}  // namespace

std::optional<pb::SAGetPoolInfo> NiuniuBigWin::mPoolInfo;

void NiuniuBigWin::OnCreate() {
  if (countDown) countDown->SetText("");
  if (num) {
    num->SetValue(NumberType::VALUE, UINumberChange::kGrouped, 0, 999'999'999, 0);
    num->Change();
  }
  OnTap(*this, bgbox, [this] { closeHandler(); });
}

void NiuniuBigWin::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  if (num) num->Change();
  // Without pool info or with a win of 0 no roll starts and no close is scheduled, so the popup
  // waits for a tap.
  const int64_t won = mPoolInfo ? mPoolInfo->bigwinnum() : 0;
  if (won > 0 && num) {
    num->ChangeTo(won, 0, {*this, [this] { CallLater(kClose, kShownSeconds, [this] { closeHandler(); }); }});
  }
  const int type = mPoolInfo ? mPoolInfo->bigwincardtype() : -1;
  // Only the hands above the bulls have a picture of their own here.
  if (cardType && type > banker::kBullBull && type <= banker::kLastHandType)
    cardType->SetSpriteName(banker::BadgeOf(type).center);
  if (countDown) countDown->SetText("");
  closeTime = kShownSeconds;
  CallEvery(kTick, 1, 1, [this] { refreash(); });
  AudioManager::Ins().play(kOpenSound);
  CallLater(kFireworks, 1, [] { AudioManager::Ins().stop(kOpenSound); });
  AudioManager::Ins().play(kBackground);
}

void NiuniuBigWin::refreash() {
  // From 4 the ticks show 3, 2, 1 and 0, and the tick then cancels itself; it does not close the
  // popup.
  closeTime -= 1;
  if (countDown) countDown->SetText(LanUtil::getValue(kClosesIn, closeTime));
  if (closeTime <= 0) CancelCalls(kTick);
}

// Closing cancels the popup's own calls only.
void NiuniuBigWin::closeHandler() {
  AudioManager::Ins().stop(kBackground);
  // Dropping the pending calls before Close keeps a scheduled close from firing after a tap has
  // already closed the popup.
  CancelCalls();
  Close();
}

void NiuniuBigWin::Describe(Type<NiuniuBigWin>& type) {
  using Self = NiuniuBigWin;
  type.Base<BaseWindow>().FIELD(Self, num).FIELD(Self, countDown).FIELD(Self, cardType).FIELD(Self, bgbox);
  type.Method("closeHandler", &Self::closeHandler);
}

}  // namespace hall
