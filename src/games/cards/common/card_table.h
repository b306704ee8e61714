// What every card table does, on top of what any table does (game_table.h): it registers its proxy and a
// mediator each time it shows and removes them when it hides; it plays its music and offers its rules the
// first time; it follows the lobby's events (a reconnection or a return from the background joins again,
// the background itself, the short data of a player, the settings badge, a change of language); and it
// leaves for the lobby, by the player's choice or by the server's kick.
//
// A game gives:
//   CardTableSetup        the mediator's name, the music, the rules' key and row (to the constructor);
//   SendJoinRequest()     posts its join request;
//   AddProxies()          registers its proxies in `roles()`;
//   ListenTo(mediator)    hands its replies and pushes to its methods, mostly with `RouteMessage`;
//   QuitRoomReq()         what it does when the application goes to the background.
// It may override:
//   ShowUserData(data)    shows a player's new short data on the table (the own balance is kept by the base);
//   EndTable()            ends the table on leaving (the base posts "fightendEvent", which closes the game
//                         connection); call the base's unless the table closes the connection itself;
//   RefreshLanguage()     redoes what code wrote in the old language; call the base's first;
//   Show, Hide            call the base's first.
// The order of the calls: Show (roles, mediator, music, rules, badge), then the game's own; OnStart or Show
// calls RequestJoinGame; the join reply calls JoinAnswered; leaving runs LeaveTable: StopJoining, EndTable,
// the window hides under its key, the lobby's scene.
//
// A table's background derives from `CardBackground<Self>`, its proxy from `CardProxy<Self>`.
#pragma once

#include <string>
#include <string_view>

#include "engine/facade/facade.h"
#include "games/common/game_table.h"
#include "games/common/live.h"
#include "games/common/table_proxy.h"
#include "net/net_proxy.h"

namespace hall {

namespace pb {
class CGameShortDataRes;
}  // namespace pb

class CardMediator;
class Explanation;

struct CardTableSetup {
  std::string_view mediator;  // the name that its mediator registers under
  std::string_view music;     // played while it shows; none when empty
  std::string_view helpKey;   // the rules shown the first time, by key and row
  int helpRow = 0;
};

class CardTable : public GameTable {
 public:
  Ref<Explanation> explanation;

  explicit CardTable(const CardTableSetup& setup) : setup_(setup) {}

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;

  // A player's new short data: shown on the table and, for the own player, kept as the balance.
  void UpdateUserData(const pb::CGameShortDataRes* data);
  virtual void QuitRoomReq() = 0;
  virtual void RefreshLanguage();
  // The server's kick: leaves without asking.
  void ServerTickPlayer() { LeaveTable(); }
  void LeaveTable();

  const CardTableSetup& setup() const { return setup_; }

  static void Describe(Type<CardTable>& type);

 protected:
  virtual void AddProxies() = 0;
  virtual void ListenTo(CardMediator& mediator) = 0;
  virtual void ShowUserData(const pb::CGameShortDataRes& data) {}
  virtual void EndTable();

 private:
  CardTableSetup setup_;
};

// Hears the lobby's events for its table; the table adds its own replies and pushes in `ListenTo`.
class CardMediator : public Mediator {
 public:
  CardMediator(std::string_view name, CardTable& table);
};

// Hands a notification's message to a member of `window`; the member gets null when the body holds none.
template <class Window, class Message>
void RouteMessage(Mediator& mediator, std::string_view notification, Window& window,
                  void (Window::*reaction)(const Message*)) {
  mediator.Listen(notification, window,
                  [&window, reaction](const Value& body) { (window.*reaction)(body.Get<Message>()); });
}

// A table's background: the room's bundle, and the one live instance that the table's pieces reach. A
// derived OnCreate or OnDestroy calls this one's first.
template <class Self>
class CardBackground : public Component {
 public:
  static Self* Instance() { return Live<Self>::Get(); }

  std::string resBundleName;

 protected:
  void OnCreate() override {
    resBundleName = GameTable::RoomBundle();
    Live<Self>::Hold(static_cast<Self&>(*this));
  }
  void OnDestroy() override { Live<Self>::Release(static_cast<const Self&>(*this)); }
};

// A table's proxy, under `Self::NAME`; the one registered last is `instance()` (table_proxy.h).
template <class Self>
using CardProxy = TableProxy<Self>;

}  // namespace hall
