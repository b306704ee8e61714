/*
 * Runs one room's table, which timers carry from waiting through the countdown and a game to the
 * pause after it, and back. Arm holds the single pending step between phases, while TurnBegins
 * sets two more timers for a turn: one gives up for a slow player, the other moves a house player.
 * Players' requests and HouseActs both put moves to the round, take what it says was paid from the
 * wallet, then send the result, which opens the next turn or arms Finish. The wallet and the round
 * track the same stakes separately, so a payment has to reach both.
 */
#include "sandbox/games/cards/gold_flower/gold_flower_table.h"

#include <fmt/format.h>
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/base/log.h"
#include "protocol/result_code.h"
#include "sandbox/server.h"
#include "sandbox/wallet.h"

namespace hall::sandbox {
namespace {

constexpr double kHouseArrives = 0.6;
// How long the players' tables show a push before the next turn opens: the first after the ante and the deal,
// the others after the chips' flight, or after the comparison's panel.
constexpr double kFirstTurn = 3, kNextTurn = 0.5, kAfterCompare = 6.6;
constexpr double kOverAfter = 0.5, kOverAfterCompare = 1.2;
// These are the tags that GoldFlowerRound::AddScore takes, and they go out unchanged in the push.
constexpr int kRaise = 1, kFollow = 2, kAllIn = 3;
constexpr int kWaiting = 1, kCounting = 2, kRunning = 3;
// In cell scores, and ascending: HouseActs takes the first step that fits, and Start reads the
// last as the highest.
constexpr int kRaiseSteps[] = {2, 5, 10, 20};
// A house player sits down only with this many cell scores, and leaves below them.
constexpr int64_t kHouseStays = 100;

}  // namespace

GoldFlowerTable::GoldFlowerTable(int roomId, int64_t cellScore, GoldFlowerRules& rules, Server& server,
                                 Wallet& wallet, Random& chance, Timers& timers)
    : roomId_(roomId),
      cellScore_(cellScore),
      rules_(rules),
      server_(server),
      wallet_(wallet),
      chance_(chance),
      timers_(timers) {}

GoldFlowerTable::~GoldFlowerTable() {
  // The callbacks hold `this`, so none of them may outlive the table.
  timers_.Cancel(timer_);
  timers_.Cancel(turn_);
  timers_.Cancel(house_);
}

int GoldFlowerTable::Find(const Account& account) const {
  for (int seat = 0; seat < kSeats; ++seat) {
    // A seat marked `left` no longer answers for its account, though it keeps the account until
    // the game is over.
    if (seats_[seat].account == &account && !seats_[seat].left) return seat;
  }
  return -1;
}

// Stays true for a player who has left while the seat is still held, so the code that sends to a
// seat checks `left` as well.
bool GoldFlowerTable::Real(int seat) const { return seats_[seat].account && !seats_[seat].account->house; }

int GoldFlowerTable::Seated() const {
  return static_cast<int>(std::ranges::count_if(seats_, [](const Seat& s) { return s.account && !s.left; }));
}

bool GoldFlowerTable::Empty() const {
  for (int seat = 0; seat < kSeats; ++seat) {
    // House players do not count, so a table with nobody else is empty.
    if (Real(seat) && !seats_[seat].left) return false;
  }
  return true;
}

void GoldFlowerTable::SendToAll(MsgID id, const pb::Message& message) const {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (Real(seat) && !seats_[seat].left) server_.SendTo(*seats_[seat].account, id, message);
  }
}

void GoldFlowerTable::Arm(double seconds, void (GoldFlowerTable::*step)()) {
  timers_.Cancel(timer_);
  timer_ = timers_.After(seconds, [this, step] {
    // Cleared before the step runs, because the step may arm the next one, whose id would
    // otherwise be wiped.
    timer_ = 0;
    (this->*step)();
  });
}

pb::GoldFlower_PlayerData GoldFlowerTable::Record(int seat) const {
  const Account& account = *seats_[seat].account;
  pb::GoldFlower_PlayerData record;
  record.set_iplayerid(account.id);
  record.set_szuserhead(account.head);
  record.set_iseat(seat);
  record.set_sznickname(account.name);
  record.set_ilevel(account.level);
  record.set_ivip(account.vip);
  record.mutable_stchips()->set_ilongvalue(account.chips());
  return record;
}

