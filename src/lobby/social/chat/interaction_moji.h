// The three emotes that can be thrown at another player, offered on that player's card at a table.
#pragma once

#include "engine/scene/component.h"

namespace hall {

class InteractionMoji : public Component {
 public:
  static void Describe(Type<InteractionMoji>& type);

  void setUserID(int id) { userid = id; }
  // Throws the emote of that number and closes the card.
  void itemHandler(int index);
  void zhadanHander() { itemHandler(0); }
  void ganbeiHandler() { itemHandler(1); }
  void xianhuaHandler() { itemHandler(2); }

  Ref<Object> zhadan, ganbei, xianhua;
  int userid = 0;  // The target; 0 is nobody.

 protected:
  void OnCreate() override;
};

}  // namespace hall
