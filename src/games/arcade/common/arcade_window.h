// The window of an arcade game, which its scene controller loads from the game's bundle (arcade_game.h)
// rather than the window manager. When it is made it registers the game's proxy; it registers its mediator
// each time it is enabled, or once when it is made; when it is disabled it removes both, kills the program's
// tweens and ends its delayed calls and routines. Its mediator joins the room again when the game connection
// comes back, and, for a game that asks for it, on the return from the background; "TAB_LANGUAGE" refreshes
// it.
//
// A game gives:
//   ArcadeWindowSetup     the mediator's name, when the mediator comes, whether a return joins again;
//   AddProxy()            registers its proxy in `roles()`;
//   ListenTo(mediator)    hands the proxy's notifications to its methods;
//   OnMade()              connects its buttons and sets its pictures, after the proxy is there.
// It may override:
//   OnLanguage()          redoes the pictures and texts that code set, after every label has followed;
//   OnJoinAgain()         what a join after a cut or a return does to the window before it is sent.
// Leaving: the game's exit reply calls `LeaveArcade()`, which stops every sound and routine, ends the game
// connection ("fightendEvent") and returns to the lobby. A round left in play is named there: the lobby, once
// its page shows, says what it brought, or that its answer had not come.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/facade/facade.h"
#include "games/common/game_table.h"

namespace hall {

class ArcadeGame;
class ArcadeMediator;

struct ArcadeWindowSetup {
  std::string_view mediator;
  bool mediatorOnEnable = true;  // else once, when it is made, until it is destroyed
  bool joinsAfterPause = false;  // the return from the background joins again
};

class ArcadeWindow : public GameTable {
 public:
  explicit ArcadeWindow(const ArcadeWindowSetup& setup) : setup_(setup) {}

  // The controller that loaded it.
  ArcadeGame* controller() const { return controller_.get(); }
  void RefreshLanguage();
  // A join after the connection came back or the application returned.
  void JoinAgain();
  // What a round still in play when the player leaves brought: none while the server's answer is awaited.
  struct RoundInPlay {
    std::optional<int64_t> win;
  };
  void LeaveArcade(std::optional<RoundInPlay> round = std::nullopt);
  // Told in the lobby after leaving in the middle of a round.
  static constexpr int kLeftWinText = 36108, kLeftLossText = 36109, kLeftUnansweredText = 36110;

  const ArcadeWindowSetup& windowSetup() const { return setup_; }

  static void Describe(Type<ArcadeWindow>& type);

 protected:
  virtual void AddProxy() = 0;
  virtual void ListenTo(ArcadeMediator& mediator) = 0;
  virtual void OnMade() {}
  virtual void OnLanguage() {}
  virtual void OnJoinAgain() {}

  void SendJoinRequest() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void AddMediator();
  void CleanUp();

  ArcadeWindowSetup setup_;
  Ref<ArcadeGame> controller_;
};

class ArcadeMediator : public Mediator {
 public:
  ArcadeMediator(std::string_view name, ArcadeWindow& window);
};

}  // namespace hall