void GoldFlowerTable::AddRecords(
    google::protobuf::RepeatedPtrField<pb::GoldFlower_PlayerData>& records) const {
  for (int seat = 0; seat < kSeats; ++seat) {
    // A player who left during a game stays listed until Finish clears the seat.
    if (seats_[seat].account) *records.Add() = Record(seat);
  }
}

pb::GoldFlower_JoinRoomRes GoldFlowerTable::RoomData() const {
  pb::GoldFlower_JoinRoomRes data;
  data.set_iresultid(kResultSuccess);
  data.set_iroomid(roomId_);
  AddRecords(*data.mutable_astplayers());
  data.set_serverticks(static_cast<int64_t>(timers_.now() * 1000));
  data.set_icellscore(static_cast<int32_t>(cellScore_));
  const double left = std::max(0.0, startsAt_ - timers_.now());
  switch (phase_) {
    case Phase::Waiting: data.set_gamestate(kWaiting); break;
    case Phase::Counting:
    // The pause after a game is shown as a countdown too, since startsAt_ then covers the pause
    // and the wait together.
    case Phase::Over: data.set_gamestate(kCounting); break;
    case Phase::Running: data.set_gamestate(kRunning); break;
  }
  // Rounded up, so 7.2 seconds left are sent as 8; a running game sends 0.
  data.set_gameclock(phase_ == Phase::Running ? 0 : static_cast<int64_t>(std::ceil(left)));
  return data;
}

void GoldFlowerTable::SendRoomData(Account& account) const {
  server_.SendTo(account, MsgID::MSGID_GOLDFLOWER_GET_ROOM_DATA, RoomData());
}

bool GoldFlowerTable::Join(Account& account) {
  if (Find(account) >= 0) return true;
  int free = -1;
  for (int seat = 0; seat < kSeats && free < 0; ++seat) {
    // A seat whose player left during the game still has its account, so it is not free yet.
    if (!seats_[seat].account) free = seat;
  }
  if (free < 0) return false;
  seats_[free] = Seat{.account = &account};
  // The others see the newcomer in a fresh description of the room; the newcomer asks for its own.
  const pb::GoldFlower_JoinRoomRes data = RoomData();
  for (int seat = 0; seat < kSeats; ++seat) {
    if (seat != free && Real(seat) && !seats_[seat].left && phase_ != Phase::Over)
      server_.SendTo(*seats_[seat].account, MsgID::MSGID_GOLDFLOWER_GET_ROOM_DATA, data);
  }
  // Only in this phase may timer_ be taken over: arming it in another would drop the pending
  // Start, Finish or AfterGame.
  if (phase_ == Phase::Waiting) Arm(kHouseArrives, &GoldFlowerTable::FillWithHouse);
  return true;
}

// House players sit down on free seats until there are as many as the rules ask, and the wait begins.
void GoldFlowerTable::FillWithHouse() {
  int house = static_cast<int>(
      std::ranges::count_if(seats_, [](const Seat& s) { return s.account && s.account->house && !s.left; }));
  for (Account* player : wallet_.house_players()) {
    // House players already seated are counted, so running this again only tops the table up.
    if (house >= rules_.housePlayers) break;
    int free = -1;
    for (int seat = 0; seat < kSeats && free < 0; ++seat) {
      if (!seats_[seat].account) free = seat;
    }
    if (free < 0) break;
    const bool seated = std::ranges::any_of(seats_, [&](const Seat& s) { return s.account == player; });
    // At a cell score of 1 a house player needs 100 chips; one with less is passed over and the
    // next is tried.
    if (seated || player->chips() < kHouseStays * cellScore_ * kChip) continue;
    seats_[free] = Seat{.account = player};
    ++house;
  }
  MaybeCount();
}

