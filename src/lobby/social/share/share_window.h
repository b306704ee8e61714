// Sharing a screenshot. "Share" takes the picture, flashes, hands it to the destination that it was opened
// with, if any, and closes itself; "ShareBaccarat" shows the latest picture and offers the destinations.
//
//   UIManager::Ins().Show("Share", {}, [] { UIManager::Ins().Show("ShareBaccarat"); });
#pragma once

#include <string>

#include "lobby/social/listening_window.h"

namespace hall {

class AlphaTween;
class Sprite;

enum class ShareSendType { None, WeChatTimeLine, WeChatSession, Facebook };

class ShareWindow : public ListeningWindow {
 public:
  static void Describe(Type<ShareWindow>& type);

  // Unlike other windows, it runs `callBack` when it closes.
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  // Before the picture is taken, these only choose where it will go.
  void SendToTimeLine() { SendTo(ShareSendType::WeChatTimeLine); }
  void SendToSession() { SendTo(ShareSendType::WeChatSession); }
  void SendToFacebook() { SendTo(ShareSendType::Facebook); }
  // Shares, and closes the window.
  void ShareWhere(ShareSendType sendWhere);
  void PlaySoundAndEffect();

 protected:
  void OnCreate() override;

 private:
  Routine Capture();
  void SendTo(ShareSendType where);

  Ref<Sprite> logo_;
  Ref<AlphaTween> tweenAlpha_;  // Of the flash.
  bool isScreenShot_ = false;
  ShareSendType sendWhere_ = ShareSendType::None;
  Action callBack_;
};

class ShareBaccaratWindow : public BaseWindow {
 public:
  static void Describe(Type<ShareBaccaratWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  void closeHandler() { Close(); }
  void shareTimelineHandler() { ShareAndClose(ShareSendType::WeChatTimeLine); }
  void shareSessionHandler() { ShareAndClose(ShareSendType::WeChatSession); }
  void shareFBHandler() { ShareAndClose(ShareSendType::Facebook); }

 private:
  void ShareAndClose(ShareSendType where);

  Ref<Sprite> bgImage_, framebg_;
};

}  // namespace hall
