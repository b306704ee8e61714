/*
 * Shows a link as a QR code and lets the player copy it along with the merchant code. Show passes
 * its parameter to LoadQRCodeTexture, which either starts RequestQRCode for the personal link or
 * uses the common address at once. Both ways end in LoadTexture and UrlTxtShow. The choice is
 * remembered in iLobby_, so that the copy button takes the link that belongs to the picture.
 */
#include "lobby/social/share/qr_code_windows.h"

#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "core/services/audio_manager.h"
#include "core/services/sdk_common.h"
#include "engine/platform/http.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/account_util.h"
#include "ui/pictures/qr_code.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

constexpr int kNothingToCopyText = 905003;
constexpr int kCopiedText = 905030;
constexpr int kCodeSide = 216;
// The reply's body is itself the link, so a small limit is enough and keeps a stray web page from
// being read in full.
constexpr size_t kMostLinkBytes = 4096;
constexpr char kSound[] = "zb_QRcode";

class QRCodeMediator : public WindowMediator {
 public:
  explicit QRCodeMediator(QRCodeWindows& window) : WindowMediator("QRCodeMediator", window) {}
};

void Copy(const std::string& text) {
  // This happens, for instance, when the personal link is copied before the first fetch has
  // finished.
  if (text.empty()) return ShowToast(kNothingToCopyText);
  SdkCommon::CopyContent(text);
  ShowToast(kCopiedText);
}

}  // namespace

void QRCodeWindows::Describe(Type<QRCodeWindows>& type) {
  using W = QRCodeWindows;
  type.Base<ListeningWindow>().Field("qrcodeImg", &W::qrcodeImg_).Field("urlTxt", &W::urlTxt_);
  type.Field("popularTxt", &W::popularTxt_)
      .METHOD(W, LoadQRCodeTexture)
      .METHOD(W, LoadTexture)
      .METHOD(W, UrlTxtShow);
  type.METHOD(W, CloseBtnOnClick)
      .METHOD(W, SkipUrlBtnOnClick)
      .METHOD(W, CopyBtnOnClick)
      .METHOD(W, CopyPopularBtnOnClick);
}

void QRCodeWindows::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  BaseWindow::Show(key, openParam, callBack);
  roles().AddMediator<QRCodeMediator>(*this);
  facade().SendNotification("MSGID_COMMON_POPUP_OPEN_EVENT");
  // A window opened without a parameter shows the common address.
  LoadQRCodeTexture(openParam.Or(false));
  AudioManager::Ins().play(kSound);
  popularTxt_->SetLiteral(AccountUtil::Ins().merchantCode);
}

void QRCodeWindows::Hide(bool isDestroy, const Action& callBack) {
  ListeningWindow::Hide(isDestroy, callBack);
  AudioManager::Ins().stop(kSound);
}

void QRCodeWindows::LoadQRCodeTexture(bool iLobby) {
  iLobby_ = iLobby;
  // Ends a fetch begun by an earlier call; its late reply would otherwise replace the picture
  // chosen now.
  StopAllRoutines();
  if (iLobby) {
    StartRoutine(RequestQRCode());
  } else {
    LoadTexture(globals().QR_Code);
    UrlTxtShow(globals().QR_Code);
  }
}

Routine QRCodeWindows::RequestQRCode() {
  // The user id is appended as it is, so the configured address must end where the id belongs: for
  // user 42 it is followed directly by "42".
  const std::string address = globals().reqQRCode + std::to_string(AccountUtil::UserID());
  const HttpReply reply = co_await Fetch({.url = address, .maxBytes = kMostLinkBytes});
  // On failure the picture and the label stay as they were, and so does the stored link that the
  // copy button uses.
  if (!reply.Ok()) co_return;
  // Kept in AccountUtil, so the link is still there when the window is opened again, until
  // ForgetAccount clears it.
  AccountUtil::Ins().qrcodeUrl = reply.body;
  LoadTexture(reply.body);
  UrlTxtShow(reply.body);
}

void QRCodeWindows::LoadTexture(const std::string& url) { qrcodeImg_->SetPicture(QrPicture(url, kCodeSide)); }

void QRCodeWindows::UrlTxtShow(const std::string& url) {
  const bool secure = url.find("https") != std::string::npos;
  // The label hides the host and path, while the QR code and the copy button still carry the full
  // link.
  urlTxt_->SetText(url.empty() ? "" : secure ? "https://******" : "http://******");
}

void QRCodeWindows::CopyBtnOnClick() { Copy(iLobby_ ? AccountUtil::Ins().qrcodeUrl : globals().QR_Code); }

void QRCodeWindows::CopyPopularBtnOnClick() { Copy(AccountUtil::Ins().merchantCode); }

}  // namespace hall
