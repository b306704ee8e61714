/*
 * Sends the typed code to the server through PublicProxy, or shows a toast and sends nothing while
 * the field is empty. OnRedeem neither closes the window nor waits for an answer, so the player
 * can type another code straight away.
 */
#include "lobby/wallet/lottery/redeem_code_window.h"

#include "core/base/offer.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/sprite.h"
#include "lobby/profile/pictures.h"
#include "lobby/signin/public_proxy.h"
#include "protocol/lobby/bank.pb.h"
#include "ui/windows/prompts.h"

namespace hall {
namespace {

constexpr int kNoCodeText = 2276;

}  // namespace

void RedeemCodeWindow::Describe(Type<RedeemCodeWindow>& type) {
  using W = RedeemCodeWindow;
  type.Base<BaseWindow>().Field("imgBg", &W::imgBg_).Field("ipt_RedeemCode", &W::ipt_RedeemCode_);
  type.METHOD(W, OnRedeem).METHOD(W, OnCancel);
}

void RedeemCodeWindow::OnCreate() {
  if (imgBg_) ShowPicture(*imgBg_, "gamelobbyres", "recharge/frame_frist");
}

void RedeemCodeWindow::OnRedeem() {
  const std::string& code = ipt_RedeemCode_->text();
  // Nothing is trimmed here, so just a wholly empty text is held back.
  if (code.empty()) return ShowToast(kNoCodeText);
  pb::SQRedeemCode request;
  request.set_stcode(code);
  PublicProxy::Ins().redeemCodeReq(request);
}

}  // namespace hall
