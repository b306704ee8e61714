// The table of a wheel game. The window routes the phases of a round to the parts that draw them: the areas
// (`WheelAreas`), the bet controls (`WheelBetControls`), the result screen (`WheelResultScreen`), the chip
// flights (`ChipFlights`), the player's plate (`WheelPlayerPlate`) and the players without a seat
// (`StandingList`); it keeps the phase panels and the side buttons. The table template binds each part's
// widgets under its name (`areas.myBetTxtArr[]`, `controls.doubleBtn`, `result.winAnim`,
// `flights.chipPrefabs[]`, `player.myChipTxt`, and the standing list's own component), and its taps call the
// names below, which hand them on to the parts.
//
// A game gives: its `WheelSetup` (to the constructor), `AddProxy` (registers its `WheelProxyOf<Wire>`) and
// `ShowResultPanel` (its history board, from the proxy's history; `ShowBoard` draws the usual two rows).
// It may override: `OnRoundStart` and `OnBetTapped` (what it adds when betting opens and when a tap is about
// to be sent), `StartBetCountdown`, `ClearRoom`, and, for a table whose phases look otherwise, any of the
// mediator's calls, reaching the parts through `areas()`, `controls()`, `result()` and `standing()`.
//
// The order of the calls: `Show` registers the proxy and the mediator; the parts open in `OnCreate`; the
// first frame asks to join (`RequestEnterRoom`). Then for each round: `SetRoomCurrentData` (after a join:
// betting open, through `GameStartHandler` with no automatic bets, or the waiting panel), `GameStartHandler`,
// `OwnBetHandler` and `AllBetHandler` while betting is open, `IsTheLotteryHandler` when the draw starts,
// `LotteryResultHandler` when the result comes (through `ResultTold`) (the show stops on it and then posts
// the result-show notification), `ResultPanelOnShow`. `Hide` and disabling the window remove the proxy and
// the mediator.
//
// A join is answered by the room's data that follows it, not by its own reply: until that data is taken the
// join goes out again every three seconds (`JoinTheRoom`), and betting shows closed. Each betting that opens
// is watched: a second after its time is up with no draw told, the proxy asks the room where the round stands
// (`WheelProxy::DrawOverdue`), and again every three seconds while it has not come.
//
// The phases of a round, with the bets and chips they show, are in wheel_phases.cpp; the window's making,
// entering and leaving, the player's figure and the side buttons in wheel_window.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/common/table_join.h"
#include "games/wheels/common/wheel_areas.h"
#include "games/wheels/common/wheel_bet_controls.h"
#include "games/wheels/common/wheel_board.h"
#include "games/wheels/common/wheel_chip_flights.h"
#include "games/wheels/common/wheel_player_plate.h"
#include "games/wheels/common/wheel_proxy.h"
#include "games/wheels/common/wheel_result_screen.h"
#include "games/wheels/common/wheel_setup.h"
#include "games/wheels/common/wheel_show.h"
#include "games/wheels/common/wheel_wait_next.h"
#include "ui/labels/number_change.h"
#include "ui/table/standing_list.h"
#include "ui/table/ticks.h"
#include "ui/windows/base_window.h"

namespace hall {

namespace pb {
class CGameShortDataRes;
}

class WheelWindow : public BaseWindow {
 public:
  explicit WheelWindow(const WheelSetup& setup);

  void Show(const std::string& key, const Value& openParam, const Action& callBack) override;
  void Hide(bool isDestroy, const Action& callBack) override;
  void Dispose() override;

  // What the mediator hands on
  virtual void RequestEnterRoom();
  // The room's data as the server tells it: the join is answered, the game's `SetRoomCurrentData` lays the
  // table, and a betting that it names open is watched.
  void RoomDataTaken(const WheelRoomData& data);
  virtual void SetRoomCurrentData(const WheelRoomData& data);
  virtual void GameStartHandler(const WheelGameStart& start, bool iSendAuto);
  virtual void OwnBetHandler(const WheelOwnBetReply& reply);
  virtual void AllBetHandler(const AreaAmounts& totals);
  virtual void IsTheLotteryHandler(bool iSpecial);
  virtual void LotteryResultHandler();
  // A result as the server tells it: the game's `LotteryResultHandler`, and, where the table came back during
  // the draw and shows none, the round's settlement all the same (the player's figure and the history).
  void ResultTold();
  virtual void ResultPanelOnShow();
  // A round's start as the server tells it: what is still to come of the round before (its result's show)
  // stops, and the game's `GameStartHandler` opens the betting.
  void RoundStarts(const WheelGameStart& start);
  // The show's end: the game's `ResultPanelOnShow`, unless the next round's betting opened meanwhile.
  void ResultShowEnded();
  virtual void UpdateAutoBetShow(const WheelAutoReply& reply);
  virtual void CreateRotateIcon() {}
  void ClearBetHandler();
  void UpdateUserData(const pb::CGameShortDataRes* res);
  void ExitRoomEvent();
  void ServerTickPlayer();
  void GetNoSitPlayer(const std::vector<StandingRow>& rows);
  // Rewrites the words that code put together, in the language just chosen.
  virtual void RefreshLanguage();
  // What a game's mediator hears beyond the family's names.
  virtual void AddInterests(WheelMediator& mediator) {}

