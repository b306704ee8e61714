// A wheel game's stand-in for its server, on an object of the game's scene. While the game's offline switch
// is on, the proxy hands it the join, own-bet, auto-bet and exit requests, and it answers by calling the
// proxy's handlers at once; a timed loop pushes the room data, the opening of betting, the draw and its
// result. It invents no other players and draws nothing at random: every value is a constant or a setting.
//
// A game gives `setup`, `times`, `RoomData` and `GameStart`; it may override `NextSpecial` (the draw's flag),
// `PastDraws` (the room's history, into `vs` when the object is made), `Result` (else `resultList` with no
// win) and `AllBetListsEveryArea`. The loop: the room data once, then a wait, the start of betting, the draw,
// its result, a rest, and again; a join request starts it over.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "games/wheels/common/wheel_setup.h"
#include "games/wheels/common/wheel_types.h"

namespace hall {

class WheelProxy;

struct SimulatorTimes {
  float waitTime;  // before betting opens
  float betTime;
  float waitResultTime;  // from the start of the draw to its result
  float nextGameTime;    // after the result, before the loop starts again
};

class WheelSimulator : public Component {
 public:
  // The game's simulator whose object was made last, or null.
  static WheelSimulator* Of(std::string_view game);

  // Stops the running loop, forgets the period's bets and starts the loop again.
  void AgainNewGame();
  void OwnBetS2C(const AreaAmounts& bets);
  void AutoBet(int autoCount, const AreaAmounts& bets);
  void ExitRoom();
  // The same for one bet, as a script places it.
  void OwnBetOn(int area, int64_t amount);

  // The steps of the loop, each handed to the proxy.
  void SendRoomDataS2C();
  void GameStartS2C();
  void IsTheLotteryS2C();
  void LotteryResultS2C();

  // What every draw gives: the areas, or (Wxhh) the card.
  std::vector<int> resultList;
  int result = 1;
  // The past draws that the room data carries, the oldest first; record k is period k. Filled when the
  // object is made.
  std::vector<std::vector<int>> vs;

  static void Describe(Type<WheelSimulator>& type);

 protected:
  virtual const WheelSetup& setup() const = 0;
  virtual SimulatorTimes times() const = 0;
  virtual WheelRoomData RoomData() const = 0;
  virtual WheelGameStart GameStart() const = 0;
  virtual bool NextSpecial() { return false; }
  virtual std::vector<std::vector<int>> PastDraws() const { return {}; }
  History PastHistory() const;
  virtual WheelResult Result() const;
  // Wxhh lists every area bet in the period; the others only the areas of this bet.
  virtual bool AllBetListsEveryArea() const { return false; }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  Routine ProcessCtrl();
  WheelProxy* proxy() const;

  bool isFirst_ = true;
  RoutineHandle perGame_;
  std::map<int, int64_t> curMyBetTotal_;
  std::vector<int> betOrder_;  // areas in the order first bet in the period
};

// The room data that the fifteen-area wheels simulate: limits and multiples ten times the area, chips 1 to 4.
WheelRoomData SimulatedAreaRoom(int areaCount, const History& history, float waitTime);
// Their start of betting, with the same multiples.
WheelGameStart SimulatedAreaStart(int areaCount, float betTime);
// Their past draws: each row, each column with a special, all three specials, and two singles.
std::vector<std::vector<int>> SimulatedAreaDraws();

}  // namespace hall
