// What the client does when the gate or the game connection changes state. A lost gate is reconnected once at
// once, and then by a dialog in the lobby or every five seconds in a game; a lost game connection is tried
// twice more while it is watched. Requests made meanwhile are sent when their connection is back.
#pragma once

#include "engine/facade/facade.h"

namespace hall {

class PublicCommand : public Command {
 public:
  // Binds the command to its notifications.
  static void Register(Types& types);

  // Call it before connecting to a game server; "fightendEvent" ends the watch.
  static void StartListenerGameNetWork();

  void Execute(const Notification& notification) override;
};

}  // namespace hall
