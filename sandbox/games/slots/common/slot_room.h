// The server of the slot machines at one address: the rooms of every machine listed for its mode, each with
// house players who spin and come and go. A spin's grid is drawn from weighted reel strips and paid by the
// machine's rules, which judge with the client's own rule functions; the gate pushes the growing jackpot.
// Journeys lay the next outcome (the one-line address's controls are the same, named "olslots…"):
//
//   sandbox.slots { room = "SLOTO_FRUIT", grid = { ...15, top row first... }, lucky = { 3, 5 } }
//   sandbox.slots { room = "SLOTO_FRUIT", big = true }          -- flags over what the grid pays
//   sandbox.slots { room = "SLOTO_FRUIT", clear = true }        -- forgets the outcomes still laid
//   sandbox.slots { room = "OLSLOTO_NL", grid = { ...9 }, free = 7 }   -- the free spins it awards
//   sandbox.slots { room = "OLSLOTO_ELM", grid = { ...15 }, refills = { { ...15 }, ... } }
//       -- a cascade's refills, each with the new tiles where they come to rest
//   sandbox.slots { room = "OLSLOTO_WSZB", grid = {...}, multiplier = 5 }   -- a free spin's multiplier
//   sandbox.slots { room = "SLOTO_FSZ", grid = {...}, elements = { { 8, 8, 8 }, ... } }
//       -- the steps of the bonus pushed after the spin, metal first; `elements = false` pushes none
//   sandbox.slots { bets = { 100, 500 } }                      -- the bets the rooms offer from now on
//   sandbox.slots_refuse { enter = true }
//   sandbox.slots_refuse { spin = 10321 }
//   sandbox.slots_refuse { lose_reply = true }                 -- the next spin is played, its reply lost
//   sandbox.slots_house { spin = true }                        -- plays the laid outcome
//   sandbox.slots_house { quiet = true }                       -- no spins, comings or goings of their own
//   sandbox.slots_house { leave = true }
//   sandbox.slots_house { join = true }
//   sandbox.slots_guess { won = true }
//   sandbox.slots_choice { nothing = true }                    -- the next free-game choice grants nothing
//   sandbox.slots_choice { nothing = 3 }                       -- the next three do
//   sandbox.slots_seat {}        -- { free =, choice =, mary =, series =, stake = } of the last to enter,
//       with the free series' `series_spins` and `series_win`, the win of the spin that awarded it
//       (`award_win`), and its last spin's `grid`, `win` (a cascade's whole) and `board` (the cells at rest
//       once it is over: a cascade's last board)
//   last sandbox.shz { marquee = { 12, { 3, 3, 9, 2 }, exit = false } }
//       -- Shz's next marquee round: its stop box, its four centre symbols and whether it ends the bonus
//       (by default when no chance is left)
//   sandbox.shz { dice = { 6, 1 } }                            -- Shz's next throw of the double-up
//   sandbox.shz { lose_dice = true }                           -- the next throw settled, its answer lost
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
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
  bool choice = false;  // a free game for the player to choose
  // A cascade of the elimination machine: `lineWin` and `freeSpins` are its totals, the spin's reply
  // carries the first step's, and each later step comes with the refill that leads to it.
  struct Step {
    std::vector<int> refill;  // the flat list of the new tiles
    int64_t win = 0;
    int freeSpins = 0;
  };
  std::optional<Step> first;
  std::vector<Step> steps;
  std::optional<slots::Grid> board;  // where the cascade comes to rest
  // A machine that sizes its own wins: whether this one is mega, and the win its reply names when that is
  // not what it pays (Csd names the base that an all-alike award multiplies).
  std::optional<bool> mega;
  std::optional<int64_t> namedWin;
  // The Shz machine's: the marquee chances a spin wins, and whether its win may go to the double-up.
  int maryTimes = 0;
  bool gamble = true;
};

// The lion and dragon machines' free games, chosen by their kind, 1 to 5.
struct FreeChoice {
  std::array<int, 5> spins{};
  std::array<std::vector<int>, 5> multipliers;  // one is drawn for each free spin
  bool reportsKind = false;                     // each result carries the kind (`freeType`)
};

// A bonus that the room pushes to the spinner right after the spin's reply (the five-elements machine's),
// its win already in the reply's balance.
struct PushedBonus {
  MsgID id{};
  std::shared_ptr<pb::Message> message;
  int64_t win = 0;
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
  bool guess = false;                    // answers the double-up guess
  int lanesWithOption = 0;               // the lines while the five-reel option is on; 0 for none
  std::optional<FreeChoice> freeChoice;  // pays ways, and lets the player choose the free game
  // The elimination machine pays its cascade, with the refills a journey laid, in place of `pay`.
  std::function<SlotPay(const slots::Grid& grid, int64_t bet, Random& chance,
                        std::deque<std::vector<int>>& refills)>
      cascade;
  // The machines that draw their own reels pay the flat result (top row first), knowing whether the spin
  // is free, in place of `pay`.
  std::function<SlotPay(const std::vector<int>& result, int64_t bet, bool free, Random& chance)> ownReels;
  // The bonus pushed after a spin of the flat result, given the steps a journey laid (none: drawn).
  std::function<std::optional<PushedBonus>(const std::vector<int>& result, int64_t bet, Random& chance,
                                           const std::vector<std::vector<int>>& laid)>
      pushedBonus;
  bool middleRowOnly = false;  // the result holds the middle row alone (the one-line machine)
  // The Shz machine's rounds: its free spins come as a series of rolls, its spins win marquee chances, and
  // the room answers the marquee's rounds and the dice of its double-up.
  bool shzBonus = false;
  int bigTimes = 10, megaTimes = 25;  // wins of this many stakes are big or mega
};

