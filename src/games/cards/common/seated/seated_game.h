// The scene controller of a seated card table and its background. The controller loads the table's window
// from the game's bundle once, places it under the scene's interface root, so that the interface camera draws
// it, and hands it to the game, which joins the room. The background covers the screen under the window.
#pragma once

#include "engine/base/math.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "games/cards/common/seated/seated_setup.h"

namespace hall {

class Sprite;

class SeatedGame : public Component {
 public:
  Ref<Camera> uiCamera;
  Ref<Object> mUI;  // the loaded window, once shown

  // Loads and shows the window; nothing while it is there or on its way.
  virtual void LoadWindow();
  void Init() { LoadWindow(); }
  // Asks the server to seat the player, again after a reconnection or a return from the background.
  virtual void JoinRoomRequest() = 0;

  static void Describe(Type<SeatedGame>& type);

 protected:
  virtual const SeatedSetup& setup() const = 0;
  // The window has been made from its template: the game takes it into use and joins.
  virtual void OnUIShow(Object& window) = 0;
  void OnStart() override { LoadWindow(); }

 private:
  bool loading_ = false;
};

// The full-screen picture behind a seated table: the screen's width by its height and two more, so that no
// line of the ground shows at the bottom edge; it follows the screen when that changes shape.
class SeatedBackground : public Component {
 public:
  Ref<Sprite> mBackBG;

  static void Describe(Type<SeatedBackground>& type);

 protected:
  virtual const SeatedSetup& setup() const = 0;
  void OnCreate() override;
  void OnStart() override { Fit(); }
  void OnUpdate() override { Fit(); }

 private:
  void Fit();
  Vec2 fitted_{};
};

}  // namespace hall
