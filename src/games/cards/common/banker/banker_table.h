// The window of a hundred-player banker table, on which each game's window is a thin layer.
//
// What a game gives: a `BankerSetup` (its layout, texts, times, sounds and badges), the parts below bound
// from its template, its messages turned into the family's form (banker_types.h) and handed to the On…
// members, and the four Send… members, which put the table's requests on its wire.
//
// What it may override: the hooks under "protected", each with its default: the banker's seat changing hands,
// the queue asked for, a round started, a result come; the hands (`ClearHands`, `ShowHands`, `OpenHands`,
// `ShowBadge`) where the rows of `hands` do not fit; the round's end as the player sees it (`ShowRoundEnd`,
// the balance popup by default); where the bets of a player without a seat start; and another player's
// repeat.
//
// The order of the calls:
// - `OnCreate` binds the taps and clears the table; `OnStart` asks to join.
// - `OnRoom` (the snapshot) cancels whatever was timed, clears the desk, seats the banker then the players,
//   and shows either the round's hands (`ShowHands`) or the chips on the areas, as betting stands.
// - `OnStart(seconds)` is `BeginRound` (a result not yet balanced is settled, `ClearHands`, then
//   `OnRoundStarted`) and `OpenBetting`; a table that times its own opening calls the two itself.
// - The player's taps send `SendBets` and fly the chips at once; `OnBetReply` confirms or takes them back.
// - `OnResult` is `CloseBetting`, `OpenHands`, then `OnRoundResult`; at `times.collect` the chips settle
//   (`SettleChips`) and at `times.balance` the player's figure settles and `ShowRoundEnd` shows it.
// - `Leave` refuses while the player has a bet down, else `SendExit` and, `times.leave` later, the lobby.
// Every timed step of a round is one of `steps()`, which a new round, a snapshot or leaving cancels whole.
//
// Its parts have a file each: the player's bets on the areas and their checks (banker_bets.cpp); the chips on
// the table and their flights (banker_chips.cpp); a room's snapshot and its seats (banker_room.cpp); a
// round's start and its timed settlement (banker_round.cpp), with its hands (banker_hands.cpp); the balance
// popup (banker_balance.cpp); leaving (banker_leaving.cpp); and the table's making (banker_table.cpp).
#pragma once

#include <array>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/cards/common/banker/banker_desk.h"
#include "games/cards/common/banker/banker_setup.h"
#include "games/cards/common/banker/chip_maps.h"
#include "games/cards/common/card_table.h"
#include "games/cards/common/round_news.h"
#include "games/cards/common/round_steps.h"
#include "net/awaited.h"

namespace hall {

struct getChips;

class BaccaretChatItem;
class FlyChips;
class Label;
class StandingList;
class TableSeat;
class NiuniuTick;
class Niu_Poker;
class Sprite;

// A chip of the table as the chip maps see it.
struct TableChip {
  FlyChips* chip = nullptr;
  int64_t Price() const;
  int Area() const;
  int Owner() const;
  bool Returning() const;
};

class BankerTable : public CardTable {
 public:
  static constexpr int kHands = 5, kCards = 5;