// Starts or stops the countdown to suit who is seated, then sends everyone the room. A countdown
// already running keeps its time while two or more are seated, and a game or the pause after it is
// left alone.
void GoldFlowerTable::MaybeCount() {
  if (phase_ == Phase::Running || phase_ == Phase::Over) return;
  if (Empty()) {
    // timer_ may still hold Start here, which is harmless to the phase because Start counts the
    // seats again and comes back.
    phase_ = Phase::Waiting;
    return;
  }
  if (Seated() >= 2 && phase_ != Phase::Counting) {
    phase_ = Phase::Counting;
    startsAt_ = timers_.now() + rules_.waitSeconds;
    Arm(rules_.waitSeconds, &GoldFlowerTable::Start);
  } else if (Seated() < 2) {
    timers_.Cancel(timer_);
    phase_ = Phase::Waiting;
  }
  const pb::GoldFlower_JoinRoomRes data = RoomData();
  SendToAll(MsgID::MSGID_GOLDFLOWER_GET_ROOM_DATA, data);
}

void GoldFlowerTable::Start() {
  if (Seated() < 2 || Empty()) return MaybeCount();
  std::array<std::optional<int64_t>, kSeats> money;
  for (int seat = 0; seat < kSeats; ++seat) {
    // A seat without an entry is not dealt in, so whoever sits down later waits for the next game.
    if (seats_[seat].account && !seats_[seat].left) money[seat] = seats_[seat].account->chips();
  }
  // The banker moves on to the next seated player each game, unless a journey names the seat.
  int from = banker_ + 1;
  if (rules_.banker) from = *rules_.banker;
  // A named banker serves one game, and so does a stacked deal, which is popped from its queue
  // below.
  rules_.banker.reset();
  int banker = -1;
  for (int step = 0; step < kSeats && banker < 0; ++step) {
    // With the last banker on 1 and seats 0, 1 and 4 taken, the search tries 2 and 3 and stops at
    // 4. At least two are seated by now, so it finds one.
    if (money[(from + step) % kSeats]) banker = (from + step) % kSeats;
  }
  banker_ = banker;
  std::array<std::vector<int>, kSeats> stacked;
  if (!rules_.deals.empty()) {
    stacked = std::move(rules_.deals.front());
    rules_.deals.pop_front();
  }
  const std::vector<GoldFlowerHand> hands = DealGoldFlower(chance_, kSeats, stacked);
  round_ = std::make_unique<GoldFlowerRound>(cellScore_, banker, money, hands);
  phase_ = Phase::Running;
  for (int seat = 0; seat < kSeats; ++seat) {
    // The round has already taken the antes from its copy of the money. The wallet has to pay the
    // same sums, which is why `staked` is used and not the cell score: a poor seat may have paid
    // less.
    if (money[seat] && !wallet_.Take(*seats_[seat].account, round_->seat(seat).staked))
      Log::Warn("gold flower: {} cannot pay the ante", seats_[seat].account->id);
  }
  pb::CMD_S2C_GameStart start;
  start.set_lcellscore(static_cast<int32_t>(cellScore_));
  // In whole chips, the top raise at the doubled price of a hand that was looked at: 1 * 20 * 2 =
  // 40 at a cell score of 1.
  start.set_lusermaxscore(static_cast<int32_t>(cellScore_ * kRaiseSteps[3] * 2));
  start.set_wbankuser(banker);
  start.set_wcurrentuser(banker);
  for (int seat = 0; seat < kSeats; ++seat) {
    // Every seat gets an entry here, so the index is the seat; the player list skips those not
    // dealt in and carries the seat number instead.
    start.add_cbplaystatus(round_->seat(seat).playing);
    if (!round_->seat(seat).playing) continue;
    pb::GoldFlowerPlayerData& player = *start.add_playerdataarr();
    player.set_userid(seats_[seat].account->id);
    player.set_seatid(seat);
    player.mutable_ichip()->set_ilongvalue(seats_[seat].account->chips());
  }
  start.set_wcurrough(round_->round());
  start.set_addtime(fmt::format("{}", rules_.followAfter));
  SendToAll(MsgID::MSGID_GOLDFLOWER_GAME_START, start);
  TurnBegins(kFirstTurn);
}

void GoldFlowerTable::TurnBegins(double delay) {
  // The last turn's timers have to go first, or they would act on the new turn.
  timers_.Cancel(turn_);
  timers_.Cancel(house_);
  turnSeat_ = round_->turn();
  // The delay lengthens both timers: with a delay of 3, a turn of 17 and a thinking time of 1.5, a
  // house player acts after 4.5 seconds and the turn runs out after 20.
  turn_ = timers_.After(delay + rules_.turnSeconds, [this] {
    turn_ = 0;
    TurnTimedOut();
  });
  if (!Real(turnSeat_))
    house_ = timers_.After(delay + rules_.houseThinks, [this] {
      house_ = 0;
      HouseActs();
    });
}

