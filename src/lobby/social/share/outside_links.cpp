/*
 * Passes the player's taps on to whatever lies outside the hall's own windows. RateAppWindow
 * leaves both answers to RateAppCondition, WebViewWindow runs the action it was given, and
 * LitterChicken opens an address from the deployment settings and hides itself. The windows
 * connect their buttons in OnCreate, while LitterChicken's handlers are called by name from its
 * template or scripts.
 */
#include "lobby/social/share/outside_links.h"

#include "core/base/deployment.h"
#include "core/base/offer.h"
#include "core/services/sdk_common.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/data/rate_app_condition.h"
#include "lobby/profile/pictures.h"
#include "ui/language/lan_util.h"

namespace hall {
namespace {

constexpr int kRateText = 2050;

}  // namespace

void RateAppWindow::Describe(Type<RateAppWindow>& type) {
  using W = RateAppWindow;
  type.Base<BaseWindow>().Field("connect", &W::connect_).Field("leftBtn", &W::leftBtn_);
  type.Field("rightBtn", &W::rightBtn_).Field("bg", &W::bg_).METHOD(W, showContent);
}

void RateAppWindow::OnCreate() {
  // Neither button closes the window here; that is left to RateAppCondition.
  OnTap(*this, leftBtn_, [] { RateAppCondition::Ins().CancelRate(); });
  OnTap(*this, rightBtn_, [] { RateAppCondition::Ins().SureRate(); });
  ShowPicture(*bg_, kPublicBundle, "frame_5stars");
}

void RateAppWindow::Show(const std::string& key, const Value& openParam, const Action& callBack) {
  showContent();
  BaseWindow::Show(key, openParam, callBack);
}

void RateAppWindow::showContent() { connect_->SetText(LanUtil::getValue(kRateText)); }

void WebViewWindow::Describe(Type<WebViewWindow>& type) {
  type.Base<BaseWindow>().METHOD(WebViewWindow, CloseBtnOnClick);
}

void WebViewWindow::OnCreate() {
  // Both objects are found by name, so the window's template must keep "Title" and "CloseBtn". A
  // missing title would be dereferenced as null.
  titleTxt_ = object().FindDescendant("Title")->Get<Label>();
  OnTap(*this, object().FindDescendant("CloseBtn"), [this] { CloseBtnOnClick(); });
}

void WebViewWindow::Show(const std::string&, const Value& openParam, const Action& callBack) {
  // An empty callback leaves the action of an earlier Show in force.
  if (callBack) closeAction_ = callBack;
  // The same window can be shown again, so a missing title has to erase the last one.
  titleTxt_->SetLiteral(openParam.IsNil() ? "" : openParam.ToString());
}

void WebViewWindow::CloseBtnOnClick() {
  Log::Info("CloseBtnOnClick...CloseBtnOnClick");
  // The local copy keeps the action alive while it runs, even if it shows the window again with
  // another callback or destroys it.
  if (const Action action = closeAction_) action();
}

void LitterChicken::Describe(Type<LitterChicken>& type) {
  using L = LitterChicken;
  // A computed field has no storage: each read asks the content object whether it is active.
  type.Field("clickContent", &L::clickContent_).Computed("isShow", &L::isShow);
  type.METHOD(L, leftHandler).METHOD(L, rightHandler).METHOD(L, SetActive);
  // For templates, in which "SetActive" means the object's own.
  type.Method("Show", [](L& self) { self.SetActive(true); });
}

void LitterChicken::leftHandler() { Open(deployment().feedbackUrl); }

void LitterChicken::rightHandler() { Open(deployment().groupPageUrl); }

void LitterChicken::Open(const std::string& address) {
  SdkCommon::OpenUrl(address);
  // This is the class's own SetActive, which hides the content and leaves the component's object
  // active.
  SetActive(false);
}

}  // namespace hall
