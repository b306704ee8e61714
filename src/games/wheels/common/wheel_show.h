// The panel that shows a wheel game's draw: it runs while the server draws, turns to the result when it
// comes, and posts the game's result-show notification once its display is over.
#pragma once

#include "engine/scene/component.h"

namespace hall {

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