void GoldFlowerTable::TurnTimedOut() {
  if (phase_ != Phase::Running || !round_) return;
  // Once the game is decided the phase stays Running until Finish. A turn timer that fires in
  // between does nothing, because the round then refuses the give-up.
  if (const auto step = round_->GiveUp(turnSeat_)) SendGiveUp(*step);
}

int64_t GoldFlowerTable::Stake(int seat, int64_t amount) {
  // A free comparison pays 0 and does not touch the wallet.
  if (amount > 0 && !wallet_.Take(*seats_[seat].account, amount))
    Log::Warn("gold flower: {} cannot pay {}", seats_[seat].account->id, amount);
  return amount;
}

void GoldFlowerTable::AddScore(Account& account, int64_t score, int tag) {
  const int seat = Find(account);
  if (seat < 0 || phase_ != Phase::Running) return;
  // The round checks the turn, the price and the money, so a refused stake ends here with nothing
  // sent.
  if (const auto step = round_->AddScore(seat, score, tag)) {
    // The wallet pays before the push is built, because the push carries each player's remaining
    // chips.
    Stake(seat, step->paid);
    SendStep(*step, tag);
  }
}

void GoldFlowerTable::SendStep(const GoldFlowerRound::Step& step, int tag) {
  pb::GoldFlowerUserAddScoreS2C push;
  push.set_lcurrenttimes(static_cast<int32_t>(round_->currentTimes()));
  push.set_lcurrentuser(step.next);
  push.set_laddscoreuser(step.seat);
  push.set_lscore(static_cast<int32_t>(step.paid));
  push.set_wcurrough(step.round);
  push.set_waddtag(tag);
  AddRecords(*push.mutable_astplayers());
  SendToAll(MsgID::MSGID_GOLDFLOWER_ADD_SCORE, push);
  if (step.lost >= 0) {
    // Both went all in: the hands are compared before everyone's eyes.
    GoldFlowerRound::Step shown = step;
    // The stake went out in the push above, so the comparison reports none. SendCompare then arms
    // the end of the game itself, hence the return.
    shown.paid = 0;
    return SendCompare(shown, false);
  }
  if (round_->over()) return Arm(kOverAfter, &GoldFlowerTable::Finish);
  TurnBegins(kNextTurn);
}

void GoldFlowerTable::Look(Account& account) {
  const int seat = Find(account);
  if (seat < 0 || phase_ != Phase::Running) return;
  // Since a look may come off the turn and never moves it, the turn's timers are left running.
  const auto step = round_->Look(seat);
  if (!step) return;
  pb::GoldFlowerUserLookCardS2C push;
  push.set_currentuserseatid(seat);
  for (int s = 0; s < kSeats; ++s) push.add_mingzhu(round_->seat(s).looked);
  push.set_wcurrough(step->round);
  for (int s = 0; s < kSeats; ++s) {
    if (!Real(s) || seats_[s].left) continue;
    pb::GoldFlowerUserLookCardS2C told = push;
    // The cards go to the looker alone.
    if (s == seat) {
      for (const int card : round_->seat(seat).hand) told.add_usercardarray(card);
    }
    server_.SendTo(*seats_[s].account, MsgID::MSGID_GOLDFLOWER_LOOK_CART, told);
  }
}

void GoldFlowerTable::GiveUp(Account& account) {
  const int seat = Find(account);
  // The round would also accept a give-up off the turn, which Exit relies on, so a player's own
  // request is checked here.
  if (seat < 0 || phase_ != Phase::Running || seat != round_->turn()) return;
  if (const auto step = round_->GiveUp(seat)) SendGiveUp(*step);
}

void GoldFlowerTable::SendGiveUp(const GoldFlowerRound::Step& step) {
  pb::GoldFlowerUserGiveUpS2C push;
  push.set_currentuserseatid(step.next);
  push.set_giveupuserseatid(step.seat);
  push.set_wcurrough(step.round);
  SendToAll(MsgID::MSGID_GOLDFLOWER_GIVE_UP, push);
  if (round_->over()) return Arm(kOverAfter, &GoldFlowerTable::Finish);
  // If the turn has not moved, its timers keep the time they have left.
  if (round_->turn() != turnSeat_) TurnBegins(kNextTurn);
}

