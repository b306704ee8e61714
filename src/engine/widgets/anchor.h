// Ties its object to an edge or corner of the parent's rectangle or of the screen, and may stretch
// the object's widget or clip area with it. It acts only when that rectangle changes, so tweens may
// move the object in between.
#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/widgets/widget.h"

namespace hall {

class Anchor : public Component {
 public:
  enum class To {
    Screen,  // a rectangle of the screen's size around the parent's origin
    Parent,  // the parent's widget or clip area; the screen when it has neither
  };
  enum class Stretch {
    None,
    Horizontal,
    Vertical,
    Both,
    Cover,  // keeps its proportions and leaves nothing of the rectangle bare
  };

  To to = To::Screen;
  Pivot side = Pivot::Center;
  Vec2 offset{0};  // from that side to the object's origin
  Stretch stretch = Stretch::None;
  Vec2 margin{0};  // left free at each end of a stretched side

  // Places the object now; for use after changing the fields.
  void Apply();

  static void Describe(Type<Anchor>& type);

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  Rect Frame() const;
  Vec2 Stretched(Vec2 size, Vec2 frame) const;

  std::optional<Rect> applied_;
};

}  // namespace hall