// The classic themes: thirty lines on the standard pay table, 10, 20 and 30 free spins for 3, 4 and 5
// scatters, and a share of the jackpot for a jackpot run of four or more at the fifth bet or above.
// `bonus`: "YSR" or "JS" draw lucky numbers when a jackpot symbol shows on a winning spin.
MachineRules ClassicRules(std::string roomType, std::string bonus = {}, bool guess = false);
// The lion and dragon machines: ways on thirteen symbols, wild 12 and scatter 13. Three scatters from the
// left pay twice the stake and leave a free game to choose; in it each win is multiplied.
MachineRules LionRules();
MachineRules DragonRules();

class SlotRoom : public Feature {
 public:
  SlotRoom(Sandbox& sandbox, std::string mode, std::vector<MachineRules> machines);

 private:
  struct Seat {
    int32_t room = 0;  // the room entered
    int lastSpin = 10000;
    int64_t lastBet = 0;
    int freeSpins = 0;  // pending
    // The free series under way or last ended: the spins played in it and what they won.
    int seriesSpins = 0;
    int64_t seriesWin = 0;
    int64_t stake = 0;  // the last win, at stake for a guess
    int exp = 0;
    int choice = 0;     // a free game to choose: 1, or 2 on the dragon without the option; 0 none
    int freeKind = 0;   // the free game chosen, while its spins last
    std::string token;  // the sign-in of the last entry
    std::shared_ptr<pb::SlotoSpinRes> last;
    std::vector<int> board;  // the cells at rest once the last spin is over, top row first
    int64_t lastWin = 0;     // the win that the last spin shows
    int64_t awardWin = 0;    // the win of the spin that awarded the free series under way or last ended
    std::deque<pb::SASlotoELMFill> fills;  // the rest of the cascade under way
    // Shz: the marquee chances left and the marquee's win so far, the free rolls of the series under way,
    // and the last double-up request with its answer, which a request sent again after a cut replays.
    int mary = 0;
    int64_t maryWin = 0;
    int series = 0;
    std::optional<std::pair<int, int64_t>> lastCompare;
    pb::CompareRes compared;
    bool cut = false;
    std::optional<PushedBonus> push;  // what follows the spin's reply
  };
  struct MarqueeRound {
    int box = 1;
    std::vector<int> centre;
    std::optional<bool> exit;
  };
  struct Scripted {
    std::optional<slots::Grid> grid;
    std::vector<int> lucky;
    std::optional<bool> big, mega;
    std::optional<int> multiplier;
    std::optional<int> freeSpins;
    std::deque<std::vector<int>> refills;
    std::vector<std::vector<int>> elements;
    bool push = true;
  };

  void OnEnter(Client& client, const pb::EnterSlotoReq& request);
  void OnSpin(Client& client, const pb::SlotoSpinReq& request);
  void OnGuess(Client& client, const pb::SQSlotoGuess& request);
  void OnFreeChoice(Client& client, const pb::SlotFreeTypeReq& request);
  // The free game of `kind`, 1 to 5, that the seat's choice grants: its spins.
  static int GrantFreeGame(Seat& seat, const FreeChoice& choice, int kind);
  void OnFill(Client& client, const pb::SQSlotoELMFill& request);
  void OnMarquee(Client& client, const pb::MarqueeSpinReQ& request);
  void OnCompare(Client& client, const pb::CompareReQ& request);
  void ScriptShz(const Value& given);
  MarqueeRound DrawMarquee();
  void Script(const Value& given);

  const MachineRules* RulesOf(int32_t room) const;
  std::string RoomTypeOf(int32_t room) const;
  int64_t EntryOf(int32_t room) const;
  slots::Grid Draw(const MachineRules& rules);
  std::shared_ptr<pb::SlotoSpinRes> Play(Account& account, Seat& seat, const MachineRules& rules, int64_t bet,
                                         size_t betPlace, int spinId, bool option = false);
  void Refuse(Client& client, int code, int spinId);
  void SendImpossible(Client& client, const pb::SlotoSpinRes& played);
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
  std::deque<MarqueeRound> marquees_;
  std::deque<std::vector<int>> dice_;
  bool loseCompare_ = false;
  bool houseScripted_ = false;
  int grantNothing_ = 0;  // the next free-game choices answered with no spins
  bool loseReply_ = false;
  int impossibleReplies_ = 0;  // spins played whose replies name -1 free spins
  bool quiet_ = false;  // the house players neither spin nor come and go by themselves  // a house spin that
                        // a journey asked for plays the laid outcome
  int32_t player_ = 0;  // the last account to enter
  int64_t jackpot_ = 50'000'000 * kChip / 1000;
};

}  // namespace hall::sandbox
