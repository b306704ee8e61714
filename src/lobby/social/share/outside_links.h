// What leads out of the hall: the request for a rating, the frame of a web page, and two links for the
// browser.
#pragma once

#include <string>

#include "ui/windows/base_window.h"

namespace hall {

class Label;
class Sprite;

// The window "RateApp". `RateAppCondition` takes the answer.
class RateAppWindow : public BaseWindow {
 public:
  static void Describe(Type<RateAppWindow>& type);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void showContent();

 protected:
  void OnCreate() override;

 private:
  Ref<Label> connect_;
  Ref<Object> leftBtn_, rightBtn_;
  Ref<Sprite> bg_;
};

// The window "WebViewWindow": a title and a close button, around a page that is the Lua side's to show.
class WebViewWindow : public BaseWindow {
 public:
  static void Describe(Type<WebViewWindow>& type);

  // `openParam` is the title. `callBack` is what the close button does: the window never closes itself.
  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void CloseBtnOnClick();

 protected:
  void OnCreate() override;

 private:
  Ref<Label> titleTxt_;
  Action closeAction_;
};

// A small pop-up whose two buttons open the feedback form and the players' group.
class LitterChicken : public Component {
 public:
  static void Describe(Type<LitterChicken>& type);

  void leftHandler();
  void rightHandler();
  void SetActive(bool bol) { clickContent_->SetActive(bol); }
  bool isShow() const { return clickContent_->activeSelf(); }

 private:
  void Open(const std::string& address);

  Ref<Object> clickContent_;
};

}  // namespace hall
