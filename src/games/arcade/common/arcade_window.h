// The window of an arcade game, which its scene controller loads from the game's bundle (arcade_game.h)
// rather than the window manager. When it is made it registers the game's proxy; it registers its mediator
// each time it is enabled, or once when it is made; when it is disabled it removes both, kills the program's
// tweens and ends its delayed calls and routines. Its mediator joins the room again when the game connection
// comes back, and, for a game that asks for it, on the return from the background; "TAB_LANGUAGE" refreshes
// it. A join is answered by the room's data that follows it, not by its own reply: until that data is taken
// (`JoinAnswered` in the game's room data handler) the join goes out again every three seconds, so that a
// join reply or a room's data lost, refused or naming what cannot be leaves no machine without its room.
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
//
// A return (the room data of a join after a cut or after the background) is the server's word on the table:
// what it names is shown, what it does not name goes (a board, a plate, a show under way), the player's
// figures are its figures, and the next round plays. A room data handler that finds a show of a phase left
// behind ends it, with `EndShows()` where that is all of its tweens, delayed calls and routines; a push that
// names a phase before the room data (an open bonus, say) is noted with `Named`, and the handler takes down
// whatever of a phase on screen was not `NamedSinceJoin`. Each join after a cut or a return forgets what was
// named before it.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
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

  // Ends every show under way: the program's tweens, the window's delayed calls and its routines.
  void EndShows();
  void Named(std::string_view what) { named_.emplace(what); }
  bool NamedSinceJoin(std::string_view what) const { return named_.contains(std::string(what)); }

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
  std::set<std::string> named_;
};

class ArcadeMediator : public Mediator {
 public:
  ArcadeMediator(std::string_view name, ArcadeWindow& window);
};

}  // namespace hall
