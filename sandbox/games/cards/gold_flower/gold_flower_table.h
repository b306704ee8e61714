// One three-card table of the sandbox: five seats, filled with house players beside the real ones, and games
// that run on timers while anyone real sits there. A game starts a short wait after two players sit; the
// banker moves on one seat each game; a turn not taken within its time gives up; the winner takes the pot.
// Every stake leaves the wallet when it is made and the pot goes back to the winner, so the chips that a
// push names are the wallet's.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "protocol/games/gold_flower.pb.h"
#include "protocol/message.h"
#include "protocol/msg_id.h"
#include "sandbox/games/cards/gold_flower/gold_flower_round.h"
#include "sandbox/timers.h"

namespace hall::sandbox {

class Account;
class Server;
class Wallet;

// What a house player does on its turn. `Think` leaves it to chance.
enum class GoldFlowerMove { Think, Follow, Raise, Look, GiveUp, Compare, AllIn };

struct GoldFlowerRules {
  double waitSeconds = 8;      // from two seated players to the game
  double turnSeconds = 17;     // a turn that runs out gives up
  double restartSeconds = 11;  // from the game over to the next wait, time to play on
  double houseThinks = 1.5;    // how long a house player takes
  double followAfter = 1;      // how long the players' always follow waits
  int housePlayers = 2;        // how many house players sit beside the real ones
  std::optional<int> banker;   // the next game's first banker; by default it moves on from the last
  // The next games' hands by seat (empty for one drawn at random), and the house's next moves by seat.
  std::deque<std::array<std::vector<int>, GoldFlowerRound::kSeats>> deals;
  std::array<std::deque<GoldFlowerMove>, GoldFlowerRound::kSeats> moves;
};

class GoldFlowerTable {
 public:
  static constexpr int kSeats = GoldFlowerRound::kSeats;

  // `cellScore` in whole chips.
  GoldFlowerTable(int roomId, int64_t cellScore, GoldFlowerRules& rules, Server& server, Wallet& wallet,
                  Random& chance, Timers& timers);
  ~GoldFlowerTable();

  // Seats the account, or finds its seat again; false when the table is full.
  bool Join(Account& account);
  void SendRoomData(Account& account) const;
  void AddScore(Account& account, int64_t score, int tag);
  void Look(Account& account);
  void GiveUp(Account& account);
  void Compare(Account& account, int other, int64_t score, bool forced);
  // Leaves the room: during a game the seat gives up and stays taken until the game is over.
  void Exit(Account& account);
  bool Holds(const Account& account) const { return Find(account) >= 0; }
  bool Empty() const;

  // Journeys: a house player leaves, during a game or between games; house players sit down on a waiting
  // table as the rules now ask.
  void HouseLeaves(int seat);
  void Refill();

 private:
  enum class Phase { Waiting, Counting, Running, Over };
  struct Seat {
    Account* account = nullptr;
    bool left = false;  // gone during a game: freed once it ends
  };

  int Find(const Account& account) const;
  bool Real(int seat) const;
  int Seated() const;
  pb::GoldFlower_PlayerData Record(int seat) const;
  void AddRecords(google::protobuf::RepeatedPtrField<pb::GoldFlower_PlayerData>& records) const;
  pb::GoldFlower_JoinRoomRes RoomData() const;
  void SendToAll(MsgID id, const pb::Message& message) const;
  void Arm(double seconds, void (GoldFlowerTable::*step)());
  void FillWithHouse();
  void MaybeCount();
  void Start();
  void Free(int seat);
  void AfterGame();
  // The turn of `seat` begins, `delay` seconds after the push that named it reaches the players.
  void TurnBegins(double delay);
  void TurnTimedOut();
  void HouseActs();
  void SendStep(const GoldFlowerRound::Step& step, int tag);
  void SendGiveUp(const GoldFlowerRound::Step& step);
  void SendCompare(const GoldFlowerRound::Step& step, bool forced);
  void Finish();
  int64_t Stake(int seat, int64_t amount);

  const int roomId_;
  const int64_t cellScore_;
  GoldFlowerRules& rules_;
  Server& server_;
  Wallet& wallet_;
  Random& chance_;
  Timers& timers_;
  Phase phase_ = Phase::Waiting;
  std::array<Seat, kSeats> seats_{};
  std::unique_ptr<GoldFlowerRound> round_;
  int banker_ = -1;
  int turnSeat_ = -1;
  double startsAt_ = 0;
  TimerId timer_ = 0, turn_ = 0, house_ = 0;
};

}  // namespace hall::sandbox
