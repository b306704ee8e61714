/*
 * Plays the slot machines of one address: it seats players, spins, settles wins and runs the games
 * that follow a spin. A request finds the player's seat by account id and the machine's rules by
 * the seat's room; OnSpin checks the request, and Play takes the stake, judges the grid, pays and
 * leaves the outcome in the seat. The double-ups, free-game choice, refills and marquee rounds
 * then work from what Play left there, so they make sense only after a spin. Controls queue
 * scripted outcomes that stand in for chance, and timers drive house players through the same
 * Play.
 */
#include "sandbox/games/slots/common/slot_room.h"

#include <algorithm>
#include <numeric>

#include "engine/base/log.h"
#include "engine/base/value.h"
#include "games/slots/shz/shz_rules.h"
#include "protocol/games/slots_bonus.pb.h"
#include "protocol/lobby/jackpot.pb.h"
#include "protocol/result_code.h"
#include "resources/tables/player_rows.pb.h"
#include "resources/tables/room_rows.pb.h"

namespace hall::sandbox {
namespace {

constexpr char kClassicMode[] = "Slots";
constexpr int kCannotJoin = 10013;
constexpr int kTooPoorToEnter = 10320;
constexpr int kBadSpin = 10321;
constexpr int kTooPoorToSpin = kResultShortOfChips;
// The place in this list matters as well as the amount: ClassicRules lets a jackpot run count from
// place 4 up, here 10000 and 50000.
constexpr int kBets[] = {100, 500, 1000, 5000, 10000, 50000};  // thousandths a line
constexpr double kHouseSpinLeast = 4, kHouseSpinMost = 8;
constexpr double kComeAndGoSeconds = 40;
constexpr double kJackpotSeconds = 30;
constexpr int64_t kOpeningJackpot = 8'888'888 * kChip;
constexpr int kHousePlayers = 3;
constexpr int kLuckyWheel[] = {2, 3, 5, 8, 10, 20};
constexpr int kCharms[] = {5, 15, 50, 150, 500};
constexpr int kJackpotShare = 20;  // a jackpot run wins a twentieth of the pool
constexpr int kExpPerSpin = 12;
constexpr float kMaryExitChance = 0.35f;
constexpr float kMaryMatchChance = 0.5f;
// These have to be boxes for which MaryRingSymbol gives kMaryExit, since OnMarquee goes by the
// ring, not by this list, when it counts a round as used.
constexpr int kMaryExitBoxes[] = {1, 7, 13, 19};

pb::LongType Long(int64_t value) {
  pb::LongType result;
  result.set_ilongvalue(value);
  return result;
}

// Symbols 1 (the best) to 9 come ever more often; the scatter, wild and jackpot seldom.
std::vector<int> StripWeights(int symbols) {
  // The entry at index n - 1 weighs symbol n: symbol 1 gets 6, symbol 9 gets 22, symbol 11 gets 3,
  // and 10 and 12 get 2.
  std::vector<int> weights;
  for (int n = 1; n <= symbols; ++n) weights.push_back(n <= 9 ? 4 + 2 * n : n == 11 ? 3 : 2);
  return weights;
}

// What a way pays for three, four and five reels, a multiple of the bet per line, by symbol from 1.
constexpr int kWaysPays[][3] = {{20, 60, 200}, {15, 50, 150}, {12, 40, 120}, {10, 30, 100}, {8, 25, 80},
                                {6, 20, 60},   {5, 15, 50},   {4, 12, 40},   {3, 10, 30},   {2, 8, 25},
                                {2, 6, 20},    {20, 60, 200}, {0, 0, 0}};
// Counted in whole stakes, bet times lanes, unlike the table above, which counts in bets per line.
constexpr int kScatterTimesStake = 2;
constexpr int kWaysSymbols = 13;

// The ways of a grid: each set pays by its leading symbol and the reels it spans; a scatter run pays twice
// the stake and leaves a free game to choose.
SlotPay WaysPay(const slots::Grid& grid, int64_t bet, int lanes, const slots::Specials& specials, bool free) {
  // Works out the pay without touching seat or wallet. Only line win and choice are filled in;
  // Play applies the free game's multiplier and opens the choice.
  SlotPay pay;
  const slots::WaysJudge judge = slots::WaysWins(grid, specials, free);
  for (const std::vector<int>& set : judge.sets) {
    if (set.empty()) continue;
    const int symbol = grid.cells[static_cast<size_t>(set.front())];
    // The scatter is paid by the stake further down, so its sets are passed over here; the range
    // check keeps the symbol a valid row of kWaysPays.
    if (symbol == specials.scatter || symbol < 1 || symbol > kWaysSymbols) continue;
    int reels = 0;
    // Positions run down one reel before going on to the next, so dividing by the rows gives the
    // reel: position kRows is the top of the second.
    for (const int position : set) reels = std::max(reels, position / slots::kRows + 1);
    if (reels < 3) continue;
    // Columns 0 to 2 stand for three to five reels. Symbol 3 over four reels at a bet of 1000
    // reads row 2, column 1, and pays 40 * 1000 = 40,000.
    pay.lineWin += bet * kWaysPays[symbol - 1][std::min(reels, 5) - 3];
  }
  // At a bet of 1000 on 25 lanes the scatters add 1000 * 25 * 2 = 50,000.
  if (judge.enterFree) {
    pay.choice = true;
    pay.lineWin += bet * lanes * kScatterTimesStake;
  }
  return pay;
}

// The order of the weights is the numbering of the symbols: eleven from StripWeights, then the
// wild as 12 and the scatter as 13, to match the specials. A jackpot of -1 equals no symbol that
// Draw can give, as those start at 1.
MachineRules WaysRules(std::string roomType, FreeChoice choice) {
  MachineRules rules;
  rules.roomType = std::move(roomType);
  rules.symbols = kWaysSymbols;
  rules.specials = {.wild = 12, .scatter = 13, .jackpot = -1};
  std::vector<int> weights = StripWeights(11);
  weights.push_back(3);  // the wild
  weights.push_back(3);  // the scatter
  rules.weights.assign(5, weights);
  rules.freeChoice = std::move(choice);
  return rules;
}

}  // namespace

// Entry i of both lists belongs to kind i + 1, and both need five entries because OnFreeChoice
// accepts kinds 1 to 5. Kind 1 gives 10 spins at 8, 10 or 15 times, kind 5 gives 25 spins at 2 or
// 3 times.
MachineRules LionRules() {
  FreeChoice choice;
  choice.spins = {10, 13, 15, 20, 25};
  choice.multipliers = {std::vector<int>{8, 10, 15}, {5, 8, 10}, {3, 5, 8}, {2, 3, 5}, {2, 3}};
  return WaysRules("OLSLOTO_WSZB", choice);
}

// Here the first kind has the most spins and the smallest multipliers. Because reportsKind is set,
// spin replies name the kind in play, and OnEnter leaves a pending choice open instead of granting
// kind 1. The option raises the lanes from 25 to 30, and so the stake by a fifth.
MachineRules DragonRules() {
  FreeChoice choice;
  choice.spins = {20, 15, 12, 10, 8};
  choice.multipliers = {std::vector<int>{1, 2}, {1, 2, 3}, {2, 3}, {2, 3, 5}, {3, 5, 8}};
  choice.reportsKind = true;
  MachineRules rules = WaysRules("OLSLOTO_WLZB", choice);
  rules.lanes = 25;
  rules.lanesWithOption = 30;
  rules.guess = true;
  return rules;
}

// A machine judged by thirty lines. An empty bonus means no lucky numbers; "YSR" draws them from
// the wheel, and another name from the charms. The pay function keeps its own copies of bonus and
// specials, as it is called long after this returns.
MachineRules ClassicRules(std::string roomType, std::string bonus, bool guess) {
  MachineRules rules;
  rules.roomType = std::move(roomType);
  rules.weights.assign(5, StripWeights(rules.symbols));
  rules.guess = guess;
  rules.pay = [bonus = std::move(bonus), specials = rules.specials](const slots::Grid& grid, int64_t bet,
                                                                    size_t betPlace, Random& chance,
                                                                    const std::vector<int>& lucky) {
    SlotPay pay;
    const slots::LineJudge judge =
        slots::LineWins(grid, slots::ThirtyLines(), slots::StandardPays(), specials, 30);
    for (const slots::LineWin& win : judge.wins)
      pay.lineWin +=
          bet *
          slots::StandardPays()[static_cast<size_t>(win.symbol - 1)][static_cast<size_t>(win.count - 1)];
    // Scatters count wherever they lie on the grid, apart from the lines.
    pay.freeSpins = slots::FreeSpinsForScatters(slots::CountOf(grid, specials.scatter));
    // A jackpot run takes four bonus symbols and one of the higher bets. House players bet at
    // places 0 to 2, so they cannot win the pool here.
    pay.jackpotRun = judge.bonusCount >= 4 && betPlace >= 4;
    // Lucky numbers come only on top of a line win, and only with a jackpot symbol somewhere on
    // the grid.
    if (bonus.empty() || pay.lineWin <= 0 || slots::CountOf(grid, specials.jackpot) == 0) return pay;
    pay.lucky = lucky;
    if (pay.lucky.empty()) {
      const bool wheel = bonus == "YSR";
      // The upper end of Range is left out: the wheel gives one to three numbers, the charms one
      // to five.
      const int count = chance.Range(1, wheel ? 4 : 6);
      for (int i = 0; i < count; ++i) {
        pay.lucky.push_back(wheel ? kLuckyWheel[chance.Range(0, std::ssize(kLuckyWheel))]
                                  : kCharms[chance.Range(0, std::ssize(kCharms))]);
      }
    }
    // Lucky numbers are added up, not multiplied together: 2 and 5 at a bet of 1000 pay 1000 * 30
    // * 7 = 210,000. The 64-bit zero keeps the sum from being made in int.
    pay.bonusWin = bet * 30 * std::accumulate(pay.lucky.begin(), pay.lucky.end(), int64_t{0});
    return pay;
  };
  return rules;
}

// server_ is found through mode_, so mode_ has to be declared ahead of it in the class: members
// are initialised in the order of their declaration, not of this list.
SlotRoom::SlotRoom(Sandbox& sandbox, std::string mode, std::vector<MachineRules> machines)
    : Feature(sandbox, mode), mode_(std::move(mode)), machines_(std::move(machines)), server_(game(mode_)) {
  bets_.assign(std::begin(kBets), std::end(kBets));
  jackpot_ = kOpeningJackpot;
  // These five are answered whatever machines the address holds; a handler whose feature the
  // seated machine lacks gives an empty or refusing reply.
  Handle(server_, MsgID::MSGID_ENTER_SLOTO_REQ, &SlotRoom::OnEnter);
  Handle(server_, MsgID::MSGID_SLOTO_SPIN_REQ, &SlotRoom::OnSpin);
  Handle(server_, MsgID::MSGID_SLOTO_GUESS, &SlotRoom::OnGuess);
  Handle(server_, MsgID::MSGID_SLOTO_FREE_TYPE, &SlotRoom::OnFreeChoice);
  Handle(server_, MsgID::MSGID_SLOTO_ELM_Fill, &SlotRoom::OnFill);
  OnLeave(server_, [this](Client& client) {
    if (!client.bound()) return;
    // The seat itself stays, with its free spins, pending choice and owed rounds, for the next
    // entry. Room 0 keeps it out of the room's messages, and the cut mark lets OnCompare repeat an
    // answer that may have been lost.
    Seat& seat = seats_[client.account().id];
    seat.room = 0;
    seat.cut = true;
  });
  // Marquee and dice requests are handled only where some machine has Shz's bonus.
  if (std::ranges::any_of(machines_, &MachineRules::shzBonus)) {
    Handle(server_, MsgID::MSGID_SLOTO_MARQUEE_SPIN_REQ, &SlotRoom::OnMarquee);
    Handle(server_, MsgID::MSGID_SLOTO_COMPARE_REQ, &SlotRoom::OnCompare);
    Control("shz", &SlotRoom::ScriptShz);
  }
  // Each address has its controls: "slots…" for the classic machines', "olslots…" for the one-line
  // address's.
  const std::string controls = mode_ == kClassicMode ? "slots" : "olslots";
  Control(controls, &SlotRoom::Script);
  Control(controls + "_refuse", [this](const Value& given) {
    // A refusal is used up by the next request of its kind, which is then turned away; the one
    // after goes through as usual.
    if (given["enter"].Or(false)) refuseEnter_ = kCannotJoin;
    if (given["spin"].Or<int64_t>(0) != 0) refuseSpin_ = static_cast<int>(given["spin"].Or<int64_t>(0));
    if (given["lose_reply"].Or(false)) loseReply_ = true;
    impossibleReplies_ = static_cast<int>(given["impossible"].Or<int64_t>(impossibleReplies_));
  });
  Control(controls + "_house", [this](const Value& given) {
    if (given["spin"].Or(false)) {
      // The flag holds just for this call: it lets the house take scripted outcomes and spin even
      // while quiet.
      houseScripted_ = true;
      HouseSpin();
      houseScripted_ = false;
    }
    // Either word sets off the whole exchange, one player out and one in, and it does nothing
    // while the house is quiet.
    if (given["leave"].Or(false) || given["join"].Or(false)) HouseComesAndGoes();
    // Read last, so a call that asks for a spin and for quiet gets its spin first.
    if (!given["quiet"].IsNil()) quiet_ = given["quiet"].Or(false);
  });
  Control(controls + "_guess", [this](const Value& given) { guesses_.push_back(given["won"].Or(false)); });
  Control(controls + "_choice", [this](const Value& given) {
    const Value& nothing = given["nothing"];
    // True means the next valid choice gets nothing, a number means that many of them, and false
    // or no value ends it.
    grantNothing_ = nothing.kind() == Value::Kind::Bool ? (nothing.Or(false) ? 1 : 0)
                                                        : static_cast<int>(nothing.Or<int64_t>(0));
  });
  // What the room keeps for the player who entered last: what the next entry names, and the win at stake.
  Control(controls + "_seat", [this](const Value&) {
    // Before anyone has entered, this makes a blank seat and reports its defaults.
    const Seat& seat = seats_[player_];
    return Value(
        Value::Map{{"free", seat.freeSpins},
                   {"choice", seat.choice},
                   {"mary", seat.mary},
                   {"series", seat.series},
                   {"stake", seat.stake},
                   {"series_spins", seat.seriesSpins},
                   {"series_win", seat.seriesWin},
                   {"award_win", seat.awardWin},
                   {"board", Value::List(seat.board.begin(), seat.board.end())},
                   {"win", seat.lastWin},
                   {"grid", seat.last ? Value::List(seat.last->result().begin(), seat.last->result().end())
                                      : Value::List{}}});
  });
  // House players spin now and then, and one leaves and another sits down now and then.
  const double first =
      chance().Range(static_cast<float>(kHouseSpinLeast), static_cast<float>(kHouseSpinMost));
  // The interval is drawn once, when the room is built, and not anew for each spin.
  Every(first, [this] { HouseSpin(); });
  Every(kComeAndGoSeconds, [this] { HouseComesAndGoes(); });
  // One jackpot is shown in the lobby: the classic machines'.
  if (mode_ == kClassicMode) Every(kJackpotSeconds, [this] { PushJackpot(); });
}

// Queues one outcome for a room type; Play takes them in the order given, one a spin. Whatever the
// outcome leaves unset is left to chance or to the rules.
void SlotRoom::Script(const Value& given) {
  if (!given["bets"].IsNil()) {
    // New bets apply to the whole address. Without a room there is no outcome to queue, and the
    // call ends here.
    bets_ = given["bets"].As<std::vector<int>>();
    if (given["room"].IsNil()) return;
  }
  const std::string room = given["room"].Or<std::string>("");
  if (given["clear"].Or(false)) return scripted_[room].clear();
  Scripted next;
  const auto cells = given["grid"].As<std::vector<int>>();
  if (!cells.empty()) {
    const MachineRules* rules = nullptr;
    for (const MachineRules& machine : machines_) {
      if (machine.roomType == room) rules = &machine;
    }
    // With a room type that no machine here has, the grid is read as five reels of up to twelve
    // symbols.
    const int reels = rules ? rules->reels : 5;
    next.grid = slots::GridOfResult(cells, reels, rules ? rules->symbols : 12);
    // The outcome is still queued without its grid: Play then draws one, and the other scripted
    // values apply to it.
    if (!next.grid) Log::Warn("a scripted slot grid that is no grid: {} numbers", cells.size());
  }
  next.lucky = given["lucky"].As<std::vector<int>>();
  if (!given["big"].IsNil()) next.big = given["big"].Or(false);
  if (!given["mega"].IsNil()) next.mega = given["mega"].Or(false);
  if (!given["multiplier"].IsNil()) next.multiplier = static_cast<int>(given["multiplier"].Or<int64_t>(1));
  if (!given["free"].IsNil()) next.freeSpins = static_cast<int>(given["free"].Or<int64_t>(0));
  if (!given["refills"].IsNil()) {
    for (const Value& refill : given["refills"].AsList())
      next.refills.push_back(refill.As<std::vector<int>>());
  }
  // A list lays out the pushed bonus itself; any other value only says whether the bonus comes at
  // all.
  if (given["elements"].kind() == Value::Kind::List) {
    for (const Value& step : given["elements"].AsList()) next.elements.push_back(step.As<std::vector<int>>());
  } else if (!given["elements"].IsNil()) {
    next.push = given["elements"].Or(true);
  }
  scripted_[room].push_back(std::move(next));
}

// Null if the room is not of this address's mode or no machine has its type; the handlers take
// null as no machine to play. The pointer leads into machines_.
const MachineRules* SlotRoom::RulesOf(int32_t room) const {
  const std::string type = RoomTypeOf(room);
  for (const MachineRules& rules : machines_) {
    if (rules.roomType == type) return &rules;
  }
  return nullptr;
}

std::string SlotRoom::RoomTypeOf(int32_t room) const {
  for (const rows::RoomModeInfo* row : tables().Rows<rows::RoomModeInfo>()) {
    // The mode is compared too, so a room of another address gives an empty type even though its
    // id exists.
    if (row->keyid() == room && row->szmodeid() == mode_) return row->szroomtype();
  }
  return {};
}

// The least chips needed to enter, read from text. Text that is no number reads as 0, as does a
// room without a row, and then there is no minimum.
int64_t SlotRoom::EntryOf(int32_t room) const {
  for (const rows::RoomModeInfo* row : tables().Rows<rows::RoomModeInfo>()) {
    if (row->keyid() == room) return std::atoll(row->szlimitsign().c_str());
  }
  return 0;
}

void SlotRoom::AddPlayer(pb::Slots_PlayerData& row, const Account& account) const {
  row.set_iplayerid(account.id);
  row.set_szuserhead(account.head);
  row.set_sznickname(account.name);
  row.set_ilevel(account.level);
  row.set_ivip(account.vip);
  *row.mutable_stchips() = Long(account.chips());
}

// Reports to the player all that the seat kept from an earlier visit. The checks go from scripted
// refusal to sign-in and machine to chips, and the seat is left untouched until all have passed.
void SlotRoom::OnEnter(Client& client, const pb::EnterSlotoReq& request) {
  Account* account = sandbox().Authenticate(client, request.iplayerid(), request.sztoken());
  const MachineRules* rules = RulesOf(request.islotstypeid());
  pb::EnterSlotoRes reply;
  if (refuseEnter_) {
    reply.set_iresultid(*refuseEnter_);
    refuseEnter_.reset();
    return client.Send(MsgID::MSGID_ENTER_SLOTO_RES, reply);
  }
  if (!account || !rules) {
    reply.set_iresultid(kCannotJoin);
    return client.Send(MsgID::MSGID_ENTER_SLOTO_RES, reply);
  }
  if (account->chips() < EntryOf(request.islotstypeid())) {
    reply.set_iresultid(kTooPoorToEnter);
    return client.Send(MsgID::MSGID_ENTER_SLOTO_RES, reply);
  }
  Seat& seat = seats_[account->id];
  // Setting the room is what makes later spins find their machine and lets the room's messages
  // reach this client.
  seat.room = request.islotstypeid();
  player_ = account->id;
  // The lion's entry cannot name a free game still to be chosen, which only the client that won it knows of:
  // a client signed in afresh is granted the first kind, which the entry names as free spins.
  if (rules->freeChoice && !rules->freeChoice->reportsKind && seat.choice != 0 &&
      seat.token != request.sztoken())
    GrantFreeGame(seat, *rules->freeChoice, 1);
  // Stored after the comparison above: that tells a new sign-in, which is granted the lion's first
  // kind, from the same client coming back, which may still choose.
  seat.token = request.sztoken();
  // The entry names no double-up: a win left at stake is the player's, and no longer at stake.
  seat.stake = 0;
  std::vector<int32_t>& house = house_[seat.room];
  // The first entry to a room seats up to three house players; until then the room has no entry in
  // house_ and its house does not spin.
  if (house.empty()) {
    for (const Account* player : wallet().house_players()) {
      if (std::ssize(house) < kHousePlayers) house.push_back(player->id);
    }
  }
  reply.set_iresultid(kResultSuccess);
  // The last bet may be missing from the list, on a first visit or after a control changed the
  // bets; the lowest place is then named instead.
  const bool offered = std::ranges::find(bets_, seat.lastBet) != bets_.end();
  reply.set_ilastbetchip(static_cast<int32_t>(offered ? seat.lastBet : bets_.front()));
  reply.set_ilastspinid(seat.lastSpin);
  reply.set_itotalfreespin(seat.freeSpins);
  reply.set_isfreetype(seat.choice);
  reply.set_islotstype(request.islotstypeid());
  *reply.mutable_stplayermoney() = Long(account->chips());
  for (const int bet : bets_) reply.add_roomchipslist(bet);
  for (const int32_t id : house) {
    if (const Account* player = wallet().Find(id)) AddPlayer(*reply.add_astroomplayers(), *player);
  }
  AddPlayer(*reply.add_astroomplayers(), *account);
  reply.set_itotallottery(static_cast<int32_t>(account->points()));
  // Lets a client that left in the middle of marquee rounds or a free game take them up where they
  // stopped.
  if (rules->shzBonus) {
    reply.set_residuemarycount(seat.mary);
    reply.set_maryallwinnum(seat.maryWin);
    reply.set_ishztotalfreecount(seat.series);
  }
  client.Send(MsgID::MSGID_ENTER_SLOTO_RES, reply);
}

// The seat's last spin id is not moved, so after a refusal the client may send the same id again.
void SlotRoom::Refuse(Client& client, int code, int spinId) {
  pb::SlotoSpinRes reply;
  reply.set_iresultid(code);
  reply.set_iplayerid(client.account().id);
  reply.set_ispinid(spinId);
  client.Send(MsgID::MSGID_SLOTO_SPIN_RES, reply);
}

// A spin played and stored whose reply, as a faulty server's would, names free spins below none.
void SlotRoom::SendImpossible(Client& client, const pb::SlotoSpinRes& played) {
  // Changes a copy. The reply kept in the seat stays true, so asking for the same spin again, once
  // the count has run out, brings the real result.
  --impossibleReplies_;
  pb::SlotoSpinRes reply = played;
  reply.set_itotalfreespin(-1);
  reply.set_icurrentfreespin(-1);
  client.Send(MsgID::MSGID_SLOTO_SPIN_RES, reply);
}

slots::Grid SlotRoom::Draw(const MachineRules& rules) {
  slots::Grid grid;
  grid.reels = rules.reels;
  for (int reel = 0; reel < rules.reels; ++reel) {
    // Cells are drawn one by one from their reel's weights, not as stops on a strip. DrawWeighted
    // gives an index from 0, symbols start at 1.
    for (int row = 0; row < slots::kRows; ++row)
      grid.at(reel, row) = DrawWeighted(rules.weights[static_cast<size_t>(reel)]) + 1;
  }
  return grid;
}

void SlotRoom::GainExperience(Account& account, Seat& seat, int64_t stake) {
  // A stake of 5 chips earns 12 + 5 = 17, one of 25 chips 12 + 20 = 32, and a free spin, whose
  // stake is passed as 0, just 12.
  seat.exp += kExpPerSpin + static_cast<int>(std::min<int64_t>(stake / kChip, 20));
  const auto levels = tables().Rows<rows::PlayerExpInfo>();
  for (const rows::PlayerExpInfo* row : levels) {
    // The sum is compared with the row of the present level and is not set back when a level is
    // gained.
    if (row->keyid() != account.level || seat.exp < row->itotaleexp()) continue;
    // Leaving a level pays its chips.
    wallet().Give(account, row->ichips());
    ++account.level;
    // One level a spin at most: without the break, the next row could match the level just raised
    // and pay again.
    break;
  }
}

// Settles one spin for a player or the house: stake, grid, wins, experience, the reply and what
// the seat keeps for later requests. The caller has checked bet, lanes and spin id. Returns null
// if the stake cannot be taken; a free spin takes none.
std::shared_ptr<pb::SlotoSpinRes> SlotRoom::Play(Account& account, Seat& seat, const MachineRules& rules,
                                                 int64_t bet, size_t betPlace, int spinId, bool option) {
  Scripted next;
  auto& queue = scripted_[rules.roomType];
  // House spins leave the queue alone unless the control asked for one; otherwise the timer would
  // use up outcomes laid out for the player.
  if ((!account.house || houseScripted_) && !queue.empty()) {
    next = std::move(queue.front());
    queue.pop_front();
  }
  const slots::Grid grid = next.grid ? *next.grid : Draw(rules);
  // Noted before the count goes down, so the last free spin is still judged and reported as free.
  const bool free = seat.freeSpins > 0;
  const int lanes = option && rules.lanesWithOption > 0 ? rules.lanesWithOption : rules.lanes;
  const int64_t stake = bet * lanes;
  if (free) {
    --seat.freeSpins;
  } else if (!wallet().Take(account, stake)) {
    return nullptr;
  }
  SlotPay pay;
  int multiplier = 0;
  // A copy, since the last free spin clears the seat's kind below while the reply still has to
  // name it.
  const int freeKind = free ? seat.freeKind : 0;
  // The first feature that the rules have decides how the grid is judged; a machine with none of
  // the three must bring its own pay function.
  if (rules.freeChoice) {
    pay = WaysPay(grid, bet, lanes, rules.specials, free);
    if (freeKind >= 1 && freeKind <= 5) {
      const auto& offered = rules.freeChoice->multipliers[static_cast<size_t>(freeKind - 1)];
      // A scripted multiplier goes before a drawn one. A line win of 40,000 at 5 times becomes
      // 200,000; the floor of 1 keeps a scripted 0 from wiping out the win.
      multiplier = next.multiplier.value_or(offered.empty() ? 1 : chance().Pick(offered));
      pay.lineWin *= std::max(multiplier, 1);
    }
    // A free game is chosen only outside one.
    if (pay.choice && !free) seat.choice = rules.freeChoice->reportsKind ? (option ? 1 : 2) : 1;
    if (free && seat.freeSpins == 0) seat.freeKind = 0;
  } else if (rules.cascade) {
    pay = rules.cascade(grid, bet, chance(), next.refills);
  } else if (rules.ownReels) {
    pay = rules.ownReels(slots::ResultOfGrid(grid), bet, free, chance());
  } else {
    pay = rules.pay(grid, bet, betPlace, chance(), next.lucky);
  }
  if (next.freeSpins) {
    pay.freeSpins = *next.freeSpins;
    // The reply takes its free spins from the first step if there is one, so the scripted number
    // has to be put there as well.
    if (pay.first) pay.first->freeSpins = *next.freeSpins;
  }
  // A bonus left by the spin before must not be sent again with this one.
  seat.push.reset();
  if (rules.pushedBonus && next.push)
    seat.push = rules.pushedBonus(slots::ResultOfGrid(grid), bet, chance(), next.elements);
  // The pushed bonus is paid with the spin, here; the message that OnSpin sends afterwards only
  // shows it.
  if (seat.push) pay.bonusWin += seat.push->win;
  const int64_t win = pay.lineWin + pay.bonusWin;
  // The jackpot is kept out of what may be doubled.
  int64_t atStake = win;
  int64_t jackpot = 0;
  if (pay.jackpotRun) {
    // Dividing and multiplying by kChip rounds down to whole chips: from the opening 8,888,888
    // chips the run wins 444,444 and leaves 8,444,444.
    jackpot = jackpot_ / kJackpotShare / kChip * kChip;
    jackpot_ -= jackpot;
  }
  // The whole win is in the wallet from here on, even while it is at stake in a double-up, so the
  // double-ups move only the difference.
  wallet().Give(account, win + jackpot);
  wallet().Played(account, win + jackpot > 0);
  // Taken after this spin's own free spin is gone and before new ones are added: with 10 left and
  // 5 won, it is 9 and the reply names 14.
  const int freeBefore = seat.freeSpins;
  // A series begins with the spin that awards it (or with the free game chosen, below).
  if (!free && pay.freeSpins > 0) seat.seriesSpins = 0, seat.seriesWin = 0, seat.awardWin = win;
  if (free) ++seat.seriesSpins, seat.seriesWin += win;
  seat.freeSpins += pay.freeSpins;
  // Runs before the reply is filled, so that level, experience and chips in it include a level
  // gained by this spin.
  if (!account.house) GainExperience(account, seat, free ? 0 : stake);
  auto reply = std::make_shared<pb::SlotoSpinRes>();
  reply->set_iresultid(kResultSuccess);
  reply->set_iplayerid(account.id);
  const std::vector<int> numbers = slots::ResultOfGrid(grid);
  if (rules.middleRowOnly) {
    // The one-line machines send just the middle cell of each reel, though the whole grid was
    // drawn; the seat's board keeps all of it.
    for (int reel = 0; reel < grid.reels; ++reel) reply->add_result(grid.at(reel, 1));
  } else {
    for (const int number : numbers) reply->add_result(number);
  }
  reply->set_ispinid(spinId);
  *reply->mutable_stcurrentwin() = Long(pay.first ? pay.first->win : pay.namedWin.value_or(win));
  *reply->mutable_stcurrentjackpot() = Long(jackpot);
  reply->set_icurrentfreespin(pay.first ? pay.first->freeSpins : pay.freeSpins);
  // The free spins left after the step: the first step's, then each refill's.
  int freeLeft = freeBefore + (pay.first ? pay.first->freeSpins : pay.freeSpins);
  reply->set_itotalfreespin(freeLeft);
  // Refills of the last cascade that were not fetched are dropped; their chips were paid with that
  // spin.
  seat.fills.clear();
  for (const SlotPay::Step& step : pay.steps) {
    pb::SASlotoELMFill& fill = seat.fills.emplace_back();
    fill.set_chipnum(step.win);
    for (const int number : step.refill) fill.add_typelist(number);
    fill.set_icurrentfreespin(step.freeSpins);
    // With none left before, 5 from the first step and 3 from a refill, the reply names 5 and that
    // refill 8.
    freeLeft += step.freeSpins;
    fill.set_itotalfreespin(freeLeft);
  }
  // A bonus game shows its own win: the size of a win is that of its lines (or of the whole cascade).
  const int64_t sized = pay.lineWin;
  const int64_t big = rules.bigTimes * stake, mega = rules.megaTimes * stake;
  // A win is shown as big or as mega, not both, unless a script sets the two marks itself. Where
  // the pay function decides mega, its word replaces the size.
  const bool belowMega = pay.mega ? !*pay.mega : sized < mega;
  reply->set_icurrentbigwin(next.big.value_or(sized >= big && belowMega) ? 1 : 0);
  reply->set_icurrentmegawin(next.mega.value_or(pay.mega.value_or(sized >= mega)) ? 1 : 0);
  if (rules.shzBonus) {
    const bool awarding = !free && pay.freeSpins > 0;
    // The length of the series is kept through the free game, so that its replies and a new entry
    // can name it.
    if (awarding) seat.series = pay.freeSpins;
    seat.mary += pay.maryTimes;
    reply->set_ifirestjoinfree(awarding);
    reply->set_ifreeresult(free);
    reply->set_ishztotalfreecount(seat.series);
    reply->set_imarytime(seat.mary);
    // Whole stakes only: a win of 45,000 on a stake of 30,000 counts as 1.
    reply->set_ibetcount(static_cast<int32_t>(stake > 0 ? win / stake : 0));
    // Only a plain win goes to the double-up.
    if (free || awarding || seat.mary > 0 || !pay.gamble) atStake = 0;
    // Cleared after the reply took the number, so the last free spin still names its series.
    if (free && seat.freeSpins == 0) seat.series = 0;
    // A new spin opens a new double-up, and an answer from the last one must not be repeated for
    // it.
    seat.lastCompare.reset();
  }
  for (const int lucky : pay.lucky) reply->add_islotluckynum(lucky);
  if (multiplier > 0) reply->set_ifreebl(multiplier);
  if (rules.freeChoice && rules.freeChoice->reportsKind) reply->set_freetype(freeKind);
  reply->set_iusergrade(account.level);
  reply->set_iuserexp(seat.exp);
  reply->set_itotallottery(static_cast<int32_t>(account.points()));
  *reply->mutable_stplayermoney() = Long(account.chips());
  seat.stake = atStake;
  seat.lastBet = bet;
  seat.lastSpin = spinId;
  // Kept for OnSpin, which sends this same reply when the spin is asked for again.
  seat.last = reply;
  seat.board = pay.board ? slots::ResultOfGrid(*pay.board) : numbers;
  // What the spin's WIN shows: a cascade's every step, else what its reply names.
  seat.lastWin = pay.first ? win : reply->stcurrentwin().ilongvalue();
  return reply;
}

// A spin id already played is answered from the seat ahead of all checks on the bet, so a client
// that missed the reply gets it without paying twice. The reply goes to the whole room, the
// spinner included.
void SlotRoom::OnSpin(Client& client, const pb::SlotoSpinReq& request) {
  Account& account = client.account();
  Seat& seat = seats_[account.id];
  const MachineRules* rules = RulesOf(seat.room);
  if (refuseSpin_) {
    const int code = *refuseSpin_;
    refuseSpin_.reset();
    return Refuse(client, code, request.ispinid());
  }
  if (!rules) return Refuse(client, kBadSpin, request.ispinid());
  // The last spin again: its stored result, with no new stake.
  if (request.ispinid() == seat.lastSpin && seat.last) {
    if (impossibleReplies_ > 0) return SendImpossible(client, *seat.last);
    return client.Send(MsgID::MSGID_SLOTO_SPIN_RES, *seat.last);
  }
  const int64_t bet = request.stbetmoney().ilongvalue();
  const auto offered = std::ranges::find(bets_, bet);
  // On a machine without the option the wish for it is ignored, and the lanes must then be the
  // usual ones.
  const bool option = request.iisselect() && rules->lanesWithOption > 0;
  const int lanes = option ? rules->lanesWithOption : rules->lanes;
  // Ids go up by one: after spin 7, a 7 gets the stored result, an 8 is played, and a 9 is
  // refused.
  if (request.ispinid() != seat.lastSpin + 1 || request.iline() != lanes || offered == bets_.end())
    return Refuse(client, kBadSpin, request.ispinid());
  // No spin while a free game waits to be chosen, nor while marquee rounds are owed.
  if (seat.choice != 0 || (rules->shzBonus && seat.mary > 0))
    return Refuse(client, kBadSpin, request.ispinid());
  // Free spins need no chips, so a player with an empty wallet can still play them out.
  if (seat.freeSpins == 0 && account.chips() < bet * lanes)
    return Refuse(client, kTooPoorToSpin, request.ispinid());
  const auto reply = Play(account, seat, *rules, bet, static_cast<size_t>(offered - bets_.begin()),
                          request.ispinid(), option);
  if (!reply) return Refuse(client, kTooPoorToSpin, request.ispinid());
  if (loseReply_) {
    // Played and stored, but the reply never reaches the player, as when a connection drops.
    loseReply_ = false;
    return;
  }
  if (impossibleReplies_ > 0) return SendImpossible(client, *reply);
  SendToRoom(seat.room, MsgID::MSGID_SLOTO_SPIN_RES, *reply);
  // The bonus goes to the spinner alone, and after the reply it belongs to.
  if (seat.push) client.Send(seat.push->id, *seat.push->message);
}

// Doubles or quadruples the win at stake. As Play has already paid that win, a stake of 3,000
// guessed right by colour adds 3,000 and by suit 9,000, while a wrong guess takes the 3,000 back.
void SlotRoom::OnGuess(Client& client, const pb::SQSlotoGuess& request) {
  Account& account = client.account();
  Seat& seat = seats_[account.id];
  const MachineRules* rules = RulesOf(seat.room);
  pb::SASlotoGuess reply;
  // With nothing at stake the answer looks like a lost guess, but no chips move.
  if (!rules || !rules->guess || seat.stake <= 0) {
    reply.set_ret(0);
    reply.set_allwinnum(0);
    return client.Send(MsgID::MSGID_SLOTO_GUESS, reply);
  }
  // A colour wins one time in two and doubles; a suit one in four and quadruples.
  const bool colour = request.guesstype() == 1;
  // Drawn even if a scripted answer replaces it, so a script does not shift the course of chance.
  bool won = chance().Chance(colour ? 0.5f : 0.25f);
  if (!guesses_.empty()) {
    won = guesses_.front();
    guesses_.pop_front();
  }
  const int64_t stake = seat.stake;
  if (won) {
    const int64_t total = stake * (colour ? 2 : 4);
    wallet().Give(account, total - stake);
    reply.set_ret(1);
    reply.set_allwinnum(total);
    // The new total stays at stake and may be guessed on again, until a loss, a new spin or a new
    // entry.
    seat.stake = total;
  } else {
    // Some of the win may be spent by now; then what is left is taken, not refused.
    if (!wallet().Take(account, std::min(stake, account.chips())))
      Log::Warn("a lost guess could not take its stake");
    reply.set_ret(0);
    reply.set_allwinnum(0);
    seat.stake = 0;
  }
  client.Send(MsgID::MSGID_SLOTO_GUESS, reply);
}

// Grants the free game that a spin left to be chosen. A count of 0 tells the client that nothing
// was granted.
void SlotRoom::OnFreeChoice(Client& client, const pb::SlotFreeTypeReq& request) {
  Seat& seat = seats_[client.account().id];
  const MachineRules* rules = RulesOf(seat.room);
  const int kind = request.ifreetype();
  pb::SlotFreeTypeRes reply;
  reply.set_ifreetype(kind);
  reply.set_ifreecount(0);
  const bool valid = rules && rules->freeChoice && seat.choice != 0 && kind >= 1 && kind <= 5;
  if (!valid || grantNothing_ > 0) {
    // The pending choice is left in place, so the client may ask again and get its free game once
    // the count is used up.
    if (valid) --grantNothing_;
    return client.Send(MsgID::MSGID_SLOTO_FREE_TYPE, reply);
  }
  reply.set_ifreecount(GrantFreeGame(seat, *rules->freeChoice, kind));
  client.Send(MsgID::MSGID_SLOTO_FREE_TYPE, reply);
}

// The kind must be 1 to 5; callers see to that. Clearing the choice is what lets the player spin
// again.
int SlotRoom::GrantFreeGame(Seat& seat, const FreeChoice& choice, int kind) {
  const int spins = choice.spins[static_cast<size_t>(kind - 1)];
  // Totals start anew only if no free spins are left; otherwise the granted ones join the running
  // series.
  if (seat.freeSpins == 0 && spins > 0) seat.seriesSpins = 0, seat.seriesWin = 0;
  seat.freeSpins += spins;
  seat.freeKind = kind;
  seat.choice = 0;
  return spins;
}

// The elimination machine asks for each refill of its cascade in turn; past the last there is none.
void SlotRoom::OnFill(Client& client, const pb::SQSlotoELMFill& /*request*/) {
  // Moves no chips, as Play paid the whole cascade at once; a refill of 0 chips without symbols
  // tells the client that it is over.
  Seat& seat = seats_[client.account().id];
  pb::SASlotoELMFill reply;
  if (seat.fills.empty()) {
    reply.set_chipnum(0);
  } else {
    reply = std::move(seat.fills.front());
    seat.fills.pop_front();
  }
  client.Send(MsgID::MSGID_SLOTO_ELM_Fill, reply);
}

// Shz's rounds

void SlotRoom::ScriptShz(const Value& given) {
  if (!given["marquee"].IsNil()) {
    // { box, centre, exit = … } reaches here as members "1", "2" and "exit"; { box, centre } as a list.
    const Value& laid = given["marquee"];
    const auto item = [&](size_t place) -> const Value& {
      // Lists count from 0 and the named members from 1, hence the step between the two.
      return laid[place].IsNil() ? laid[std::to_string(place + 1)] : laid[place];
    };
    MarqueeRound round;
    round.box = static_cast<int>(item(0).Or<int64_t>(1));
    round.centre = item(1).As<std::vector<int>>();
    if (!laid["exit"].IsNil()) round.exit = laid["exit"].Or(false);
    marquees_.push_back(std::move(round));
  }
  if (!given["dice"].IsNil()) dice_.push_back(given["dice"].As<std::vector<int>>());
  if (!given["lose_dice"].IsNil()) loseCompare_ = given["lose_dice"].Or(false);
}

// A round stops on an exit box about one time in three; the centre reels match the stop box's symbol now
// and then.
SlotRoom::MarqueeRound SlotRoom::DrawMarquee() {
  MarqueeRound round;
  if (chance().Chance(kMaryExitChance)) {
    round.box = chance().Pick(kMaryExitBoxes);
  } else {
    do {
      // Drawn again until it is no exit box; otherwise exits would come more often than
      // kMaryExitChance says.
      round.box = chance().Range(1, slots::kMaryBoxes + 1);
    } while (slots::MaryRingSymbol(round.box) == slots::kMaryExit);
  }
  const int symbol = slots::MaryRingSymbol(round.box);
  for (int reel = 0; reel < slots::kMaryCentreReels; ++reel) {
    // The chance to match falls from reel to reel: 0.5, then 0.25, then about 0.17. Otherwise a
    // symbol from 2 to 9 is drawn, which may still match by luck. An exit box has nothing to
    // match.
    const bool match = symbol != slots::kMaryExit && chance().Chance(kMaryMatchChance / (reel + 1));
    round.centre.push_back(match ? symbol : chance().Range(2, 10));
  }
  return round;
}

// Plays one round of those a spin won. A round costs nothing, and its win is paid at once.
void SlotRoom::OnMarquee(Client& client, const pb::MarqueeSpinReQ& request) {
  Account& account = client.account();
  Seat& seat = seats_[account.id];
  const MachineRules* rules = RulesOf(seat.room);
  pb::MarqueeSpinRes reply;
  reply.set_isuccess(false);
  reply.set_marqueeindex(0);
  reply.set_iexit(false);
  // OnSpin allows no spin while rounds are owed, so the last bet is still that of the spin which
  // won them.
  const int64_t totalBet = seat.lastBet * (rules ? rules->lanes : 0);
  if (!rules || !rules->shzBonus || seat.mary <= 0 || request.stbetmoney() != totalBet) {
    Log::Warn("a marquee round that is not owed, or at another bet, is refused");
    return client.Send(MsgID::MSGID_SLOTO_MARQUEE_SPIN_RES, reply);
  }
  MarqueeRound round = DrawMarquee();
  if (!marquees_.empty()) {
    round = std::move(marquees_.front());
    marquees_.pop_front();
  }
  // A scripted centre may have any length: a short one is filled up with symbol 2, a long one cut.
  round.centre.resize(slots::kMaryCentreReels, 2);
  // Only an exit box uses up an owed round. With 2 owed, play goes on through other boxes and past
  // the first exit box, and ends at the second.
  if (slots::MaryRingSymbol(round.box) == slots::kMaryExit) --seat.mary;
  // A scripted exit ends it at once, and the rounds still owed are dropped below.
  const bool exit = round.exit.value_or(false) || seat.mary <= 0;
  const int64_t win = slots::MarqueeWin(round.box, round.centre, totalBet);
  wallet().Give(account, win);
  // The running total is for a client that enters again in the middle; it starts from 0 after the
  // exit.
  seat.maryWin += win;
  if (exit) {
    seat.mary = 0;
    seat.maryWin = 0;
  }
  reply.set_isuccess(true);
  reply.set_marqueeindex(round.box);
  for (const int symbol : round.centre) reply.add_spinresult(symbol);
  reply.set_iexit(exit);
  client.Send(MsgID::MSGID_SLOTO_MARQUEE_SPIN_RES, reply);
}

// The double-up: the win of the last plain spin, half of it or (when the chips cover a loss) twice it, on
// small, seven or big; a won round's win may go on as the next stake.
void SlotRoom::OnCompare(Client& client, const pb::CompareReQ& request) {
  Account& account = client.account();
  Seat& seat = seats_[account.id];
  // Area and money together tell a repeated request from a new one. The cut mark is cleared by the
  // first request after a return, since later on the same area and money may well be a fresh bet.
  const std::pair asked{request.betarea(), request.stbetmoney()};
  // The same request again after a cut: the answer it was given.
  if (std::exchange(seat.cut, false) && seat.lastCompare == asked)
    return client.Send(MsgID::MSGID_SLOTO_COMPARE_RES, seat.compared);
  const MachineRules* rules = RulesOf(seat.room);
  const int64_t money = request.stbetmoney();
  // With 5,000 at stake, 5,000 and 2,500 are taken, and 10,000 if the wallet holds that much. Half
  // of a stake of 1 is 0 and is refused.
  const bool staked = seat.stake > 0 && (money == seat.stake || (money == seat.stake / 2 && money > 0) ||
                                         (money == 2 * seat.stake && account.chips() >= money));
  if (!rules || !rules->shzBonus || !staked || request.betarea() < 0 || request.betarea() > 2)
    return Log::Warn("a double-up without that stake, or on no area, is not answered");
  std::vector<int> dice = {chance().Range(1, 7), chance().Range(1, 7)};
  if (!dice_.empty()) {
    dice = std::move(dice_.front());
    dice_.pop_front();
  }
  // A scripted throw that is not two dice counts as a sum of 0.
  const int sum = dice.size() == 2 ? dice[0] + dice[1] : 0;
  const slots::DiceArea area = slots::DiceAreaOf(sum);
  const bool won = static_cast<int>(area) == request.betarea();
  const int64_t win = won ? slots::DicePays(area, money) : 0;
  if (won) {
    // What DicePays gives includes the money laid, which is still in the wallet, so only the gain
    // is added.
    wallet().Give(account, win - money);
  } else if (!wallet().Take(account, money)) {
    Log::Warn("a lost double-up could not take its stake");
  }
  // The next stake is this round's win alone: after a bet of half, the other half is simply the
  // player's. A loss leaves 0 and ends the double-up.
  seat.stake = win;
  pb::CompareRes reply;
  for (const int die : dice) reply.add_diceresult(die);
  reply.set_stcurrentwin(win);
  reply.set_userchips(account.chips());
  seat.lastCompare = asked;
  seat.compared = reply;
  // Settled and kept, but the answer never reaches the player, as when a connection drops.
  if (std::exchange(loseCompare_, false)) return;
  client.Send(MsgID::MSGID_SLOTO_COMPARE_RES, reply);
}

void SlotRoom::SendToRoom(int32_t room, MsgID id, const pb::Message& message) const {
  for (Client* client : server_.clients()) {
    if (!client->bound()) continue;
    // Looked up without making a seat: a client may be signed in and not have entered a machine
    // here.
    const auto seat = seats_.find(client->account().id);
    if (seat != seats_.end() && seat->second.room == room) client->Send(id, message);
  }
}

// One house player, picked at random in each room that has been entered, spins by the same rules
// as a player, and the room sees the reply.
void SlotRoom::HouseSpin() {
  if (quiet_ && !houseScripted_) return;
  for (auto& [room, players] : house_) {
    const MachineRules* rules = RulesOf(room);
    if (!rules || players.empty()) continue;
    Account* account = wallet().Find(players[static_cast<size_t>(chance().Range(0, std::ssize(players)))]);
    if (!account) continue;
    Seat& seat = seats_[account->id];
    // Places 0 to 2: the house stays with the three lowest of the usual bets.
    const size_t place = static_cast<size_t>(chance().Range(0, 3));
    // A house player short of the stake is given ten stakes first, so the room does not run out of
    // spinning players.
    if (account->chips() < bets_[place] * rules->lanes)
      wallet().Give(*account, bets_[place] * rules->lanes * 10);
    if (const auto reply = Play(*account, seat, *rules, bets_[place], place, seat.lastSpin + 1))
      SendToRoom(room, MsgID::MSGID_SLOTO_SPIN_RES, *reply);
  }
}

// The player seated longest goes and a new one joins at the end of the list, so the number stays
// the same as long as there is a house player to spare.
void SlotRoom::HouseComesAndGoes() {
  if (quiet_) return;
  for (auto& [room, players] : house_) {
    pb::UpdateSlotsRoomMenberRes leave;
    if (!players.empty()) {
      const int32_t leaving = players.front();
      players.erase(players.begin());
      leave.set_ijoin(0);
      if (const Account* account = wallet().Find(leaving)) AddPlayer(*leave.add_astroomplayers(), *account);
      SendToRoom(room, MsgID::SLOTO_UPDATEROOMMEMBER_RES, leave);
    }
    for (const Account* candidate : wallet().house_players()) {
      if (std::ranges::find(players, candidate->id) != players.end()) continue;
      // The one who just left is already off the list and would otherwise be the first to qualify
      // again.
      if (!leave.astroomplayers().empty() && leave.astroomplayers(0).iplayerid() == candidate->id) continue;
      players.push_back(candidate->id);
      pb::UpdateSlotsRoomMenberRes join;
      join.set_ijoin(1);
      AddPlayer(*join.add_astroomplayers(), *candidate);
      SendToRoom(room, MsgID::SLOTO_UPDATEROOMMEMBER_RES, join);
      break;
    }
  }
}

// Adds 1,000 to 4,999 chips to the pool, whether or not anyone plays, and sends the new sum to all
// through the gate, not just to a room.
void SlotRoom::PushJackpot() {
  jackpot_ += chance().Range(1000, 5000) * kChip;
  pb::SlotsJackPotRes push;
  *push.mutable_sttotaljackpot() = Long(jackpot_);
  gate().Broadcast(MsgID::SLOTO_JACKPOT_RES, push);
}

}  // namespace hall::sandbox
