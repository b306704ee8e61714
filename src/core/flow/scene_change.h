// The three ways of changing scene: through the loading scene, straight from a game to the lobby, and back to
// start-up. One instance, in the registry.
#pragma once

#include <string>

#include "engine/base/ref.h"

namespace hall {

class SceneChange : public Tracked {
 public:
  static SceneChange& Ins();

  // Through the loading scene, which waits for `GlobalVariable::loadingCheckRes` unless the target is the
  // lobby.
  void changeScene(const std::string& sceneName, const std::string& sceneSound = "");
  void GameToLobbyScene();
  // Forgets the account's state (`LobbyHooks::returningToStartUp`). Does nothing during start-up and sign-in.
  void BackToAutoUpdate();

  // Empties the caches of the three loaders.
  static void ReleaseCachedResources();
};

}  // namespace hall