void GoldFlowerTable::Compare(Account& account, int other, int64_t score, bool forced) {
  const int seat = Find(account);
  if (seat < 0 || phase_ != Phase::Running || seat != round_->turn()) return;
  // The price sent has to be the round's current one: a comparison priced before the seat looked
  // is refused, as its cost has doubled since. A forced one is free and skips this.
  if (!forced && score != round_->FollowCost(seat)) return;
  if (const auto step = round_->Compare(seat, other, forced)) {
    Stake(seat, step->paid);
    SendCompare(*step, forced);
  }
}

void GoldFlowerTable::SendCompare(const GoldFlowerRound::Step& step, bool forced) {
  pb::GoldFlowerUserCompareCardS2C push;
  push.set_lcurrentuser(step.next);
  push.add_lcompareusers(step.seat);
  push.add_lcompareusers(step.other);
  push.set_llostuser(step.lost);
  push.set_wcurrough(step.round);
  push.set_zcompareuser(step.seat);
  push.set_lscore(static_cast<int32_t>(step.paid));
  AddRecords(*push.mutable_astplayers());
  push.set_ltag(forced ? 1 : 0);
  SendToAll(MsgID::MSGID_GOLDFLOWER_COMPARE_POKER, push);
  if (round_->over()) return Arm(kOverAfterCompare, &GoldFlowerTable::Finish);
  // After a forced win the turn stays with the same seat, and this opens it again so that its next
  // comparison can follow.
  TurnBegins(kAfterCompare);
}

void GoldFlowerTable::Finish() {
  timers_.Cancel(turn_);
  timers_.Cancel(house_);
  const int winner = round_->winner();
  // The pot reaches the wallet only here, before the records below are filled, so they show the
  // chips after the game.
  if (winner >= 0 && seats_[winner].account) wallet_.Give(*seats_[winner].account, round_->pot());
  for (int seat = 0; seat < kSeats; ++seat) {
    // A stake above zero marks those who played; someone who sat down during the game has none.
    if (seats_[seat].account && round_->seat(seat).staked > 0)
      wallet_.Played(*seats_[seat].account, seat == winner);
  }
  const auto results = round_->Results();
  pb::GoldFlowerGameOverS2C over;
  for (int seat = 0; seat < kSeats; ++seat) {
    over.add_lgamescore(ChipsText(results[seat]));
    pb::GoldFlowerCardData& cards = *over.add_cbcarddata();
    // A seat not dealt in keeps its zero score and an empty card entry, so both lists stay indexed
    // by seat.
    if (!round_->seat(seat).playing) continue;
    for (const int card : round_->seat(seat).hand) cards.add_lcarddata(card);
  }
  over.set_wcurrough(round_->round());
  AddRecords(*over.mutable_astplayers());
  SendToAll(MsgID::MSGID_GOLDFLOWER_GAME_OVER, over);
  phase_ = Phase::Over;
  // With a restart of 11 seconds and a wait of 8 the clock starts at 19. MaybeCount sets it again
  // when the wait itself begins.
  startsAt_ = timers_.now() + rules_.restartSeconds + rules_.waitSeconds;
  for (int seat = 0; seat < kSeats; ++seat) {
    // Leavers' seats are held until now so that their stakes, cards and records could go into the
    // results above.
    if (seats_[seat].left) seats_[seat] = Seat{};
  }
  Arm(rules_.restartSeconds, &GoldFlowerTable::AfterGame);
}

// The players who played on stay; house players who can no longer pay leave, and others fill their seats.
void GoldFlowerTable::AfterGame() {
  round_.reset();
  for (int seat = 0; seat < kSeats; ++seat) {
    const Account* player = seats_[seat].account;
    if (player && player->house && player->chips() < kHouseStays * cellScore_ * kChip) Free(seat);
  }
  // This has to come before FillWithHouse, because MaybeCount returns at once in the Over phase
  // and no countdown would start.
  phase_ = Phase::Waiting;
  if (Empty()) {
    // Only house players can be left here, and they are dropped without a message, as nobody is
    // there to hear it.
    seats_ = {};
    return;
  }
  FillWithHouse();
}

