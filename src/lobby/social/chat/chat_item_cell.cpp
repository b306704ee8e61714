/*
 * Sends a tapped cell's phrase or emote to the room, then posts a notification that it has done
 * so. The lock is the cell's own flag, closed by the tap and opened by a delayed call, so other
 * cells stay free meanwhile.
 */
#include "lobby/social/chat/chat_item_cell.h"

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "core/base/offer.h"
#include "engine/input/pointer_listener.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "lobby/social/chat/room_message.h"
#include "ui/windows/prompts.h"
#include "ui/windows/ui_manager.h"

namespace hall {
namespace {

constexpr int kTooSoonText = 2045;
constexpr float kLockSeconds = 4;

}  // namespace

void ChatItemCell::Describe(Type<ChatItemCell>& type) {
  using C = ChatItemCell;
  type.FIELD(C, isCanClick).FIELD(C, itemBtn).FIELD(C, emoji).FIELD(C, lab).METHOD(C, itemHandler);
  type.METHOD(C, SetCanClick).METHOD(C, setData).METHOD(C, GotoShop).METHOD(C, GotoPigBank);
}

void ChatItemCell::OnCreate() {
  OnTap(*this, itemBtn, [this] { itemHandler(); });
}

void ChatItemCell::itemHandler() {
  // The exchange tests the flag and locks the cell in one step. A tap during the lock only shows a
  // message and does not lengthen the wait.
  if (!std::exchange(isCanClick, false)) return ShowToast(kTooSoonText);
  // The sprite decides: a cell that has one sends the sprite's name, and its label is not read.
  if (emoji) {
    SendRoomMessage(RoomMessage::Emote, emoji->spriteName());
  } else {
    SendRoomMessage(RoomMessage::Phrase, lab->text());
  }
  CallLater("SetCanClick", kLockSeconds, [this] { SetCanClick(); });
  facade().SendNotification("Chat_CloseCcroll");
}

void ChatItemCell::setData(const std::string& str) {
  if (lab) lab->SetText(str);
}

void ChatItemCell::GotoShop() {
  // The same request leads to one of two recharge windows, chosen by a global switch at the moment
  // of the call.
  UIManager::Ins().Show(globals().isrechargeweixin ? "weixinRecharge" : "Recharge");
}

}  // namespace hall
