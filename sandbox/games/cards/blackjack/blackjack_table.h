// One blackjack table of the sandbox: three seats, a banker who draws to 17, and rounds that run on a timer
// while anyone real sits there. Cards come from a shuffled shoe of six decks, or first from a stack that a
// journey lays on top of it.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "protocol/games/blackjack.pb.h"
#include "protocol/message.h"
#include "protocol/msg_id.h"
#include "sandbox/timers.h"

namespace hall::sandbox {

class Account;
class Server;
class Wallet;

struct BlackjackRules {
  int houseCount = 1;         // house players who sit down with the first real one
  std::vector<int> chipList;  // the chip values on offer, in thousandths
  int limit = 0;              // the most that one player may bet in a round
  int faceDown = 0;           // what the banker's hidden card is told as: 0, or any number below
};

class BlackjackTable {
 public:
  BlackjackTable(int roomId, const BlackjackRules& rules, Server& server, Wallet& wallet, Random& chance,
                 Timers& timers);
  ~BlackjackTable();

  int roomId() const { return roomId_; }
  int state() const { return state_; }
  // Real players at the table, connected or not.
  bool HasRealPlayers() const;

  // Seats the account, or finds its seat again; false when the table is full.
  bool Join(Account& account);
  void Leave(Account& account);
  void Bet(Account& account, const pb::Blackjack_BetReq& request);
  void BuyInsurance(Account& account);
  void Operate(Account& account, int operation);
  // Lays cards on top of the shoe, the first to be dealt first.
  void Stack(std::vector<int> cards);

 private:
  struct Hand {
    std::vector<int> cards;
    bool doubled = false;
  };
  struct Player {
    Account* account = nullptr;
    int seat = 0;
    std::vector<int> betChips;
    int64_t bet = 0;  // of one hand
    int64_t insurance = 0;
    std::vector<Hand> hands;
    bool blackjack = false;
    bool inRound = false;
    bool left = false;
  };

  Player* Find(const Account& account);
  Player* Find(int32_t id);
  pb::Black_PlayerData Record(const Player& player, bool withRound) const;
  void SendToAll(MsgID id, const pb::Message& message) const;
  void Refuse(Account& account, MsgID id, int code, int oper = 0) const;
  void After(double seconds, void (BlackjackTable::*step)());
  void StartTimer(int seconds);
  int SecondsLeft() const;
  int Draw();
  pb::BlackCardItem Card(int id, int32_t owner) const;

  void Ready();
  void OpenBets();
  void HouseBets();
  void Deal();
  void AfterDeal();
  void OfferInsurance();
  void SettleInsurance();
  void NextTurn();
  void OfferTurn();
  void HouseTurn();
  void TurnTimedOut();
  void EndHand();
  void BankerPlays();
  void Finish();

  bool CanDouble(const Player& player) const;
  bool CanSplit(const Player& player) const;
  bool BankerHasBlackjack() const;
  pb::Black_JoinRoomRes Snapshot() const;

  friend class BlackJack;

  const int roomId_;
  const BlackjackRules& rules_;
  Server& server_;
  Wallet& wallet_;
  Random& chance_;
  Timers& timers_;
  int state_ = pb::BLACKJACKREADY;
  bool running_ = false;
  std::vector<Player> players_;
  std::vector<int> banker_;
  std::deque<int> shoe_;
  std::deque<int> stacked_;
  TimerId timer_ = 0;
  double timerEnds_ = 0;
  int timerTotal_ = 0;
  // Whose turn it is: an index into players_ and a hand.
  size_t turn_ = 0;
  size_t hand_ = 0;
};

}  // namespace hall::sandbox
