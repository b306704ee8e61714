// Adapts pictures, canvases and cameras to screens of another shape than the design's. Each acts once.
#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace hall {

class Widget;

struct ImageSetting {
  static ImageSetting& Ins();

  // Sizes it to cover the screen at the design's aspect. Null is fine.
  void setImageToFullScreen(Widget* image) const;
  // The screen in design units, rounded up: x is the HEIGHT and y the width. Zero without a UI root.
  Vec2 ScreenSize() const;

  // The picture's width and height for such a screen; nothing where it is to stay as it is.
  static std::optional<Vec2> CoveringSize(float width, float height);

  static void Describe(Type<ImageSetting>& type);
};

// Scales its object so that the reference width spans the screen, whatever height that leaves.
class CanvasAutoAdaption : public Component {
 public:
  // The height becomes that of the screen in the object's own units.
  Vec2 referenceResolution{1334, 750};

  static void Describe(Type<CanvasAutoAdaption>& type);

 protected:
  void OnCreate() override;
};

// Widens its camera's view on a screen that is taller than 3:2.
class CameraScale : public Component {
 protected:
  void OnStart() override;
};

// Gives the first camera on or below its object a wide view on a 4:3 screen.
class CameraSetForiPad : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace hall
