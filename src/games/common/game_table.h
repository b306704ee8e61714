// The window of a table of any family: the join that repeats every three seconds until the server answers,
// the badge on the settings button, and the room's bundle of pictures. The pop-ups after a round are in
// table_gains.h, the single live instances in live.h, the requests' forwarding in table_requests.h.
//
// A game gives:
//   SendJoinRequest()     posts its join request; the join calls it at once and again every three seconds.
// A game calls, in this order:
//   RequestJoinGame()     when the window shows or starts, on "game_connect_success" and on a return from
//                         the background (its mediator listens for those);
//   JoinAnswered()        from the handler of the join reply: the retries end;
//   JoinRefused(code)     from the handler of a refused join: told once for the request that it answers,
//                         while the retries go on;
//   StopJoining()         when it leaves, or goes to the background.
// A game may bind `settingRedPoint` in its template: `setTaskPoint` shows it while the lobby has something
// new for the player (call it when the window shows and on "taskStateChange").
#pragma once

#include <string>
#include <string_view>

#include "games/common/table_join.h"
#include "ui/windows/base_window.h"

namespace hall {

class GameTable : public BaseWindow {
 public:
  static constexpr float kJoinRetrySeconds = TableJoin::kRetrySeconds;

  Ref<Object> settingRedPoint;

  GameTable();

  // Sends the join request, and again every three seconds until `JoinAnswered`.
  void RequestJoinGame();
  void checkEnterGame();
  void setTaskPoint();
  bool enterGameRes() const { return join_.answered(); }

  // The bundle of the room that the player entered, from the rooms' table; empty for an unknown room.
  static std::string RoomBundle();

  static void Describe(Type<GameTable>& type);

 protected:
  virtual void SendJoinRequest() = 0;
  void JoinAnswered() { join_.Answered(); }
  // Whether the refusal answered a join that waited; it is told then, and only logged otherwise.
  bool JoinRefused(int code, std::string_view what);
  void StopJoining() { join_.Stop(); }

 private:
  TableJoin join_;
};

}  // namespace hall
