#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace hall {

// The last three scenes that the Lua side has recorded. One for the client.
class EnterSceneLocus : public Tracked {
 public:
  static void Describe(Type<EnterSceneLocus>& type);

  static void Add(const std::string& scenename);
  static bool isLogin();
  static bool isInLobby();
  static bool isCanBeShowPigTips();
  static void dispose();

  std::vector<std::string> sceneList;  // Oldest first.
};

}  // namespace hall
