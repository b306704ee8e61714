// A phrase or an emote of the table chat's panel. A tap sends it, and locks this cell for a few seconds.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace hall {

class Label;
class Sprite;

class ChatItemCell : public Component {
 public:
  static void Describe(Type<ChatItemCell>& type);

  void itemHandler();
  void SetCanClick() { isCanClick = true; }
  // The phrase, if the cell has a label.
  void setData(const std::string& str);
  void GotoShop();
  // The panel has no way to the piggy bank.
  void GotoPigBank() {}

  bool isCanClick = true;
  Ref<Object> itemBtn;
  Ref<Sprite> emoji;  // On an emote cell.
  Ref<Label> lab;     // On a phrase cell.

 protected:
  void OnCreate() override;
};

}  // namespace hall