  // The areas, their totals and the player's own bet on each, in the areas' order.
  std::vector<Ref<Object>> xiazhuBtnList;
  std::vector<Ref<Label>> txt_xiazhuList, txt_myBettingList, txt_chipStateList;
  Ref<Label> txt_myChip, limitNumShow, tip;
  // The chip picker's buttons, in the room's order of chips, and the glow on the one picked.
  std::vector<Ref<Object>> fixChips;
  Ref<Object> chipGlow;
  // The dealer figure, who speaks at the start and close of betting and to whom the losing chips go; the
  // banners that flash as betting starts, stops, and while a snapshot finds the round settling.
  Ref<Object> chipAgain, btnBack, btnSetting, flychip_parent, dealer;
  Ref<Object> tip_Start, tip_Stop, tip_overing;
  // What a round's start and a big win show for a while, where the table has them: a return, which cancels
  // what a round timed, puts them away.
  Ref<Object> startRoundFx, bigwinFX;
  // Share the screen; the safe box (kept hidden where the table offers none).
  Ref<Object> ShareBtn, btnShop;
  // The seats from the first seat on, the banker's seat when the table has one, the players without a seat,
  // and the table's own bubble for what they say.
  std::vector<Ref<TableSeat>> players;
  Ref<TableSeat> zhuangplayer;
  Ref<StandingList> standing;
  Ref<BaccaretChatItem> chatItem;
  // The glow on each area that won.
  std::vector<Ref<Object>> areaWins;
  Ref<NiuniuTick> tick_State;
  // The hands, the banker's first, with their badges.
  std::array<std::array<Ref<Niu_Poker>, kCards>, kHands> hands;
  std::array<Ref<Sprite>, kHands> badgeLeft, badgeRight, badgeCenter;
  // The balance of a round: the banker's line, a row for each area with a stake, and the total.
  Ref<Object> OverBg, BalanceWinFxObj, BalanceLossFxObj, btn_CloseBalanceUI;
  Ref<Sprite> overBgImage;
  Ref<TableSeat> zhuangOverItem;
  std::vector<Ref<Sprite>> titleImg;
  std::vector<Ref<Label>> txt_myBalance, txt_BalanceChip, txt_multi;
  Ref<Label> txt_allOver;

  explicit BankerTable(const BankerSetup& setup, const CardTableSetup& card);

  // What the server said, in the family's form. A snapshot that names what cannot be is refused, and the
  // join asks again: whether it was taken.
  bool OnRoom(const banker::RoomData& room);
  // A round's start or its result told again, before the round has moved on, changes nothing: these return
  // whether they took it.
  bool OnStart(int seconds);
  void OnBetReply(const banker::BetReply& reply);
  // The chips of another player's bets, each on its own flight from the player onto its area; a repeat flies
  // as the chips it breaks into. What they add to the areas counts apart, as the bets are taken.
  void FlyOthers(const banker::BetReply& reply);
  bool OnResult(const banker::RoundResult& result);
  // Whether this round's start, or its result, was told already, so that one told again is a copy.
  bool StartTold() const { return told_.Told(kStartTold) && !told_.Told(kResultTold); }
  bool ResultTold() const { return told_.Told(kResultTold); }
  // The server refused the join, whose text its proxy showed.
  void OnJoinRefused();
  void OnLeft(int player);
  // A seat record: a player sat down or joined, or (seat 0) the banker's seat has news.
  void OnSeat(const banker::SeatRecord& record);
  // A seat was vacated; seat 0 is the banker's, with the server's code.
  void OnStandUp(int seat, int code);
  void OnStanding(const std::vector<banker::SeatRecord>& players);
  void OnChat(int player, const std::string& text);

  void Repeat();
  void Leave();
  void reqUnsit() { SendStandingList(); }
  void CloseUnSit();
  void chatHandler();
  void shareHandler();
  void moneyHandler();
  void closeBalanceHandler();

  // The seat of that player, the banker's first; none for nobody.
  TableSeat* GetPlayerInfo(int player) const;
  // Where that player's chips start and land: his seat's point, else the standing players'.
  Vec3 GetSeatPosByID(int player) const;
  bool IsBanker(int player) const;

  const banker::BankerDesk& desk() const { return desk_; }
  static void Describe(Type<BankerTable>& type);

