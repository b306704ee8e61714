// The server of the slot machines at one address: the rooms of every machine listed for its mode, each with
// house players who spin and come and go. A spin's grid is drawn from weighted reel strips and paid by the
// machine's rules, which judge with the client's own rule functions; the gate pushes the growing jackpot.
// Journeys lay the next outcome:
//
//   sandbox.slots { room = "SLOTO_FRUIT", grid = { ...15, top row first... }, lucky = { 3, 5 } }
//   sandbox.slots { room = "SLOTO_FRUIT", big = true }          -- flags over what the grid pays
//   sandbox.slots { room = "SLOTO_FRUIT", clear = true }        -- forgets the outcomes still laid
//   sandbox.slots_refuse { enter = true }, sandbox.slots_refuse { spin = 10321 }
//   sandbox.slots_refuse { lose_reply = true }                   -- the next spin is played, its reply lost
//   sandbox.slots_house { spin = true }                          -- plays the laid outcome
//   sandbox.slots_house { quiet = true }                         -- no spins nor comings and goings of their
//   own, sandbox.slots_house { leave = true }, sandbox.slots_house { join = true } sandbox.slots_guess { won
//   = true }
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "games/slots/common/rules/slot_rules.h"
#include "protocol/games/slots.pb.h"
#include "protocol/games/slots_bonus.pb.h"
#include "sandbox/feature.h"
#include "sandbox/wallet.h"

namespace hall::sandbox {

// What a machine pays, given its grid and bet; the room does the rest.
struct SlotPay {
  int64_t lineWin = 0;
  int freeSpins = 0;
  bool jackpotRun = false;  // a run that wins a share of the jackpot, at a high enough bet
  std::vector<int> lucky;
  int64_t bonusWin = 0;
};

struct MachineRules {
  std::string roomType;
  int reels = 5;
  int lanes = 30;
  int symbols = 12;
  slots::Specials specials;
  std::vector<std::vector<int>> weights;  // for each reel, the weight of each symbol
  // The win of a grid at a bet per line, with the bet's place in the room's list.
  std::function<SlotPay(const slots::Grid& grid, int64_t bet, size_t betPlace, Random& chance,
                        const std::vector<int>& lucky)>
      pay;
  bool guess = false;  // answers the double-up guess
};

// The classic themes: thirty lines on the standard pay table, 10, 20 and 30 free spins for 3, 4 and 5
// scatters, and a share of the jackpot for a jackpot run of four or more at the fifth bet or above.
// `bonus`: "YSR" or "JS" draw lucky numbers when a jackpot symbol shows on a winning spin.
MachineRules ClassicRules(std::string roomType, std::string bonus = {}, bool guess = false);

class SlotRoom : public Feature {
 public:
  SlotRoom(Sandbox& sandbox, std::string mode, std::vector<MachineRules> machines);

 private:
  struct Seat {
    int32_t room = 0;  // the room entered
    int lastSpin = 10000;
    int64_t lastBet = 0;
    int freeSpins = 0;  // pending
    int64_t stake = 0;  // the last win, at stake for a guess
    int exp = 0;
    std::shared_ptr<pb::SlotoSpinRes> last;
  };
  struct Scripted {
    std::optional<slots::Grid> grid;
    std::vector<int> lucky;
    std::optional<bool> big, mega;
  };

  void OnEnter(Client& client, const pb::EnterSlotoReq& request);
  void OnSpin(Client& client, const pb::SlotoSpinReq& request);
  void OnGuess(Client& client, const pb::SQSlotoGuess& request);
  void Script(const Value& given);

  const MachineRules* RulesOf(int32_t room) const;
  std::string RoomTypeOf(int32_t room) const;
  int64_t EntryOf(int32_t room) const;
  slots::Grid Draw(const MachineRules& rules);
  std::shared_ptr<pb::SlotoSpinRes> Play(Account& account, Seat& seat, const MachineRules& rules, int64_t bet,
                                         size_t betPlace, int spinId);
  void Refuse(Client& client, int code, int spinId);
  void SendToRoom(int32_t room, MsgID id, const pb::Message& message) const;
  void HouseSpin();
  void HouseComesAndGoes();
  void PushJackpot();
  void AddPlayer(pb::Slots_PlayerData& row, const Account& account) const;
  void GainExperience(Account& account, Seat& seat, int64_t stake);

  std::string mode_;
  std::vector<MachineRules> machines_;
  Server& server_;
  std::vector<int> bets_;                                 // thousandths
  std::map<int32_t, Seat> seats_;                         // by account
  std::map<int32_t, std::vector<int32_t>> house_;         // the house players in each room
  std::map<std::string, std::deque<Scripted>> scripted_;  // by room type
  std::optional<int> refuseEnter_, refuseSpin_;
  std::deque<bool> guesses_;
  bool houseScripted_ = false;
  bool loseReply_ = false;
  bool quiet_ = false;  // the house players neither spin nor come and go by themselves  // a house spin that
                        // a journey asked for plays the laid outcome
  int64_t jackpot_ = 50'000'000 * kChip / 1000;
};

}  // namespace hall::sandbox
