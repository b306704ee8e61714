// One baccarat table of the sandbox: eight seats, three of them the house's, a crowd without seats, and
// rounds that run on their timer while anyone real is there: ready, bets, their close with the squeezers
// named, the deal of four cards, the squeeze, the third cards by the tableau (each squeezed in turn), the
// results and the payouts, then a rest. Every stake leaves the wallet when it is accepted and every return
// comes at the payout, so the wallet is what the client shows.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "protocol/games/baccarat.pb.h"
#include "protocol/games/baccarat_squeeze.pb.h"
#include "protocol/message.h"
#include "protocol/msg_id.h"
#include "sandbox/games/cards/baccarat/baccarat_shoe.h"
#include "sandbox/timers.h"

namespace hall::sandbox {

class Account;
class Server;
class Wallet;

struct BaccaratRules {
  int64_t limit = 0;       // the room's limit of the banker and the player areas, in thousandths
  std::vector<int> chips;  // the room's chip values, for the house's bets
  int houseSeats = 3;
  int houseStanding = 4;  // house players in the room without a seat
  bool idle = false;      // house squeezers keep still
  bool sideless = false;  // the first four cards go out naming no side, which their ids name
};

class BaccaratTable {
 public:
  static constexpr int kSeats = 8;
  static constexpr double kReadySeconds = 3, kDealGap = 0.5, kRestSeconds = 8;
  static constexpr int kBetSeconds = 15, kSqueezeSeconds = 10, kThirdSeconds = 8;

  BaccaratTable(int roomId, BaccaratRules& rules, Server& server, Wallet& wallet, Random& chance,
                Timers& timers);
  ~BaccaratTable();

  void Join(Account& account);
  void Leave(Account& account);
  void Bet(Account& account, const pb::BJL_ChipsReq& request);
  void OpenCard(Account& account, const pb::BJL_Mipai& request);
  void Touch(Account& account, const pb::BJL_SetTouchPointReq& request);
  void Drag(Account& account, const pb::BJL_DragPokerReq& request);
  void Rotate(Account& account, const pb::BJL_RotatePokerReq& request);
  void Road(Account& account) const;
  void ChangeSeat(Account& account, const pb::BJL_ChangeSeatReq& request);
  void Standing(Account& account) const;
  // The next cards on the shoe, in the order they come out; a new shoe.
  void Stack(const std::vector<int>& cards) { shoe_.Stack(cards); }
  void Shuffle();
  bool HasRealPlayers() const;

 private:
  struct Player {
    Account* account = nullptr;
    int seat = 0;                     // 1 to 8, 0 without a seat
    std::vector<pb::ChipItem> chips;  // this round's accepted chips
    bool left = false;
  };
  struct Card {
    int id = 0, face = 0, who = 0;
    bool open = false;
  };

  Player* Find(int32_t id);
  const Player* Find(int32_t id) const;
  pb::BJL_PlayerData Record(const Player& player) const;
  void SendToAll(MsgID id, const pb::Message& message, const Account* except = nullptr) const;
  void Announce(const Player& player, int add) const;
  void After(double seconds, void (BaccaratTable::*step)());
  void State(int state);
  void Timer(int seconds);
  int64_t StakeOf(const Player& player, int area) const;
  int SqueezerOf(int area) const;
  const Card* CardById(int id, int who) const;
  Card* CardById(int id, int who);
  bool MaySqueeze(const Account& account, int who) const;

  void Ready();
  void OpenBets();
  void HouseBets();
  void CloseBets();
  void DealNext();
  void Squeeze();
  void SqueezeEnds();
  void HouseSqueeze(int who);
  void Results();
  void Pay();
  pb::BJL_JoinRoomRes Snapshot() const;

  const int roomId_;
  BaccaratRules& rules_;
  Server& server_;
  Wallet& wallet_;
  Random& chance_;
  Timers& timers_;
  baccarat::Shoe shoe_;
  std::vector<Player> players_;
  std::vector<Card> cards_;
  baccarat::Coup coup_;
  size_t dealt_ = 0;  // of the coup's cards, in the order they are dealt
  int gameState_ = pb::BJL_GAMESTATE_READY;
  int roomState_ = pb::READY;
  int bankerSqueezer_ = 0, playerSqueezer_ = 0;
  std::vector<int> road_;
  bool running_ = false;
  TimerId timer_ = 0;
  std::vector<TimerId> houseTimers_;
  double timerEnds_ = 0;
  int timerTotal_ = 0;
};

}  // namespace hall::sandbox
