/*
 * Chains the Facebook steps, each begun from the callback of the one before: initialise if needed,
 * log in, ask for the user, store the answer, call `onKnown`. A step that fails ends the chain, so
 * `onKnown` may never run, and callers must not wait for it.
 */
#include "lobby/signin/facebook_sign_in.h"

#include "engine/base/json.h"
#include "engine/base/registry.h"
#include "engine/platform/facebook.h"
#include "lobby/data/account_util.h"

namespace hall {
namespace {

bool Succeeded(const FacebookResult& result) {
  // The order matters: an error outranks a cancellation, and a result counts as a success only if
  // it also has content.
  if (!result.error.empty()) {
    Log::Error("错误信息：{}", result.error);
  } else if (result.cancelled) {
    Log::Info("取消响应");
  } else if (result.rawResult.empty()) {
    Log::Error("空响应");
  } else {
    Log::Info("成功响应");
    return true;
  }
  return false;
}

void GetUserInfoByFaceBook(Tracked& owner, const Action& onKnown) {
  The<Facebook>().Query("me?fields=id,name,picture", owner, [onKnown](const FacebookResult& result) {
    // Bad JSON yields a nil value and so an empty id, which ends the chain before anything is
    // stored.
    const Value user = ParseJson(result.rawResult).value_or(Value());
    const std::string id = user["id"].Or<std::string>("");
    if (id.empty()) return Log::Error("Facebook did not say who the user is");
    ThirdPartyToken::SetFacebook_Token(The<Facebook>().AccessToken());
    AccountUtil::SetFaceBookID(id);
    AccountUtil::Ins().FaceBookName = user["name"].Or<std::string>("");
    // Called last, because callers read the stored id from inside it.
    onKnown();
  });
}

void LogIn(Tracked& owner, const Action& onKnown) {
  Facebook& facebook = The<Facebook>();
  // Initialisation can finish without success, and the login must not go on then.
  if (!facebook.IsInitialized()) return;
  // An existing session is ended first, so that each attempt makes a fresh login.
  if (facebook.IsLoggedIn()) facebook.LogOut();
  facebook.LogInWithReadPermissions({"public_profile", "email"}, owner,
                                    [&owner, onKnown](const FacebookResult& result) {
                                      if (Succeeded(result)) GetUserInfoByFaceBook(owner, onKnown);
                                    });
}

}  // namespace

void SignInWithFacebook(Tracked& owner, Action onKnown) {
  Facebook& facebook = The<Facebook>();
  if (facebook.IsInitialized()) return LogIn(owner, onKnown);
  facebook.gameShown.Set(facebook, [](bool shown) { Log::Info("isGameShown:{}", shown); });
  facebook.Init(owner, [&owner, onKnown] { LogIn(owner, onKnown); });
}

}  // namespace hall
