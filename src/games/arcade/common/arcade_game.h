// The scene controller of an arcade game and its background. The controller loads the game's window from the
// game's bundle when the scene starts, once, places it under the interface root so that the interface
// camera draws it, and joins the room; the window registers the game's proxy and mediator itself
// (arcade_window.h). The background covers the screen under the window.
//
// A game derives `ArcadeGameOf<Self, setup>` and `ArcadeBackgroundOf<setup>` (below), and gives:
//   ArcadeSetup            its bundle, window, background and log lines;
//   JoinRoomRequest()      builds its join request from the account and the room, and hands it to its proxy.
// The order of the calls: OnCreate (the running controller), OnStart, LoadWindow, the window is made (proxy,
// mediator), OnUIShow, the window's RequestJoinGame, which calls JoinRoomRequest now and until answered.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "games/common/table_scene.h"

namespace hall {

class ArcadeWindow;

struct ArcadeSetup {
  std::string_view bundle;      // "sgjugameres"
  std::string_view window;      // the window's template in the bundle
  std::string_view background;  // the background's picture in the bundle
  std::string_view loadingLog;  // logged when the load is asked for; none when empty
  std::string_view shownLog;    // logged when the window shows; none when empty
  bool fitsScreen = true;       // the background is made the screen's size
};

class ArcadeGame : public Component {
 public:
  // The controller of the running scene, or null.
  static ArcadeGame* Running();

  Ref<Camera> uiCamera;
  Ref<ArcadeWindow> mUI;  // the shown window

  // Loads the window and shows it; nothing more while it is there or on its way.
  virtual void LoadWindow();
  void Init() { LoadWindow(); }
  // The window has been made from its template: it is taken into use, and the room joined.
  void OnUIShow(Object& window);
  virtual void JoinRoomRequest() = 0;

  static void Describe(Type<ArcadeGame>& type);

 protected:
  virtual const ArcadeSetup& setup() const = 0;
  void OnCreate() override;
  void OnStart() override { LoadWindow(); }
  void OnDestroy() override;

 private:
  bool loading_ = false;
};

// The full-screen picture behind an arcade game, from the game's bundle.
class ArcadeBackground : public ScreenBackground {
 public:
  static void Describe(Type<ArcadeBackground>& type);

 protected:
  virtual const ArcadeSetup& setup() const = 0;
  std::string bundle() const override { return std::string(setup().bundle); }
  std::string picture() const override { return std::string(setup().background); }
  bool fitsScreen() const override { return setup().fitsScreen; }
};

// A game's controller and background, given the game's setup. What is left to a game is its join request and
// the names it gives to scripts.
template <class Self, const ArcadeSetup& kSetup>
class ArcadeGameOf : public ArcadeGame {
 public:
  static Self* Instance() { return dynamic_cast<Self*>(ArcadeGame::Running()); }

 protected:
  const ArcadeSetup& setup() const override { return kSetup; }
};

template <const ArcadeSetup& kSetup>
class ArcadeBackgroundOf : public ArcadeBackground {
 protected:
  const ArcadeSetup& setup() const override { return kSetup; }
};

}  // namespace hall
