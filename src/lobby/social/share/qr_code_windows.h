// The window "QRCodeWindow", which invites others. Opened with true it shows the player's own link, which it
// fetches; otherwise the hall's common address.
#pragma once

#include <string>

#include "lobby/social/listening_window.h"

namespace hall {

class Label;
class Sprite;

class QRCodeWindows : public ListeningWindow {
 public:
  static void Describe(Type<QRCodeWindows>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void LoadQRCodeTexture(bool iLobby);
  void LoadTexture(const std::string& url);
  // Shows no more of the address than its scheme.
  void UrlTxtShow(const std::string& url);

  void CloseBtnOnClick() { Close(); }
  // The link is for others to follow.
  void SkipUrlBtnOnClick() {}
  void CopyBtnOnClick();
  void CopyPopularBtnOnClick();

 private:
  Routine RequestQRCode();

  Ref<Sprite> qrcodeImg_;
  Ref<Label> urlTxt_, popularTxt_;
  bool iLobby_ = false;
};

}  // namespace hall
