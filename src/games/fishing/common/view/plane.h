// Everything in a fishing game is computed in design points: 1334 by 750 from the bottom left, whatever the
// screen. Only to be shown is that plane stretched over the screen, and centred as windows are.
#pragma once

#include <limits>

#include "engine/scene/component.h"
#include "games/fishing/common/actions/paths.h"

namespace hall {

// Sets the global scales and ratios from the screen's shape.
void FitSeaToScreen();

Vec2 ToWindow(Vec2 design);
// The design point that ToWindow shows at that place of the window.
Vec2 FromWindow(Vec2 shown);
// In degrees: how a heading looks on the stretched plane.
float ToWindowAngle(float heading);

// ToWindowAngle, worked out again only once the heading, the turn added to it or the screen's shape has
// changed: most fish and bullets go straight, and each asks for its angle in every frame. It reads from 0 to
// 360, as an object's angles read back.
class WindowAngle {
 public:
  float Of(float heading, float turn = 0) {
    return Of(heading, turn, CatchFishUtils::ConvertToClientPos(Vec2(1)));
  }
  // On a plane stretched by these ratios.
  float Of(float heading, float turn, Vec2 ratios);
  // Turns the object to that angle. What shows a fish or a bullet is turned by its angle alone, so once this
  // has turned an object to the angle, it need not read the object's angles again while the angle stands:
  // those lie in a line of their own, which a frame of a crowded sea otherwise reads for nothing.
  void Turn(Object& object, float heading, float turn, Vec2 ratios);
  // Whether its last Turn had to look at the object's angles, or it has turned nothing yet.
  bool turning() const { return turning_; }

 private:
  const Object* turned_ = nullptr;  // the object last turned to `degrees_`
  float heading_ = std::numeric_limits<float>::quiet_NaN();
  float turn_ = 0;
  Vec2 ratios_{0};
  float degrees_ = 0;
  bool turning_ = true;
};
Vec2 DesignPointOf(const Object& object);
// Shows an object at a design point, turned by that many degrees in the window. What has not changed is left
// alone: most things swim and fly straight, and an object that is only moved keeps its axes.
void ShowOnSea(Object& object, Vec2 design, float degrees);
// The same, turned as the window shows that heading, and by `degrees` more; the plane's stretch is read once
// for both.
void ShowOnSea(Object& object, Vec2 design, float heading, WindowAngle& angle, float degrees = 0);
Vec2 DesignPointOfPixel(Vec2 pixel);

// A player at the top of a table that turns sees the sea by half a turn: the sea keeps the server's
// orientation, and only its layer and the points that the window shows of it are turned.
bool TableTurned();
// Between the sea and what the window shows, both ways.
Vec2 Turned(Vec2 point);
float TurnedHeading(float heading);

// Keeps its object, whose parent is centred on the screen, on a design point.
class SeaAnchor : public Component {
 public:
  static void Describe(Type<SeaAnchor>& type);

 protected:
  void OnEnable() override { OnLateUpdate(); }
  void OnLateUpdate() override { object().SetLocalXY(ToWindow(point_)); }

 private:
  Vec2 point_{0};
};

}  // namespace hall
