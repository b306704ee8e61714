/*
 * Turns a tap on one of three objects into a thrown emote for the player given to setUserID, then
 * hides that player's card.
 */
#include "lobby/social/chat/interaction_moji.h"

#include "core/base/offer.h"
#include "engine/input/pointer_listener.h"
#include "lobby/social/chat/room_message.h"
#include "ui/windows/ui_manager.h"

namespace hall {

void InteractionMoji::Describe(Type<InteractionMoji>& type) {
  using M = InteractionMoji;
  type.FIELD(M, zhadan).FIELD(M, ganbei).FIELD(M, xianhua).FIELD(M, userid).METHOD(M, setUserID);
  type.METHOD(M, itemHandler).METHOD(M, zhadanHander).METHOD(M, ganbeiHandler).METHOD(M, xianhuaHandler);
}

void InteractionMoji::OnCreate() {
  OnTap(*this, zhadan, [this] { zhadanHander(); });
  OnTap(*this, ganbei, [this] { ganbeiHandler(); });
  OnTap(*this, xianhua, [this] { xianhuaHandler(); });
}

void InteractionMoji::itemHandler(int index) {
  // Until setUserID has given a player, a tap sends nothing and leaves the card open.
  if (userid == 0) return;
  // The number travels as decimal text, which EmotionFlyWindow::fly parses back into an index.
  SendRoomMessage(RoomMessage::Thrown, std::to_string(index), userid);
  UIManager::Ins().Hide("PlayerInfo", true);
}

}  // namespace hall
