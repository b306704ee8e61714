// Sign-in with Facebook, and queries about the signed-in user. One instance, in the registry.
//
// This class is the desktop form, where every sign-in ends with an error. A phone's form, and the sandbox's,
// derive from it. Handlers run on the main thread in a later frame, and are dropped with their owner.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace hall {

struct FacebookResult {
  std::string error{};
  bool cancelled = false;
  std::string rawResult{};  // The service's JSON text. It never holds the access token, so it may be logged.
};

class Facebook : public Tracked {
 public:
  using Handler = std::function<void(const FacebookResult&)>;

  // Whether the game is shown: false while the service's own dialog covers it.
  Event<bool> gameShown;

  virtual void Init(Tracked& owner, std::function<void()> onComplete);
  bool IsInitialized() const { return initialized_; }

  virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Tracked& owner,
                                        Handler onResult);
  virtual void LogOut() { accessToken_.clear(); }
  bool IsLoggedIn() const { return !accessToken_.empty(); }
  const std::string& AccessToken() const { return accessToken_; }

  // A GET query such as "me?fields=id,name,picture".
  virtual void Query(const std::string& query, Tracked& owner, Handler onResult);

 protected:
  static void Answer(Tracked& owner, Handler onResult, FacebookResult result);

  bool initialized_ = false;
  std::string accessToken_;
};

}  // namespace hall
