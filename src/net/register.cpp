/*
 * Connects the network layer to the type registry, through which templates and scripts reach it.
 */
#include "net/register.h"

#include <google/protobuf/message.h>

#include "engine/base/type.h"
#include "net/connection_managers.h"
#include "net/heartbeat.h"
#include "net/local_messages.h"
#include "net/net_log.h"
#include "net/packet_handler.h"

namespace hall {

void RegisterNet(Types& types) {
  // The library keeps one log handler for the whole process, so this one call covers every
  // connection.
  LogLibraryRemarks();
  types.Add<GateConnectionManager, GameConnectionManager, LoginConnectionManager, NetWorkPing, GamePing>();
  types.Declare<Packet>()
      .Field("Cmd", &Packet::Cmd)
      .Field("Seq", &Packet::Seq)
      .Field("Msg", &Packet::Msg)
      .Computed("Now", &Packet::Seconds);
  // Only the static id test is declared; its block is the id divided by 1000, so 12345 lies in
  // block 12.
  types.Declare<GamePacketHandler>().Static("isProtocol", &GamePacketHandler::isProtocol);
  RegisterLocalMessages(types);
}

}  // namespace hall
