// The running client. It lives in the current registry, which its maker prepares first (data folder, device
// forms, clock, seed) and destroys afterwards. Whoever steps it decides what time is and whether frames are
// drawn.
#pragma once

#include <filesystem>

#include "core/base/deployment.h"
#include "engine/base/event.h"

namespace hall {

class Client {
 public:
  // Registers the features and asks for the start-up scene, which the first step brings.
  explicit Client(Deployment settings);

  // The packed content that belongs to this build: "builtin", "distribution" and "settings.json".
  static std::filesystem::path ContentFolder();

  void Step(float seconds, const Action& draw = nullptr);
  // No frames are stepped while it is in the background.
  void SetInBackground(bool inBackground);
  bool inBackground() const { return inBackground_; }
  bool WantsToQuit() const;
  void Quit();

 private:
  bool inBackground_ = false;
};

}  // namespace hall
