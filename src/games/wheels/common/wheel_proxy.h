// A wheel game's link to its server, and the round state that its window and its show read. The base holds
// the state and the handlers on the family's common form; `WheelProxyOf` registers the game's own messages
// and sends its requests. While the game's offline switch is on, the requests go to its simulator instead.
// The window registers the proxy when it shows and removes it when it hides.
//
// A reply answers one request, once: an own-bet, auto-bet or clear-bet reply is taken only while a request of
// its kind waits for it, so a repeat, a late answer or one that a faulty server pushes changes nothing. The
// room's data is the server's word on all that was asked before it; a game start ends the bets of the round
// before.
//
// What the server tells once of a round (its start, the start of its draw, its result) changes nothing when
// it is told again: a start while betting is still open, a second draw or a second result of the round is
// left alone. A start during the draw asks the room where its round stands, for the round's result may have
// been lost: a room past its betting leaves the round under way alone, one whose betting is open shows. A
// message that names what cannot be (an area that the table does not hold, a card outside the deck) is
// refused whole, with a log line, before it counts as told, so that the server's real one is taken.
//
// The room is known once its data is taken after a join: until then a start opens no betting, and the window
// joins again until the data comes (wheel_window.h). Room data that names what cannot be (no chip, a chip of
// no worth, a stake, a total or a limit below nothing) is refused whole, and the join goes on. A betting
// whose time is up with no draw told (`DrawOverdue`) asks the room where its round stands, and the room's
// word settles it: past betting the stake under way waits for its result, and the next betting opens with the
// next start; a room whose betting is open still goes on with it.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/value.h"
#include "games/wheels/common/wheel_rules.h"
#include "games/wheels/common/wheel_setup.h"
#include "games/wheels/common/wheel_types.h"
#include "net/awaited.h"
#include "net/net_proxy.h"

namespace hall {

class WheelSimulator;

// A notification's body in the common form.
template <class T>
Value Boxed(T content) {
  return Value::OfBox(std::make_shared<T>(std::move(content)), typeid(T));
}

class WheelProxy : public NetProxy {
 public:
  explicit WheelProxy(const WheelSetup& setup);

  // The game's registered proxy, or null.
  static WheelProxy* Of(const WheelSetup& setup);
  const WheelSetup& setup() const { return setup_; }

  // Requests
  void EnterGameModeReq();
  void GetRoomDataReq();
  // False when an amount does not fit the message.
  bool SendOwnBetReq(const AreaAmounts& bets, std::optional<bool> iContinue = std::nullopt);
  bool SendAutoBetReq(int autoCount, const AreaAmounts& bets);
  void SendExitRoomReq();
  void SendClearBetReq();
  void GetNoSitPlayer();
  // Where betting is over by the clock and no draw or result has been told since it opened, the room is
  // asked where its round stands (true); its word settles the round.
  bool DrawOverdue();
  // Whether room data has been taken since the last join.
  bool roomKnown() const { return !joining_; }

  // Replies and pushes, in the common form. The wire and the simulator call these.
  void EnterGameModeRes(int result);
  void GetRoomDataHandler(WheelRoomData data);
  void GameStartHandler(WheelGameStart start);
  void OwnBetHandler(WheelOwnBetReply reply);
  void AllBetHandler(AreaAmounts totals);
  void IsTheLotteryHandler(bool special);
  // None for a message that could not be read: the stored result is dropped.
  void LotteryResultHandler(std::optional<WheelResult> result);
  void AutoBetResultHandler(WheelAutoReply reply);
  void ExitRoomHandler(int result);
  void ClearBetHandler(int ret);
  void NoSitPlayerRes(std::vector<StandingRow> rows);

  // Round state
  bool iCanbet = false;    // the player has followed this round since betting opened
  bool iBetStage = false;  // betting is open now
  int curSingleBetNum;     // whole chips
  std::vector<int> allowBetType;
  AreaAmounts areaMultiple;
  wheel::Bets areaLimit;  // whole chips
  std::vector<PlayerBetStep> playerBetSteps;
  wheel::Bets playerLastRoundBetDic, playerCurRoundBetDic;
  std::optional<WheelResult> result;
  History historyResultList;
  int autoBetResidueCount = 0;  // 0 off, -1 switched on here, else the server's count
  int goldSharkMultiple = -1;   // the last round's shark multiple (0 silver), -1 when it drew none
  bool isOwnQuit = false;
  // Back past betting after the round's result was told: the stake that the room names is the one that it
  // settled, and `result` says what it drew and paid.
  bool stakeSettled = false;

 protected:
  virtual void SendJoin() = 0;
  virtual void SendRoomData() = 0;
  virtual bool SendOwnBet(const AreaAmounts& bets, std::optional<bool> iContinue) = 0;
  virtual bool SendAutoBet(int autoCount, const AreaAmounts& bets) = 0;
  virtual void SendExit() = 0;
  virtual void SendClear() = 0;
  virtual void SendNoSit() = 0;

 private:
  // The game's simulator when its switch is on, else null.
  WheelSimulator* Offline() const;
  // Drops, with a log line, the entries that name no area of the game.
  AreaAmounts Checked(AreaAmounts amounts, std::string_view what) const;
  std::vector<int> CheckedResults(const std::vector<int>& results) const;
  // False, with a log line, when an entry names no area of the game.
  bool AllAreas(const AreaAmounts& amounts, std::string_view what) const;
  // False, with a log line, when a value names nothing that the game draws.
  bool AllDrawable(const std::vector<int>& results) const;
  // False, with a log line, for room data that names what cannot be.
  bool Possible(const WheelRoomData& data) const;
  bool Drawable(int value) const;
  void Post(const char* name, Value body = {}) const;
  // True when a request of `waiting` waits for the reply `what`, which then answers it.
  bool Answers(Awaited<>& waiting, std::string_view what) const;

  const WheelSetup& setup_;
  Awaited<> ownBets_, autoBets_, clears_;
  // The room's data asked because a start came during the draw.
  Awaited<> roundChecks_;
  // The room's data asked because betting was over by the clock with no draw told.
  Awaited<> drawChecks_;
  // The latest that the server has told of the round under way, in the order a round tells it.
  enum class Told { Nothing, Start, Draw, Result };
  Told told_ = Told::Nothing;
  bool joining_ = false;  // a join went out, and no room data has been taken since
};

// Hands the proxy's notifications to the window.
class WheelWindow;
class WheelMediator : public Mediator {
 public:
  WheelMediator(const WheelSetup& setup, WheelWindow& window);
};

}  // namespace hall
