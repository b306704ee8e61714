// The web services around signing in: registration, the two text-message services, and WeChat's tokens.
#pragma once

#include "sandbox/feature.h"

namespace hall::sandbox {

class SignInWebServices : public Feature {
 public:
  explicit SignInWebServices(Sandbox& sandbox);

 private:
  WebAnswer OnRegister(const WebRequest& request);
};

}  // namespace hall::sandbox
