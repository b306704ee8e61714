// The player's plate on a wheel table: the name, the id, the picture and the chips, which roll to a new
// figure. The table template binds the widgets (`player.myChipTxt`); a table may show only the chips.
#pragma once

#include <cstdint>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/labels/number_change.h"

namespace hall {

class WheelPlayerPlate {
 public:
  Ref<UINumberChange> myChipTxt;
  Ref<Label> myNameTxt, myUserIdTxt;
  Ref<Sprite> myHeadTex;

  // The signed-in player's name and id, and then the picture.
  void ShowPlayer();
  void ShowHead();
  // In thousandths, as whole chips grouped by thousands.
  void ShowChips(int64_t thousandths);

  static void Describe(Type<WheelPlayerPlate>& type);
};

}  // namespace hall
