// The moments at which the core needs the lobby, which lies above it. A feature adds itself to these in its
// `Register…` function, with an owner that lasts (`lobbyHooks()` itself will do).
#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/ref.h"

namespace hall {

struct LobbyHooks : Tracked {
  // The signed-in player's id.
  std::function<int()> userId = [] { return 0; };

  // Every change of scene through the loading scene: the world chat is emptied.
  Event<> sceneChanging;
  // The way back to start-up, before the windows go: the login type returns to "guest", the hub lets go of
  // its handlers, and whatever belongs to the account (chat, marquees, achievements, records) is forgotten.
  Event<> returningToStartUp;

  // Back from a short absence in a game: the game network is watched again.
  Event<> resumedInGame;
  // Back from a short absence in the lobby: the short data and the free chips are asked for.
  Event<> resumedInLobby;

  // The task with this id is done (a share), and the gate should hear of it.
  Event<int> taskCompleted;
  // The push service has given the device this token.
  Event<const std::string&> deviceTokenArrived;
  // WeChat has granted this authorisation code.
  Event<const std::string&> weChatCodeArrived;
  // A purchase's receipt has been stored (`PendingRecharge`) and should be sent for verification.
  Event<> receiptStored;
};

LobbyHooks& lobbyHooks();

}  // namespace hall
