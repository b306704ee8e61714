// The window of a hundred-player banker table, on which each game's window is a thin layer: the player's
// bets on the areas and their checks, the chips on the table and their flights, the snapshot of a room, a
// round's start and its timed settlement, and leaving. The game's window turns its messages into the
// family's form (banker_types.h) and hands them to the On… members, and sends what the Send… members ask.
// Every timed step of a round is one of `steps_`, which a new round, a snapshot or leaving cancels whole.
#pragma once

#include <array>
#include <list>
#include <optional>
#include <vector>

#include "games/cards/common/banker/banker_desk.h"
#include "games/cards/common/banker/banker_setup.h"
#include "games/cards/common/banker/chip_maps.h"
#include "games/cards/common/card_table.h"
#include "games/cards/common/round_steps.h"

namespace hall {

class FlyChips;
class Label;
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
  Ref<Object> chipAgain, btnBack, btnSetting, flychip_parent, dealer, standing;
  Ref<NiuniuTick> tick_State;
  // The hands, the banker's first, with their badges.
  std::array<std::array<Ref<Niu_Poker>, kCards>, kHands> hands;
  std::array<Ref<Sprite>, kHands> badgeLeft, badgeRight, badgeCenter;
  Ref<Object> balance;
  Ref<Label> balanceTotal;

  explicit BankerTable(const BankerSetup& setup, const CardTableSetup& card);

  // What the server said, in the family's form.
  void OnRoom(const banker::RoomData& room);
  void OnStart(int seconds);
  void OnBetReply(const banker::BetReply& reply);
  void OnResult(const banker::RoundResult& result);
  // The server refused the join, whose text its proxy showed.
  void OnJoinRefused();
  void OnLeft(int player);

  void Repeat();
  void Leave();

  const banker::BankerDesk& desk() const { return desk_; }
  static void Describe(Type<BankerTable>& type);

 protected:
  virtual void SendBets(const std::vector<banker::Bet>& bets, bool repeat) = 0;
  virtual void SendExit() = 0;

  void OnCreate() override;
  void OnStart() override;
  void Hide(bool isDestroy, const Action& callBack) override;
  void ShowUserData(const pb::CGameShortDataRes& data) override;
  void QuitRoomReq() override { StopJoining(); }

  const BankerSetup& banker() const { return setup_; }

 private:
  using Chips = ChipMaps<TableChip>;

  void PlaceBet(int area);
  void PickChip(int index);
  void ResetDesk();
  void ShowFigures();
  void ShowMine(int64_t chips);
  void Tell(const std::string& text);
  void FlyOut(const banker::Bet& bet, float delay, bool needConfirm);
  void FlyHome(int player);
  void SettleChips(const banker::RoundResult& result);
  void ShowHand(int hand, const banker::Hand& cards, bool turned);
  void ShowBadge(int hand, int type);
  void ShowBalance(const banker::RoundResult& result);
  Vec3 AreaPoint(int area) const;
  Vec3 PickerPoint(int64_t price) const;
  void Free(TableChip& chip);

  const BankerSetup& setup_;
  banker::BankerDesk desk_;
  RoundSteps steps_{*this, "bankerStep"};
  std::vector<int> roomChips_;
  std::list<TableChip> chipSlots_;  // the chips that the maps name, each until it goes back to the pool
  Chips chips_;
  int64_t areaLimit_ = 0;
  int multiple_ = 0;
  int picked_ = 0;
  int seed_ = 0;
  bool betting_ = false;
  bool serverFigure_ = false;  // the server's own figure has come since the last result
  const Object* flyPrototype_ = nullptr;
};

}  // namespace hall
