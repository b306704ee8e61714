/*
 * Builds a room message from its format and text and sends it through the game proxy.
 */
#include "lobby/social/chat/room_message.h"

#include "core/base/global_variable.h"
#include "net/net_proxy.h"
#include "protocol/lobby/chat.pb.h"

namespace hall {

void SendRoomMessage(RoomMessage format, const std::string& text, int receiver) {
  pb::BJL_MessageReq request;
  request.set_imsgformat(static_cast<int>(format));
  request.set_szmsg(text);
  // For the other formats the receiver argument is dropped.
  if (format == RoomMessage::Thrown) request.set_ireceiveid(receiver);
  // These two scenes keep their room numbers in separate globals. In any other scene the request
  // carries no room.
  if (globals().CurrentScene == "Game_Baccarat") request.set_iroomid(globals().current_romIndex);
  if (globals().CurrentScene == "Game_BlackJack") request.set_iroomid(globals().blackjack_romIndex);
  NetProxy::game().SendMsg(MsgID::MSGID_BJL_ROOM_MSG_REQ, request);
}

}  // namespace hall