 protected:
  virtual void SendBets(const std::vector<banker::Bet>& bets, bool repeat) = 0;
  virtual void SendExit() = 0;
  virtual void SendSit(int seat) = 0;
  virtual void SendStandingList() = 0;
  // The banker's seat changed hands, to a player or back to the table's banker; and the queue is asked for.
  virtual void OnBankerChanged() {}
  virtual void AskQueue() {}
  virtual void OnRoundStarted() {}
  // The result came; its steps are under way.
  virtual void OnRoundResult() {}
  // The hands: none between rounds, as a snapshot after betting shows them, and dealt and turned by a result
  // (on `steps()`, from `times.firstTurn`). By default row n of `hands` shows entry n with its badge.
  virtual void ClearHands();
  virtual void ShowHands(const std::vector<banker::Hand>& entries);
  virtual void OpenHands(const std::vector<banker::Hand>& entries);
  virtual void ShowBadge(int hand, int type);
  // The round's end as the player sees it, once his figures are settled: by default the balance popup.
  // `staked` and `net` are his own (the banker's: 0 and the banker's net).
  virtual void ShowRoundEnd(const banker::RoundResult& result, int64_t staked, int64_t net);
  // Where the bets of a player without a seat start.
  virtual Vec3 StandingPoint() const { return Vec3(setup_.layout.standing, 0); }
  // The chips, with their start delays, that another player's repeat lays for its breakdown on one area.
  virtual std::vector<std::pair<banker::Bet, float>> RepeatFlights(const std::vector<banker::Bet>& breakdown);

  // The steps of a round, for tables that time them their own way: a new round's table, betting opened
  // for so many seconds, and betting closed by the result. `OnStart` and `OnResult` run them at once.
  void BeginRound();
  void OpenBetting(float seconds);
  void CloseBetting();
  // The seats' chips move, and the chips fly: the losers' to the dealer, his payout, the winners' home.
  void SettleChips(const banker::RoundResult& result);
  // The player's own figure after the round: the server's, where it came while the result played out, else
  // the table's sum.
  void SettleMine(int64_t staked, int64_t net);
  bool betting() const { return betting_; }
  // A hand's row: laid face up or down at once, dealt face down from the dealer, turned to its cards.
  void ShowHand(int hand, const banker::Hand& cards, bool turned);
  void DealHand(int hand);
  void OpenHand(int hand, const banker::Hand& cards);
  // Where an object of the window lies among the chips, whatever its parents and anchors.
  Vec3 TablePoint(const Object& object) const;

  void OnCreate() override;
  void OnStart() override;
  void Hide(bool isDestroy, const Action& callBack) override;
  void ShowUserData(const pb::CGameShortDataRes& data) override;
  void QuitRoomReq() override { StopJoining(); }

  const BankerSetup& banker() const { return setup_; }
  RoundSteps& steps() { return steps_; }
  // The server's limits of the areas it names; the others keep the room's.
  void SetAreaLimits(const std::map<int, int64_t>& limits) { areaLimits_ = limits; }
  int64_t AreaLimit(int area) const;
  // The entry of an area in a room's or a result's list, or none.
  static const banker::Hand* EntryOf(const std::vector<banker::Hand>& entries, int area);
  // Chips the server gave besides the round (a pool win): shown until the server's own figure comes.
  void AddPoolWin(int64_t chips);
  // A message that names what cannot be (`impossible`, from rules/possible.h) is logged and refused whole:
  // whether it was.
  static bool Refused(std::string_view message, const std::string& impossible);
  // The amount won rises in the gain window; a snapshot puts away the one that the round before it opened.
  void ShowGain(const getChips& gain);

 private:
  using Chips = ChipMaps<TableChip>;

  // The table's making (banker_table.cpp).
  // The dealer says the text, or the tip line shows it at a table without a dealer figure.
  void Tell(int textId);
  // Back at the table, its line says what is true of the moment (banker_round.cpp).
  void TellReturn();
  // A banner fades in and out once, in kFlashSeconds.
  static constexpr float kFlashSeconds = 1.2f;
  void Flash(Object* banner);

  // The player's bets and their checks (banker_bets.cpp).
  void SetUpPicker(int room);
  void PickChip(int index);
  void PlaceBet(int area);
  void EnableRepeat(bool enabled);
  void ShowFigures();
  void ShowMine(int64_t chips);
  void ShowSeatChips(int player);
  bool TakeAwaited(const banker::BetReply& reply);

