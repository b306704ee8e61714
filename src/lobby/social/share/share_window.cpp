/*
 * Takes a screenshot, stores it as one file and hands that file to WeChat. In ShareWindow, Show
 * starts the Capture routine, which saves the picture, plays a flash and then shares and closes by
 * itself; a button tapped meanwhile goes through SendTo. ShareBaccaratWindow takes no screenshot
 * but previews the file already there. Both windows share through SharePicture, and a new
 * screenshot replaces the file for both.
 */
#include "lobby/social/share/share_window.h"

#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/sdk_common.h"
#include "engine/animation/tween_components.h"
#include "engine/base/files.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/widgets/sprite.h"
#include "lobby/profile/pictures.h"
#include "lobby/social/picture_files.h"
#include "resources/loaders/sync_load_manager.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

constexpr int kCaptureFailedText = 905002;
constexpr float kFlashSeconds = 0.5f;
// Slightly above 4:3, so a 1024 by 768 screen, at about 1.333, counts as squarish, and 16:9, at
// about 1.78, as wide.
constexpr float kWideAspect = 1.34f;
constexpr float kSquarishHeight = 600;

class ShareMediator : public WindowMediator {
 public:
  explicit ShareMediator(ShareWindow& window) : WindowMediator("ShareMediator", window) {}
};

// The platform has no way to share with Facebook.
void SharePicture(ShareSendType where) {
  // ShareSendType::None matches neither test, so nothing is sent for it.
  if (where == ShareSendType::WeChatTimeLine) SdkCommon::WeChatShareTimeLine(SharePictureFile().string());
  if (where == ShareSendType::WeChatSession) SdkCommon::WeChatShareSession(SharePictureFile().string());
}

}  // namespace

void ShareWindow::Describe(Type<ShareWindow>& type) {
  using W = ShareWindow;
  type.Base<ListeningWindow>().Field("logo", &W::logo_).Field("tweenAlpha", &W::tweenAlpha_);
  type.METHOD(W, SendToTimeLine).METHOD(W, SendToSession).METHOD(W, SendToFacebook).METHOD(W, ShareWhere);
  type.METHOD(W, PlaySoundAndEffect);
}

void ShareWindow::OnCreate() {
  logo_->SetPicture(SyncLoadManager::Ins().LoadImage("loadingImg/bg_loading_LOGO.png", false));
}

void ShareWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  // The base class gets no callback, because this one must wait until the window is hidden.
  BaseWindow::Show(key, openParam, nullptr);
  callBack_ = callBack;
  roles().AddMediator<ShareMediator>(*this);
  sendWhere_ = openParam.Or(ShareSendType::None);
  isScreenShot_ = false;
  // Off until the picture has been taken, since the flash would otherwise be in the screenshot.
  tweenAlpha_->object().SetActive(false);
  // A capture left from an earlier Show would share and close the window in the middle of the new
  // one.
  StopAllRoutines();
  StartRoutine(Capture());
}

void ShareWindow::Hide(bool isDestroy, const Action& callBack) {
  ListeningWindow::Hide(isDestroy, callBack);
  // The member is emptied before the call, so the callback runs once, even if Hide is called again
  // or the callback itself shows this window anew.
  if (const Action completion = std::exchange(callBack_, nullptr)) Guarded("after a share", completion);
}

Routine ShareWindow::Capture() {
  // The frame has to be fully drawn before it can be read back.
  co_await EndOfFrame();
  if (!ReplaceFile(SharePictureFile(), The<Renderer>().Capture().EncodeJpeg())) {
    ShowToast(kCaptureFailedText);
    Close();
    co_return;
  }
  // From here on the file exists, and SendTo shares at once instead of noting the target.
  isScreenShot_ = true;
  PlaySoundAndEffect();
  // Waits as long as the flash lasts, so the window does not close in the middle of it.
  co_await Seconds(kFlashSeconds);
  ShareWhere(sendWhere_);
}

void ShareWindow::PlaySoundAndEffect() {
  AudioManager::Ins().play("photograph");
  tweenAlpha_->object().SetActive(true);
  // Set on every run, then restarted, so the flash fades from opaque to clear however the last one
  // ended.
  tweenAlpha_->from = 1;
  tweenAlpha_->to = 0;
  tweenAlpha_->duration = kFlashSeconds;
  tweenAlpha_->Restart();
}

void ShareWindow::SendTo(ShareSendType where) {
  if (isScreenShot_) return SharePicture(where);
  // There is no picture yet, so the target is only noted, and Capture sends it at the end. If two
  // buttons are tapped before then, the later one counts.
  sendWhere_ = where;
}

void ShareWindow::ShareWhere(ShareSendType sendWhere) {
  SendTo(sendWhere);
  Close();
}

void ShareBaccaratWindow::Describe(Type<ShareBaccaratWindow>& type) {
  using W = ShareBaccaratWindow;
  type.Base<BaseWindow>()
      .Field("bgImage", &W::bgImage_)
      .Field("framebg", &W::framebg_)
      .METHOD(W, closeHandler);
  type.METHOD(W, shareTimelineHandler).METHOD(W, shareSessionHandler).METHOD(W, shareFBHandler);
}

void ShareBaccaratWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  // The picture is null when the file is missing or cannot be decoded; ShareAndClose tests for
  // that.
  bgImage_->SetPicture(getImageiOSAndPC(SharePictureFile()));
  if (The<Screen>().Aspect() < kWideAspect) {
    bgImage_->SetHeight(kSquarishHeight);
    bgImage_->object().SetLocalPosition(Vec3(0));
  }
  ShowPicture(*framebg_, "baccaratres", "image/baccarat/frame_baccarat_share.png");
  facade().SendNotification("MSGID_COMMON_POPUP_OPEN_EVENT");
}

void ShareBaccaratWindow::Hide(bool isDestroy, const Action& callBack) {
  BaseWindow::Hide(isDestroy, callBack);
  // Answers the open notification sent by Show, so listeners that keep track of open pop-ups see
  // both.
  facade().SendNotification("MSGID_COMMON_POPUP_CLOSE_EVENT");
}

void ShareBaccaratWindow::ShareAndClose(ShareSendType where) {
  // With no preview there is nothing to send, but the window closes all the same.
  if (bgImage_->picture()) SharePicture(where);
  Close();
}

}  // namespace hall
