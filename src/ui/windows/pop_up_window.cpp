/*
 * Fills the dialog from a request, scales it in and out, and turns a tap on a button into the
 * matching action. The request is kept in `popUpData_`, and the tap handlers read it only when the
 * tap comes, so handlers bound once in `OnStart` serve every later request. Opening and closing
 * are both announced through the facade.
 */
#include "ui/windows/pop_up_window.h"

#include "core/base/noti_const.h"
#include "core/base/string_util.h"
#include "engine/animation/tween_components.h"
#include "engine/base/type.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr float kSmallScale = 0.6f;
constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.1f;

}  // namespace

bool PopUpRequest::IsTwoBtn() const { return !StringUtil::isNullOrEmpty(showInRightBtn); }

void PopUpWindow::OnStart() {
  // The confirm button of the pair and the single button run the same action, since only one of
  // the two is active at a time.
  OnTap(*this, sureBtn_, [this] { Answer(popUpData_.callbackSure); });
  OnTap(*this, okBtn_, [this] { Answer(popUpData_.callbackSure); });
  OnTap(*this, cancelBtn_, [this] { Answer(popUpData_.callbackCancel); });
}

void PopUpWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  if (const auto* request = openParam.Get<PopUpRequest>()) {
    popUpData_ = *request;
    // The texts and buttons are set before the base class shows the window, so the previous
    // request is not seen.
    Fill();
  }
  BaseWindow::Show(key, openParam, callBack);
  UIManager::Ins().HideWaitting();
  PlayScale(true);
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_OPEN_EVENT);
}

void PopUpWindow::Fill() {
  const bool two = popUpData_.IsTwoBtn();
  labelTitle_->SetLiteral(popUpData_.showInTitle);
  labelContent_->SetLiteral(popUpData_.showInContent);
  (two ? sureLab_ : okLabl_)->SetLiteral(popUpData_.showInLeftBtn);
  cancelLab_->SetLiteral(popUpData_.showInRightBtn);
  sureBtn_->SetActive(two);
  cancelBtn_->SetActive(two);
  okBtn_->SetActive(!two);
}

void PopUpWindow::PlayScale(bool opening) {
  auto* tween = object().GetComponent<ScaleTween>();
  if (!tween) return;
  tween->from = Vec3(kSmallScale);
  tween->to = Vec3(1);
  tween->delay = 0;
  tween->duration = opening ? kOpenSeconds : kCloseSeconds;
  // Both directions use the same ends, 0.6 and 1. Only opening rewinds first; closing runs
  // backwards from the scale reached so far.
  if (opening) tween->ResetToBeginning();
  tween->Play(opening);
}

// Closing comes first, so that the action may open the next dialog.
void PopUpWindow::Answer(Owned<void()> action) {
  // `action` is a parameter by value, so it outlives a disposal that clears the callbacks in
  // `popUpData_`, or a new request that replaces them.
  PlayHideTween();
  action();
}

void PopUpWindow::PlayHideTween() {
  PlayScale(false);
  Close();
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_CLOSE_EVENT);
}

void PopUpWindow::Dispose() {
  // Sent here too, for a dialog that is disposed without `PlayHideTween`. Listeners must therefore
  // bear hearing it twice for one closing.
  facade().SendNotification(NotiConst::MSGID_COMMON_POPUP_CLOSE_EVENT);
  popUpData_.dispose();
  BaseWindow::Dispose();
}

void PopUpWindow::Describe(Type<PopUpWindow>& type) {
  type.Base<BaseWindow>()
      .Field("labelTitle", &PopUpWindow::labelTitle_)
      .Field("labelContent", &PopUpWindow::labelContent_)
      .Field("sureLab", &PopUpWindow::sureLab_)
      .Field("cancelLab", &PopUpWindow::cancelLab_)
      .Field("okLabl", &PopUpWindow::okLabl_)
      .Field("sureBtn", &PopUpWindow::sureBtn_)
      .Field("cancelBtn", &PopUpWindow::cancelBtn_)
      .Field("okBtn", &PopUpWindow::okBtn_)
      .Method("PlayHideTween", &PopUpWindow::PlayHideTween);
}

}  // namespace hall
