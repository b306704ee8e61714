// One landlord table of the sandbox: three seats, filled with house players beside the real ones, and deals
// that run bid, double and play turns on a timer while anyone real sits there. A seat that runs out of time,
// or whose player is gone, bids nothing, does not double and passes, or leads its lowest card.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "protocol/games/landlord.pb.h"
#include "protocol/message.h"
#include "protocol/msg_id.h"
#include "sandbox/games/cards/landlord/landlord_plays.h"
#include "sandbox/timers.h"

namespace hall::sandbox {

class Account;
class Server;
class Wallet;

// A deal that a journey lays: the seats' hands by seat number and the bottom cards; missing cards come from
// the shuffled rest.
struct LandlordDeal {
  std::array<std::vector<int>, 3> hands;
  std::vector<int> bottom;
};

struct LandlordRules {
  int bidSeconds = 15, doubleSeconds = 10, playSeconds = 20, settleSeconds = 20;
  double houseThinks = 1.0;                        // how long a house player takes
  std::optional<int> firstBidder;                  // a seat; by default the deal's first card decides
  std::array<std::optional<int>, 3> houseBids;     // by seat; by default by the hand's strength
  std::array<std::optional<int>, 3> houseDoubles;  // by seat; 0 or 1
  std::deque<LandlordDeal> deals;
};

class LandlordTable {
 public:
  static constexpr int kSeats = 3;

  // `baseBet` in thousandths of a chip.
  LandlordTable(int64_t baseBet, LandlordRules& rules, Server& server, Wallet& wallet, Random& chance,
                Timers& timers);
  ~LandlordTable();

  // Seats the account, or finds its seat again; false when the table is full.
  bool Join(Account& account);
  void SendRoomData(Account& account) const;
  void Operate(Account& account, const pb::LandlordsPlayerOperateC2S& request);
  void Play(Account& account, std::vector<int> cards);
  void Exit(Account& account);
  void Continue(Account& account);
  void Dropped(Account& account);
  bool Holds(const Account& account) const { return Find(account) >= 0; }
  bool Empty() const;

  // Journeys: a house player leaves between deals and another takes the seat; a house player's connection.
  void HouseLeaves(int seat);
  void HouseStatus(int seat, int status);

 private:
  enum class Phase { Waiting, Bidding, Doubling, Playing, Settled };
  struct Seat {
    Account* account = nullptr;
    std::vector<int> hand;
    std::vector<int> lastPlay;
    bool passed = false;
    int bid = -1;      // -1 before bidding
    int doubled = -1;  // -1 before choosing
    bool offline = false;
    bool left = false;   // gone during a deal: freed once it ends
    bool ready = false;  // wants the next deal
    int plays = 0;
  };

  int Find(const Account& account) const;
  bool Real(int seat) const;
  // Played by the house: a house player's seat, and the seat of a player who left during the deal.
  bool Auto(int seat) const;
  pb::LandlordsPlayerData Record(int seat, int asker) const;
  void SendToAll(MsgID id, const pb::Message& message) const;
  void Arm(double seconds, void (LandlordTable::*step)());
  void FillWithHouse();
  void Free(int seat);
  void MaybeStart();
  void Deal();
  void BidTurn();
  void Bid(int seat, int value);
  void Decide(int seat);
  void Double(int seat, int choice);
  void PlayTurn();
  void Played(int seat, std::vector<int> cards);
  void Finish(int winner);
  void TurnTimedOut();
  void HouseActs();
  int Multiple() const;
  int TurnSecondsLeft() const;
  void TurnPush(int kind, int seat, int seconds) const;

  const int64_t baseBet_;
  LandlordRules& rules_;
  Server& server_;
  Wallet& wallet_;
  Random& chance_;
  Timers& timers_;
  Phase phase_ = Phase::Waiting;
  std::array<Seat, kSeats> seats_;
  std::vector<int> bottom_;
  int turn_ = 0;  // whose turn: a seat
  int firstBidder_ = 0;
  int bids_ = 0;
  int curScore_ = 0;
  int landlord_ = -1;
  int bombs_ = 0;
  int tableSeat_ = -1;  // whose play lies on the table; -1 for a lead
  std::vector<int> tablePlay_;
  TimerId timer_ = 0, house_ = 0;
  double turnEnds_ = 0;
  int turnTotal_ = 0;
};

}  // namespace hall::sandbox
