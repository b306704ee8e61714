// Draws one payline of the running machine over the reels, a coloured segment between each pair of
// neighbouring reels, and takes it away after the line's time.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/widgets/sprite.h"

namespace hall {

class HighlightLine : public Component {
 public:
  // The 3.14 of the segments' angles, not the exact pi.
  static constexpr float kPi = 3.14f;

  std::vector<Ref<Sprite>> lineRenderers;

  void DrawLines(int lineIndex);
  void DisableLine();

  static void Describe(Type<HighlightLine>& type);

 protected:
  void OnCreate() override { DisableLine(); }

 private:
  Routine HideLater();
};

}  // namespace hall