  // The bet controls
  void BetAreaOnClick(int area) { controls_.Bet(area); }
  void ChangeSingleBetOnClick() { controls_.ChangeChip(); }
  void DoubleOnClick() { controls_.Double(); }
  void RepealBtnOnClick() { controls_.Undo(); }
  void ResetBtnOnClick() { controls_.Clear(); }
  void SureBtnOnClick() { controls_.Confirm(); }
  void LastBetBtnOnClick() { controls_.Repeat(); }
  void AutoBtnOnClick() { controls_.SwitchAuto(); }
  void AutoBetChoiceBtnOnClick(int count) { controls_.ChooseAuto(count); }
  void ChoiceAutoOnClick() { controls_.ToggleAutoChoices(); }

  // The side buttons
  void ExitRoomBtnOnClick();
  void settingHandle();
  void HelpBtnOnClick();
  void HelpCloseBtnOnClick();
  void chatHandler();
  void reqUnsit();
  void CloseUnSit();
  void GotoShop();

  // Chips fly from around `startPos` into `endPos`; the last of one's own chips rings.
  void CreateChips(Object& endPos, Object& startPos, bool isMy);
  // The same from the label of the area.
  void LotteryChipFly(Object& endPos, int lottery, bool isFly);

  // Own chips shown, in thousandths.
  void UpdateMyTotalChipsShow(int64_t total);
  int64_t myCurChip = 0;

  static void Describe(Type<WheelWindow>& type);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDisable() override;

  // The game's proxy, newly registered.
  virtual WheelProxy& AddProxy() = 0;
  // The history board, from the proxy's history.
  virtual void ShowResultPanel() = 0;
  // Starts the betting countdown, which shows the top panel.
  virtual void StartBetCountdown(int seconds);
  // Clears the table between rounds.
  virtual void ClearRoom();
  // Sends the join now and again every three seconds until the room's data is taken; betting shows closed
  // meanwhile.
  void JoinTheRoom();
  // What a game adds when betting opens, and when a tap on an area is about to be sent.
  virtual void OnRoundStart() {}
  virtual void OnBetTapped(int area) {}
  // A game's own refusal of a tap that passed the family's checks: the toast's text, or 0 to bet.
  virtual int RefusesBet(int area) const { return 0; }

  WheelProxy* proxy() const { return proxy_.get(); }
  const WheelSetup& setup() const { return setup_; }
  int areaCount() const { return setup_.areaCount; }
  static int64_t LobbyChips();

  WheelAreas& areas() { return areas_; }
  WheelBetControls& controls() { return controls_; }
  WheelResultScreen& result() { return result_; }
  WheelPlayerPlate& player() { return player_; }
  StandingList* standing() const { return standing_.get(); }
  WheelShow* show() const { return lotteryingPanel_.get(); }
  void ShowWaiting(bool shown);
  // After a return past betting: the stake that the server holds for the draw under way, which is the seat's
  // stake in the round, and what the result that settles it drew and paid.
  virtual void ShowStakeUnderWay();
  virtual void ShowStakeResult();
  // The stake under way, and what it won where its result came before the table left.
  void ShowStakeBack();
  void WaitFor(int seconds);
  void ShowBottom(bool shown);

  void Play(const char* sound) const;
  void PlayAlone(const char* sound) const;
  // The own bets that the server accepted, and their sum.
  void ShowOwnBets();
  // Every player's bets of the round, by area.
  void ShowTotals(const AreaAmounts& totals);
  // Calls once after the seconds, on the tween clock, so that killing every tween drops it.
  void delayDo(float seconds, Action action);
  // The two rows of the usual history board, from the proxy's history.
  void ShowBoard(const std::vector<Ref<Sprite>>& up, const std::vector<Ref<Sprite>>& down,
                 const BoardPictures& names);

 private:
  void Leave(bool announce);
  Routine PlayResult();
  // Waits out a betting of `seconds`, then asks the room while no draw has been told.
  Routine WatchTheDraw(int seconds);
  static constexpr char kDrawWatch[] = "WatchTheDraw";

  // The parts
  WheelAreas areas_;
  WheelBetControls controls_;
  WheelResultScreen result_;
  ChipFlights flights_;
  WheelPlayerPlate player_;
  Ref<StandingList> standing_;
  // The phases
  Ref<WheelShow> lotteryingPanel_;
  Ref<WheelWaitNextPanel> waitNextPanel_;
  Ref<Object> topPanel_, bottomPanel_, helpPanel_, chatBtn_;
  Ref<TextureTick> topBetTick_;

  const WheelSetup& setup_;
  Ref<WheelProxy> proxy_;
  bool entered_ = false;
  TableJoin join_;
};

// The described parts of the wheel tables, for a game's `Register`; its `scene` shows whole chips, as the
// player's plate and the areas do, in the list of the players without a seat too.
void AddWheelTableParts(Types& types, std::string_view scene);

}  // namespace hall
