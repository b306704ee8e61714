// The panel that shows a wheel game's draw: it runs while the server draws, turns to the result when it
// comes, and posts the game's result-show notification once its display is over.
//
// A game gives `PlayAnim` (the window calls it when the draw starts, with the panel shown) and `StopAnim`
// (when the result is in the proxy; the panel runs to it and then posts the setup's `names.resultShow`,
// exactly once, which brings the result screen). It may override `ClearPanel` (at the start of betting and
// when the result screen shows; by default it hides the panel) and `HideMidIconAnim`.
#pragma once

#include "engine/scene/component.h"

namespace hall {

// One icon of a wheel: the area it stands for, which of the area's two it is, and its stop number.
class WheelIconSet : public Component {
 public:
  bool iLeft = false;
  int inputKey = 0;
  int outputKey = 0;

  static void Describe(Type<WheelIconSet>& type);
};

class WheelShow : public Component {
 public:
  virtual void PlayAnim(bool iSpecial) = 0;
  // Runs to the stored result; posts the result-show notification exactly once.
  virtual void StopAnim() = 0;
  // Hides the whole panel.
  virtual void ClearPanel() { object().SetActive(false); }
  // Hides the row or column picture of the last draw.
  virtual void HideMidIconAnim() {}

  static void Describe(Type<WheelShow>& type);
};

}  // namespace hall
