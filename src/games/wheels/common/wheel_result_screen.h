// What a wheel table shows when a round's result is in: the win with its rays and coins and the amount, or
// the words of a round without a win, which sway until the next round. The table template binds the widgets
// (`result.resultPanel`).
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/widgets/label.h"

namespace hall {

class WheelResultScreen {
 public:
  Ref<Object> resultPanel, winAnim, loseAnim, loseTitle;
  Ref<Label> winResultTxt;

  // `amount` is what the win label says; `owner` runs the sway.
  void Show(Component& owner, bool won, const std::string& amount);
  void Hide();
  // The win and the loss hidden too, for a new round.
  void Clear();

  static void Describe(Type<WheelResultScreen>& type);
};

}  // namespace hall