  // The chips on the table and their flights (banker_chips.cpp).
  void FlyOut(const banker::Bet& bet, float delay, bool needConfirm);
  void FlyHome(int player);
  void FlyAway(TableChip* chip, int area, Vec3 to, float delay, bool sound);
  void Free(TableChip& chip);
  const Object* AreaObject(int area) const;
  Vec3 AreaPoint(int area) const;
  std::optional<Vec2> AreaBed(int area) const;
  // Where the picker's button of that value lies, if it has one.
  std::optional<Vec3> PickerPoint(int64_t price) const;
  Vec3 DealerPoint() const;

  // The room's seats (banker_room.cpp).
  void SitDownHandler(TableSeat& seat);
  void ClearSeats();
  void SeatBanker(const banker::SeatRecord& record);
  void ShowSettling(const banker::RoomData& room);
  void UnseatBanker();
  void Seat(TableSeat& seat, banker::SeatRecord record);

  // A round and its settlement (banker_round.cpp).
  void ResetDesk();
  // The last result's figures, when a new round comes before its balance showed them.
  void FinishRound();
  // From shortly before betting closes until the balance, the server's figure for the player waits; it is
  // taken at the balance (true if one waited).
  void ExpectResultAt(float seconds);
  bool HoldsFigureFor(int player) const;
  bool TakeHeldFigure();
  void SettleSeats(const banker::RoundResult& result);
  void ReturnStakes(int area);
  void PayAreas(const banker::RoundResult& result, const std::vector<int>& won);
  void PayWinners(const banker::RoundResult& result, const std::vector<int>& won);
  // The player's stakes and net of a round; the banker's are 0 and the banker's net.
  std::pair<int64_t, int64_t> OwnOutcome(const banker::RoundResult& result) const;

  // The hands (banker_hands.cpp).
  Vec3 CardSlot(int hand, size_t card) const;

  // The balance popup (banker_balance.cpp).
  void ShowBalance(const banker::RoundResult& result);
  void ShowBankerLine(const banker::RoundResult& result);
  void ShowRows(const std::vector<std::array<int64_t, 3>>& rows, int64_t total);

  const BankerSetup& setup_;
  banker::BankerDesk desk_;
  RoundSteps steps_{*this, "bankerStep"};
  // The bets: the room's chips, the one picked, the limits and the multiple that bound them.
  std::vector<int> roomChips_;
  int picked_ = 0;
  int64_t areaLimit_ = 0;
  std::map<int, int64_t> areaLimits_;
  int multiple_ = 0;
  bool betting_ = false;
  // The own repeats and withdrawals sent and not yet answered; a single bet waits as its chip in flight.
  Awaited<> repeats_, withdrawals_;
  // The chips on the table.
  const Object* flyPrototype_ = nullptr;
  std::list<TableChip> chipSlots_;  // the chips that the maps name, each until it goes back to the pool
  Chips chips_;
  int seed_ = 0;
  // The room.
  std::map<int, banker::SeatRecord> roomPlayers_;  // every player the table was told of, by id
  int bankerRound_ = 1, bankerRoundsMost_ = 10;    // a player banker's round and his most
  bool leaveAsked_ = false;  // the player asked to leave: his leave record is no removal
  // The round.
  bool serverFigure_ = false;                     // the server's own figure has come since the last result
  std::optional<banker::RoundResult> unsettled_;  // the last result, until its balance settles the figures
  Ref<BaseWindow> gain_;                          // the gain window that the table opened
  bool resultDue_ = false;                        // betting is about to close, and the result may come
  std::optional<int64_t> heldFigure_;             // the server's figure for the player, held till the balance
  bool seatsSettled_ = false;
  // What of the round was told: its start, its result.
  enum Told { kStartTold, kResultTold };
  RoundNews told_;
  std::array<std::vector<Vec3>, kHands> cardSlots_;  // where each card of each hand lies when dealt
  float dealtBy_ = 0;  // seconds from now until the cards being dealt have all landed
};

}  // namespace hall
