// What the scene of a table whose window comes from the game's bundle shares, whatever its family: the load
// that places the window under the interface root, so that the interface camera draws it, and the full-screen
// picture behind it.
#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace hall {

class Sprite;

// Loads `asset` from `bundle`; `shown` gets the window made from it, under the interface root (or under
// `owner`'s object when there is none), or null, after a log line, when the bundle lacks it. Nothing is
// called once `owner` is gone.
void LoadTableWindow(Component& owner, const std::string& asset, const std::string& bundle,
                     std::function<void(Object* window)> shown);

// The picture behind a table: the screen's width by its height and two more, so that no line of the ground
// shows at the bottom edge; it follows the screen when that changes shape.
class ScreenBackground : public Component {
 public:
  Ref<Sprite> mBackBG;

  static void Describe(Type<ScreenBackground>& type);

 protected:
  virtual std::string bundle() const = 0;
  virtual std::string picture() const = 0;
  // False for a background that keeps the size it has in the scene.
  virtual bool fitsScreen() const { return true; }
  void OnCreate() override;
  void OnStart() override { Fit(); }
  void OnUpdate() override { Fit(); }

 private:
  void Fit();
  Vec2 fitted_{};
};

}  // namespace hall