void GoldFlowerTable::Free(int seat) {
  if (!seats_[seat].account) return;
  pb::GoldFlower_QuitRoomRes departure;
  departure.set_iresultid(kResultSuccess);
  departure.set_iplayerid(seats_[seat].account->id);
  departure.set_iroomid(roomId_);
  departure.set_igamestate(phase_ == Phase::Waiting ? kWaiting : kCounting);
  // Sent while the seat still has its account; a leaver already marked `left` is passed over.
  SendToAll(MsgID::MSGID_GOLDFLOWER_EXIT_ROOM, departure);
  seats_[seat] = Seat{};
}

void GoldFlowerTable::Exit(Account& account) {
  const int seat = Find(account);
  pb::GoldFlower_QuitRoomRes reply;
  reply.set_iresultid(kResultSuccess);
  reply.set_iplayerid(account.id);
  reply.set_iroomid(roomId_);
  // Someone without a seat is still told that the exit succeeded.
  if (seat < 0) return server_.SendTo(account, MsgID::MSGID_GOLDFLOWER_EXIT_ROOM, reply);
  const bool dealt = phase_ == Phase::Running && round_->seat(seat).playing;
  if (!dealt) {
    // The leaver hears it too, before the seat is freed.
    if (Real(seat)) server_.SendTo(account, MsgID::MSGID_GOLDFLOWER_EXIT_ROOM, reply);
    // Marked before Free, so its message goes to the others and the leaver does not hear twice.
    seats_[seat].left = true;
    Free(seat);
    return MaybeCount();
  }
  // Left during a game it was dealt into: the seat stays taken until the game is over, and gives up if it
  // had not.
  reply.set_igamestate(kRunning);
  if (!round_->seat(seat).in()) {
    if (Real(seat)) server_.SendTo(account, MsgID::MSGID_GOLDFLOWER_EXIT_ROOM, reply);
    seats_[seat].left = true;
    return;
  }
  // The leaver hears this as well, because `left` is set only afterwards.
  SendToAll(MsgID::MSGID_GOLDFLOWER_EXIT_ROOM, reply);
  seats_[seat].left = true;
  // Read before GiveUp, which moves the turn on.
  const bool onTurn = seat == round_->turn();
  const auto step = round_->GiveUp(seat);
  if (!step) return;
  if (round_->over()) return Arm(kOverAfter, &GoldFlowerTable::Finish);
  // When the leaver was not on turn, the others hear just the exit and the current turn's timers
  // run on.
  if (onTurn) SendGiveUp(*step);
}

void GoldFlowerTable::Refill() {
  if (phase_ == Phase::Waiting && !Empty()) FillWithHouse();
}

void GoldFlowerTable::HouseLeaves(int seat) {
  // A real player's seat is refused, so this removes house players only.
  if (seat < 0 || seat >= kSeats || !seats_[seat].account || Real(seat)) return;
  Exit(*seats_[seat].account);
}

