// The scene controller of a seated card table and its background. The controller loads the table's window
// from the game's bundle once, places it under the scene's interface root, so that the interface camera draws
// it, and hands it to the game, which joins the room. The background covers the screen under the window.
#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "games/cards/common/seated/seated_setup.h"
#include "games/common/table_scene.h"

namespace hall {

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

// The full-screen picture behind a seated table, from the game's bundle.
class SeatedBackground : public ScreenBackground {
 public:
  static void Describe(Type<SeatedBackground>& type);

 protected:
  virtual const SeatedSetup& setup() const = 0;
  std::string bundle() const override { return std::string(setup().bundle); }
  std::string picture() const override { return std::string(setup().background); }
};

}  // namespace hall
