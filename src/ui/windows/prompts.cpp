/*
 * Thin wrappers that send toasts and dialogs to `UIManager`, and texts meant for the lobby to
 * `OperaAlert`. Both dialogs go through `ShowUsualDialog`, which supplies the shared title and
 * confirm label.
 */
#include "ui/windows/prompts.h"

#include "core/base/language.h"
#include "ui/language/lan_util.h"
#include "ui/windows/opera_alert.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

void ShowUsualDialog(std::string text, std::string cancel, Owned<void()> confirmed, Owned<void()> cancelled) {
  UIManager::Ins().ShowPopUp(LanUtil::getValue(CommonText::kTitle), std::move(text),
                             LanUtil::getValue(CommonText::kConfirm), std::move(cancel), std::move(confirmed),
                             std::move(cancelled));
}

}  // namespace

void ShowToast(std::string text) { UIManager::Ins().ShowAlert(std::move(text)); }

void ShowToast(int textId) { ShowToast(LanUtil::getValue(textId)); }

void ToastInLobby(std::string text, std::string_view kind) { OperaAlert::Ins().Keep(std::move(text), kind); }

void ShowToastKeptForLobby() { OperaAlert::Ins().ShowKept(); }

bool CheckResult(int code, int success) {
  // The text is looked up by the code itself, so with `success` 0 a reply of 57 toasts text 57 and
  // returns false.
  if (code != success) ShowToast(language().Text(code));
  return code == success;
}

void TellPlayer(std::string text, Owned<void()> confirmed) {
  // The empty cancel label is what makes this a dialog with one button: `PopUpRequest::IsTwoBtn`
  // tests only that label.
  ShowUsualDialog(std::move(text), {}, std::move(confirmed), {});
}

void AskPlayer(std::string text, Owned<void()> confirmed, Owned<void()> cancelled) {
  ShowUsualDialog(std::move(text), LanUtil::getValue(CommonText::kCancel), std::move(confirmed),
                  std::move(cancelled));
}

}  // namespace hall
