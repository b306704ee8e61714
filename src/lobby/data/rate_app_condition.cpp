/*
 * Marks in the preferences that a rating request is due and clears the mark once the player
 * answers. The win triggers lead to MarkDue(), while SureRate() and CancelRate() both go through
 * Answer().
 */
#include "lobby/data/rate_app_condition.h"

#include "core/base/deployment.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/base/time_util.h"
#include "core/services/sdk_common.h"
#include "engine/platform/preferences.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int64_t kNotableWin = 1'000'000;
constexpr int kNotableMultiple = 24;

}  // namespace

RateAppCondition& RateAppCondition::Ins() { return The<RateAppCondition>(); }

void RateAppCondition::Describe(Type<RateAppCondition>& type) {
  using C = RateAppCondition;
  type.Single()
      .OFFER(C, Ins)
      .FIELD(C, prefsPrefixe)
      .METHOD(C, Check)
      .METHOD(C, SureRate)
      .METHOD(C, CancelRate);
  type.METHOD(C, WinChipMoreThenOneMillion).METHOD(C, WinBigMegaWinJackPot).METHOD(C, WinVideoPoker);
}

void RateAppCondition::WinChipMoreThenOneMillion(int64_t chips) {
  // Strictly more: a win of exactly 1'000'000 does not count.
  if (chips > kNotableWin) MarkDue();
}

void RateAppCondition::WinVideoPoker(int winBet) {
  // A multiple of 24 is not enough, 25 is.
  if (winBet > kNotableMultiple) MarkDue();
}

void RateAppCondition::SureRate() {
  // The answer is stored and the window hidden before the SDK is called.
  Answer("yes");
  SdkCommon::RateApp(deployment().storeAppId);
}

// A further win simply overwrites both entries. The date has a fixed key, while the mark's key
// follows `prefsPrefixe`.
void RateAppCondition::MarkDue() {
  Preferences& preferences = The<Preferences>();
  preferences.SetString("RateAppCondition.times", LocalTime::Now().Format("yyyy/M/d"));
  preferences.SetInt(prefsPrefixe + ".WillRate", 1);
}

void RateAppCondition::Answer(std::string_view answer) {
  Preferences& preferences = The<Preferences>();
  preferences.SetString(prefsPrefixe + ".isRate", std::string(answer));
  preferences.SetString(prefsPrefixe + ".Version", globals().mainVersion);
  // Either answer removes the mark; a later win sets it again.
  preferences.DeleteKey(prefsPrefixe + ".WillRate");
  UIManager::Ins().Hide(kWindow, true);
}

}  // namespace hall
