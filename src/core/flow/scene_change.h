// The three ways of changing scene: through the loading scene, straight from a game to the lobby, and back to
// start-up. One instance, in the registry.
#pragma once

#include <string>

#include "engine/base/fwd.h"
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

 private:
  // The next scene is built in a frame of its own and comes in a later one; until then the lobby's ground
  // hides what the closed windows lay over (a table's bare felt). It goes with the scene.
  void CoverTheScene();

  Ref<Object> cover_;
};

}  // namespace hall