// A house player's turn: the moves that a journey gave it first, then by chance: look from the second
// round, compare from the third, now and then raise or give up, mostly follow; one who cannot pay the
// follow compares, forced.
void GoldFlowerTable::HouseActs() {
  // The turn may have moved or the game ended since the timer was set.
  if (phase_ != Phase::Running || !round_ || round_->turn() != turnSeat_ || Real(turnSeat_)) return;
  const int seat = turnSeat_;
  const GoldFlowerRound::Seat& own = round_->seat(seat);
  std::deque<GoldFlowerMove>& planned = rules_.moves[seat];
  GoldFlowerMove move = GoldFlowerMove::Think;
  if (!planned.empty()) {
    // A planned Think uses up its place in the queue and leaves the choice to chance.
    move = planned.front();
    planned.pop_front();
  }
  if (move == GoldFlowerMove::Think) {
    const int round = round_->round();
    // One roll is split by rising thresholds. Spread evenly over 0 to 1 and with no all in yet, it
    // gives up 8%, raises 17% and follows 75% of the time in rounds 1 and 2; from round 3 it
    // compares 30% and follows 70%. The chance to look is drawn separately and comes first.
    const float roll = chance_.Share();
    if (round >= 2 && !own.looked && chance_.Chance(0.35f))
      move = GoldFlowerMove::Look;
    else if (round_->allInStake() != 0)
      move = roll < 0.5f ? GoldFlowerMove::AllIn : GoldFlowerMove::GiveUp;
    else if (round >= 3 && roll < 0.3f)
      move = GoldFlowerMove::Compare;
    else if (roll < 0.08f)
      move = GoldFlowerMove::GiveUp;
    else if (roll < 0.25f)
      move = GoldFlowerMove::Raise;
    else
      move = GoldFlowerMove::Follow;
  }
  if (move == GoldFlowerMove::Look) {
    // Looking does not end the turn: the player thinks again.
    if (const auto step = round_->Look(seat)) {
      pb::GoldFlowerUserLookCardS2C push;
      push.set_currentuserseatid(seat);
      for (int s = 0; s < kSeats; ++s) push.add_mingzhu(round_->seat(s).looked);
      push.set_wcurrough(step->round);
      SendToAll(MsgID::MSGID_GOLDFLOWER_LOOK_CART, push);
    }
    // Only the house timer is set again; the turn's own limit keeps running from when the turn
    // opened.
    house_ = timers_.After(rules_.houseThinks, [this] {
      house_ = 0;
      HouseActs();
    });
    return;
  }
  const int64_t follow = round_->FollowCost(seat);
  // Overrides whatever move was chosen: a looked seat holding 3000 at a multiple of 2 cannot pay
  // 4000, so it compares. That costs nothing, so there is no Stake.
  if (follow > own.money) {
    if (const auto step = round_->Compare(seat, -1, true)) SendCompare(*step, true);
    return;
  }
  if (move == GoldFlowerMove::Raise) {
    for (const int times : kRaiseSteps) {
      const int64_t score = times * cellScore_ * kChip * (own.looked ? 2 : 1);
      // Picks the lowest step above the current multiple that the seat can pay: at a cell score of
      // 1 and a multiple of 5 that is 10, which costs 10000, or 20000 after looking.
      if (times * cellScore_ <= round_->currentTimes() || score > own.money) continue;
      if (const auto step = round_->AddScore(seat, score, kRaise)) {
        Stake(seat, step->paid);
        return SendStep(*step, kRaise);
      }
    }
    move = GoldFlowerMove::Follow;
  }
  if (move == GoldFlowerMove::AllIn && round_->left() == 2) {
    int64_t stake = round_->allInStake();
    if (stake == 0) {
      stake = INT_MAX;
      for (int s = 0; s < kSeats; ++s) {
        const GoldFlowerRound::Seat& in = round_->seat(s);
        // The first all in is the most that both seats can match, counted as if unlooked: 9000
        // unlooked against 10000 looked gives min(9000, 5000) = 5000, so the looked seat puts in
        // 10000 and the other 5000.
        if (in.in()) stake = std::min(stake, in.looked ? in.money / 2 : in.money);
      }
    }
    // Capped because the push carries the score as a 32-bit number.
    const int64_t score = std::min<int64_t>(stake * (own.looked ? 2 : 1), INT_MAX);
    if (const auto step = round_->AddScore(seat, score, kAllIn)) {
      Stake(seat, step->paid);
      return SendStep(*step, kAllIn);
    }
    // The round refuses an answer that costs more than the seat holds, and the seat then gives up.
    move = GoldFlowerMove::GiveUp;
  }
  if (move == GoldFlowerMove::Compare && round_->round() >= 3) {
    std::vector<int> others;
    for (int s = 0; s < kSeats; ++s) {
      if (s != seat && round_->seat(s).in()) others.push_back(s);
    }
    if (!others.empty()) {
      if (const auto step = round_->Compare(seat, chance_.Pick(others), false)) {
        Stake(seat, step->paid);
        return SendCompare(*step, false);
      }
    }
  }
  if (move == GoldFlowerMove::GiveUp) {
    if (const auto step = round_->GiveUp(seat)) return SendGiveUp(*step);
  }
  // Moves that found no use above end up here, such as an all in with three seats still in or a
  // comparison before round 3.
  if (const auto step = round_->AddScore(seat, follow, kFollow)) {
    Stake(seat, step->paid);
    return SendStep(*step, kFollow);
  }
  // A refused follow becomes a give-up, so the house player does not sit out the rest of its turn.
  if (const auto step = round_->GiveUp(seat)) SendGiveUp(*step);
}

}  // namespace hall::sandbox
