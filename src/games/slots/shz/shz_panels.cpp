/*
 * Shows three timed displays that the window switches on: an award, a round's win and the all-same
 * figure. The first two report back through callbacks on delayed calls, which their Reset cancels;
 * the last picks a clip by code and leaves its hiding to the window.
 */
#include "games/slots/shz/shz_panels.h"

#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/baccarat_util.h"
#include "engine/animation/clip_player.h"
#include "engine/base/type.h"
#include "engine/render/particle_system.h"
#include "games/slots/shz/shz_rules.h"

namespace hall {
namespace {

constexpr char kFirst[] = "First", kSecond[] = "Second", kHide[] = "Hide";
constexpr float kWinRoll = 0.3f;

}  // namespace

void ShzFreeRollAnimCtrl::Show(std::function<void()> callback, std::function<void()> callbackTwo, int rolls) {
  object().SetActive(true);
  if (countTxt) countTxt->SetText(std::to_string(rolls));
  if (particle) particle->Play();
  if (dbAnim && dbAnim->HasClip(dbAnimName)) dbAnim->PlayOnce(dbAnimName);
  // A second Show replaces the calls of the first, so callbacks do not come twice.
  CancelCalls();
  CallLater(kFirst, kFirstCall, std::move(callback));
  CallLater(kSecond, kSecondCall, std::move(callbackTwo));
}

void ShzFreeRollAnimCtrl::Reset() {
  CancelCalls();
  object().SetActive(false);
}

void ShzFreeRollAnimCtrl::Describe(Type<ShzFreeRollAnimCtrl>& type) {
  using Self = ShzFreeRollAnimCtrl;
  type.FIELD(Self, particle).FIELD(Self, dbAnim).FIELD(Self, dbAnimName).FIELD(Self, countTxt);
}

void ShzSingleFreeEnd::Show(int round, int64_t number, int betCount, std::function<void()> callback) {
  if (roundsTxt) roundsTxt->SetText(std::to_string(round));
  if (numberTxt) numberTxt->SetText(BaccaratUtil::FormatRealNums(number));
  AudioManager::Ins().play(slots::ShzCoinDrop(betCount));
  CancelCalls(kHide);
  CallLater(kHide, kShown, [this, callback = std::move(callback)] {
    // Hidden first, because the callback may bring up the next tip or the series' total.
    object().SetActive(false);
    if (callback) callback();
  });
}

// Cancels the pending hide but leaves the tip on screen; the window's HideTips switches it off.
void ShzSingleFreeEnd::Reset() { CancelCalls(); }

void ShzSingleFreeEnd::Describe(Type<ShzSingleFreeEnd>& type) {
  using Self = ShzSingleFreeEnd;
  type.FIELD(Self, roundsTxt).FIELD(Self, numberTxt);
}

void ShzQuanTongPanel::OnCreate() {
  for (int code = 2; code <= 12; ++code) IndexForName[code] = slots::ShzAllSameAnimation(code);
  if (winMoneyTxt)
    winMoneyTxt->SetValue(NumberType::VALUE, UINumberChange::kGrouped, 0, winMoneyTxt->fMax, 0);
}

void ShzQuanTongPanel::Show(int type, int64_t win) {
  // Set to 0 first, so the figure counts up from nothing to the win in 0.3 s instead of from the
  // last one.
  if (winMoneyTxt) {
    winMoneyTxt->SetValue(0, UINumberChange::kGrouped);
    winMoneyTxt->ChangeTo(win, kWinRoll);
  }
  const auto named = IndexForName.find(type);
  playing_ = named != IndexForName.end() ? named->second : kDefaultAnimation;
  if (!dbAnim) return;
  dbAnim->Stop();
  // Second fallback: a code may have a name whose clip is absent. If the default is absent too,
  // nothing plays, though Playing still returns its name.
  if (!dbAnim->HasClip(playing_)) playing_ = kDefaultAnimation;
  if (dbAnim->HasClip(playing_)) dbAnim->PlayOnce(playing_);
}

void ShzQuanTongPanel::Describe(Type<ShzQuanTongPanel>& type) {
  using Self = ShzQuanTongPanel;
  type.FIELD(Self, winMoneyTxt).FIELD(Self, dbAnim);
  type.Method("Playing", &Self::Playing);
}

}  // namespace hall
