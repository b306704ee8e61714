/*
 * Puts the sign-in messages on screen through toasts, one dialog form and the waiting screen.
 * ToastFor and Passes both pick the first match in a list and show its words.
 */
#include "lobby/signin/prompts.h"

#include <algorithm>

#include "ui/language/lan_util.h"
#include "ui/windows/ui_manager.h"

namespace hall::prompts {
namespace {

constexpr int kBackToStart = 34002;

}  // namespace

void Toast(Words words) { words.literal ? ShowToast(words.literal) : ShowToast(words.id); }

// If a code is listed twice, the earlier entry wins.
bool ToastFor(int code, std::initializer_list<CodeToast> toasts) {
  const auto found = std::ranges::find(toasts, code, &CodeToast::code);
  if (found != toasts.end()) Toast(found->words);
  return found != toasts.end();
}

// The caller has worked out all conditions before the call, so a later one cannot rely on an
// earlier one having passed. An empty list passes.
bool Passes(std::initializer_list<Check> checks) {
  const auto failure = std::ranges::find(checks, true, &Check::failed);
  if (failure != checks.end()) Toast(failure->words);
  return failure == checks.end();
}

void OfferRetry(int message, Owned<void()> retry, Owned<void()> back) {
  UIManager::Ins().ShowPopUp(LanUtil::getValue(CommonText::kTitle), LanUtil::getValue(message),
                             LanUtil::getValue(CommonText::kConfirm), LanUtil::getValue(kBackToStart),
                             std::move(retry), std::move(back));
}

void WaitQuietly() {
  // The empty action is what keeps a time-out silent.
  UIManager::Ins().ShowWaitting("", {UIManager::Ins(), [] {}});
}

void StopWaiting() { UIManager::Ins().HideWaitting(); }

void CloseAll() {
  UIManager::Ins().HidePopUp();
  StopWaiting();
}

}  // namespace hall::prompts
