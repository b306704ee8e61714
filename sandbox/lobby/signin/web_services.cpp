/*
 * Answers the web requests around signing in with small JSON bodies. The constructor opens the
 * routes and publishes where they are: the text-message and registration addresses as server info,
 * WeChat's host and app credentials as settings. Registration is passed on to Identities, while
 * the token routes compare the request with fixed values and keep no state.
 */
#include "sandbox/lobby/signin/web_services.h"

#include "engine/base/json.h"
#include "sandbox/device/device_forms.h"
#include "sandbox/lobby/signin/identities.h"

namespace hall::sandbox {
namespace {

constexpr char kWeChatAppId[] = "sandbox-wechat-app";
constexpr char kWeChatSecret[] = "sandbox-wechat-secret";
constexpr char kWeChatRefreshToken[] = "sandbox-wechat-refresh";
constexpr int kWeChatInvalidGrant = 40029;

WebAnswer Json(Value::Map members) {
  return {.body = ToJson(std::move(members)), .type = "application/json"};
}

WebAnswer Verdict(bool success, const char* message) {
  return Json({{"code", success ? 1 : 0}, {"msg", message}});
}

// Shared by both token routes, which differ only in what `proven` stands for. Either failure
// yields the errcode alone, so a body without one means the tokens were granted.
WebAnswer WeChatTokens(const WebRequest& request, bool proven) {
  if (!proven || request.field("appid") != kWeChatAppId) return Json({{"errcode", kWeChatInvalidGrant}});
  return Json({{"openid", kWeChatOpenId},
               {"access_token", kWeChatAccessToken},
               {"refresh_token", kWeChatRefreshToken}});
}

}  // namespace

SignInWebServices::SignInWebServices(Sandbox& sandbox) : Feature(sandbox, "sign-in services") {
  // Reports success without sending anything. The code itself matters only later, when OnRegister
  // hands `v_code` to Identities.
  const auto textMessage = [](const WebRequest&) { return Verdict(true, "Sent"); };
  sandbox.SetServerInfo("checkCode", Route("/sms/first", textMessage));
  sandbox.SetServerInfo("checkCode2", Route("/sms/second", textMessage));
  sandbox.SetServerInfo("reg_api_url", Route("/register", &SignInWebServices::OnRegister));

  sandbox.settings()["hasWeChat"] = true;
  // Only the host is published, so the two paths routed below must stay those of WeChat's own API.
  sandbox.settings()["weChatHost"] = web().Url();
  sandbox.settings()["WeixinID"] = kWeChatAppId;
  sandbox.settings()["AppSecret"] = kWeChatSecret;
  Route("/sns/oauth2/access_token", [](const WebRequest& request) {
    return WeChatTokens(request,
                        request.field("secret") == kWeChatSecret && request.field("code") == kWeChatCode);
  });
  Route("/sns/oauth2/refresh_token", [](const WebRequest& request) {
    return WeChatTokens(request, request.field("refresh_token") == kWeChatRefreshToken);
  });
}

// Identities decides; the result only picks the message. A taken account, for example, gets code 0
// and its own text.
WebAnswer SignInWebServices::OnRegister(const WebRequest& request) {
  switch (sandbox().Get<Identities>().Register(request.field("account"), request.field("password"),
                                               request.field("v_code"))) {
    case pb::RES_SUCCESS: return Verdict(true, "Your account is ready");
    case pb::RES_EXIT_ACCOUNT: return Verdict(false, "That account exists already");
    case pb::RES_CODE: return Verdict(false, "The verification code is wrong");
    default: return Verdict(false, "Registration failed");
  }
}

}  // namespace hall::sandbox
