/*
 * Runs one table of three seats from the first arrival through bidding, doubling and play to the
 * payout, then waits for the next deal. Two timers drive it: one holds the table's next step, such
 * as the end of the current turn, and the other lets the house act for its own seats and for
 * players who left. Requests, timeouts and the house all end in Bid, Double or Played, which push
 * the move, change the state and start the next turn. Those three do not check the move; their
 * callers settle that first.
 */
#include "sandbox/games/cards/landlord/landlord_table.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "protocol/result_code.h"
#include "sandbox/server.h"
#include "sandbox/wallet.h"

namespace hall::sandbox {
namespace {

// Three hands of 17 and a bottom of 3 use up the deck of 54.
constexpr int kHandSize = 17, kBottomSize = 3, kTopBid = 3;
constexpr int kRefused = 10010;
// Seconds. If the house bids first in a deal, it waits kDealShown on top of its thinking time; its
// later moves do not.
constexpr double kHouseArrives = 0.6, kDealAfter = 1.0, kDealShown = 2.0, kRedealAfter = 1.5;
constexpr int kBid = 1, kDouble = 2, kPlay = 3;

bool HoldsAll(const std::vector<int>& hand, const std::vector<int>& cards) {
  // Each match is taken out of a copy, so a card named twice must be held twice: 103, 103 fails
  // against a hand with one 103.
  std::vector<int> left = hand;
  for (const int card : cards) {
    const auto found = std::ranges::find(left, card);
    if (found == left.end()) return false;
    left.erase(found);
  }
  return true;
}

// The house's bid: twos, jokers and bombs make a hand worth the landlord's role.
int Strength(const std::vector<int>& hand) {
  std::array<int, 18> counts{};
  for (const int card : hand) ++counts[LandlordRank(card)];
  // Two twos and the big joker make 2 + 2 = 4, a bid of 2. Four twos count 4 as twos and 2 more as
  // a bomb, which makes 6 and a bid of 3.
  int strength = counts[15] + 2 * (counts[16] + counts[17]);
  for (int rank = 3; rank <= 15; ++rank) strength += counts[rank] == 4 ? 2 : 0;
  return strength >= 6 ? 3 : strength >= 4 ? 2 : strength >= 3 ? 1 : 0;
}

}  // namespace

LandlordTable::LandlordTable(int64_t baseBet, LandlordRules& rules, Server& server, Wallet& wallet,
                             Random& chance, Timers& timers)
    : baseBet_(baseBet), rules_(rules), server_(server), wallet_(wallet), chance_(chance), timers_(timers) {}

LandlordTable::~LandlordTable() {
  // The callbacks of both timers hold `this`, so neither may outlive the table.
  timers_.Cancel(timer_);
  timers_.Cancel(house_);
}

int LandlordTable::Find(const Account& account) const {
  for (int seat = 0; seat < kSeats; ++seat) {
    // Seats are matched by address, so an account has to stay in place while it sits here.
    if (seats_[seat].account == &account) return seat;
  }
  return -1;
}

bool LandlordTable::Real(int seat) const { return seats_[seat].account && !seats_[seat].account->house; }

// The seats the house acts for. A player who is only offline is not among them: his turns run out
// instead.
bool LandlordTable::Auto(int seat) const { return !Real(seat) || seats_[seat].left; }

bool LandlordTable::Empty() const {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (Real(seat) && !seats_[seat].left) return false;
  }
  return true;
}

void LandlordTable::SendToAll(MsgID id, const pb::Message& message) const {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (Real(seat) && !seats_[seat].left) server_.SendTo(*seats_[seat].account, id, message);
  }
}

void LandlordTable::Arm(double seconds, void (LandlordTable::*step)()) {
  // There is one next step at a time. Arming a new one drops the old, so a bid or play made in
  // time also cancels its timeout.
  timers_.Cancel(timer_);
  timer_ = timers_.After(seconds, [this, step] {
    // Cleared before the step runs, because the step may arm the next one and that id must stay.
    timer_ = 0;
    (this->*step)();
  });
}

bool LandlordTable::Join(Account& account) {
  if (const int seat = Find(account); seat >= 0) {
    Seat& mine = seats_[seat];
    const bool wasOffline = mine.offline;
    mine.offline = mine.left = false;
    if (wasOffline) {
      pb::LandlordsPlayerStatusS2C online;
      online.set_userid(account.id);
      online.set_status(0);
      SendToAll(MsgID::MSGID_LANDLORDS_PLAYER_STATUS, online);
    }
    return true;
  }
  const auto free = std::ranges::find(seats_, nullptr, &Seat::account);
  if (free == seats_.end()) return false;
  *free = Seat{.account = &account, .ready = true};
  pb::LandlordsPlayerJoinS2C arrival;
  *arrival.mutable_playerdata() = Record(static_cast<int>(free - seats_.begin()), -1);
  for (int seat = 0; seat < kSeats; ++seat) {
    if (Real(seat) && seats_[seat].account != &account)
      server_.SendTo(*seats_[seat].account, MsgID::MSGID_LANDLORDS_PLAYER_JOIN, arrival);
  }
  // Each arrival starts this wait afresh, so the free seats stay open to real players a little
  // longer.
  if (phase_ == Phase::Waiting || phase_ == Phase::Settled) Arm(kHouseArrives, &LandlordTable::FillWithHouse);
  return true;
}

// House players sit down on the free seats, one after another, and the deal starts once all are ready.
void LandlordTable::FillWithHouse() {
  for (Account* house : wallet_.house_players()) {
    const auto free = std::ranges::find(seats_, nullptr, &Seat::account);
    if (free == seats_.end()) break;
    const bool seated = std::ranges::any_of(seats_, [&](const Seat& s) { return s.account == house; });
    // The house has to hold 100 base bets, ten times what OnJoin asks of a player: 50 chips at a
    // base bet of 500.
    if (seated || house->chips() < 100 * baseBet_) continue;
    *free = Seat{.account = house, .ready = true};
    pb::LandlordsPlayerJoinS2C arrival;
    *arrival.mutable_playerdata() = Record(static_cast<int>(free - seats_.begin()), -1);
    SendToAll(MsgID::MSGID_LANDLORDS_PLAYER_JOIN, arrival);
  }
  MaybeStart();
}

void LandlordTable::MaybeStart() {
  if (phase_ != Phase::Waiting && phase_ != Phase::Settled) return;
  for (const Seat& seat : seats_) {
    // After a deal a real player is not ready until he sends Continue, so one who has not done so
    // holds up the next deal.
    if (!seat.account || !seat.ready) return;
  }
  Arm(kDealAfter, &LandlordTable::Deal);
}

void LandlordTable::Free(int seat) {
  if (!seats_[seat].account) return;
  pb::LandlordsExitRoomS2C departure;
  departure.set_userid(seats_[seat].account->id);
  departure.set_result(kResultSuccess);
  // Pushed before the seat is cleared, so a player who leaves between deals gets it too, as the
  // answer to his Exit.
  SendToAll(MsgID::MSGID_LANDLORDS_EXIT_ROOM, departure);
  seats_[seat] = Seat{};
  // With the last real player gone nothing may fire any more: the timers stop, the house players
  // get up and the table waits for a new arrival.
  if (Empty()) {
    timers_.Cancel(timer_);
    timers_.Cancel(house_);
    seats_ = {};
    phase_ = Phase::Waiting;
  }
}

pb::LandlordsPlayerData LandlordTable::Record(int seat, int asker) const {
  const Seat& s = seats_[seat];
  pb::LandlordsPlayerData record;
  record.set_userid(s.account->id);
  record.set_username(s.account->name);
  record.set_usergoldnum(s.account->chips());
  const bool running = phase_ == Phase::Bidding || phase_ == Phase::Doubling || phase_ == Phase::Playing;
  // Other players' cards go out as 0, so only their number shows; with an asker of -1 this holds
  // for the whole table.
  for (const int card : s.hand) {
    if (running) record.add_handpoker(seat == asker ? card : 0);
  }
  for (const int card : s.lastPlay) record.add_throwpoker(card);
  record.set_idonot(running && s.passed ? 1 : 0);
  record.set_ilandlord(running && seat == landlord_);
  record.set_seatid(seat);
  if (phase_ == Phase::Bidding && s.bid >= 0) record.set_calllandlordres(s.bid);
  if (phase_ == Phase::Doubling && s.doubled >= 0) record.set_multipleres(s.doubled);
  record.set_headurl(s.account->head);
  record.set_status(s.offline ? 1 : 0);
  return record;
}

void LandlordTable::SendRoomData(Account& account) const {
  const int asker = Find(account);
  pb::LandlordsGetRoomDataS2C data;
  data.set_basebet(ChipsText(baseBet_));
  for (int bid = 1; bid <= kTopBid; ++bid) data.add_robscoretype(bid);
  const bool running = phase_ == Phase::Bidding || phase_ == Phase::Doubling || phase_ == Phase::Playing;
  data.set_igamestart(running);
  for (int seat = 0; seat < kSeats; ++seat) {
    if (seats_[seat].account) *data.add_playerdataarr() = Record(seat, asker);
  }
  if (running) {
    data.set_curmultiple(Multiple());
    int whose = turn_;
    if (phase_ == Phase::Doubling) {
      whose = asker >= 0 && seats_[asker].doubled < 0 ? asker : turn_;
      for (int seat = 0; seat < kSeats && whose == turn_; ++seat) {
        if (seats_[seat].doubled < 0) whose = seat;
      }
    }
    data.set_curplayeroperateid(seats_[whose].account->id);
    data.set_allowoperate(phase_ == Phase::Bidding ? kBid : phase_ == Phase::Doubling ? kDouble : kPlay);
    data.set_ticktime(TurnSecondsLeft());
    for (const int card : bottom_) data.add_basepoker(card);
    data.set_curscore(curScore_);
  }
  server_.SendTo(account, MsgID::MSGID_LANDLORDS_GET_ROOM_DATA, data);
}

int LandlordTable::TurnSecondsLeft() const {
  // Rounded up and held at 0: 3.2 seconds left read as 4, and a turn just past its end reads as 0.
  return std::max(0, static_cast<int>(std::ceil(turnEnds_ - timers_.now())));
}

void LandlordTable::TurnPush(int kind, int seat, int seconds) const {
  pb::LandlordsAllowOperateS2C turn;
  turn.set_allowoperate(kind);
  turn.set_userid(seats_[seat].account->id);
  turn.set_time(seconds);
  if (kind == kBid) turn.set_curscore(curScore_);
  SendToAll(MsgID::MSGID_LANDLORDS_PLAYER_ALLOW_OPERATE, turn);
}

void LandlordTable::Deal() {
  std::vector<int> deck = FullLandlordDeck();
  LandlordDeal laid;
  if (!rules_.deals.empty()) {
    laid = std::move(rules_.deals.front());
    rules_.deals.pop_front();
  }
  auto unused = [&](int card) {
    for (const auto& hand : laid.hands) {
      if (std::ranges::count(hand, card)) return false;
    }
    return !std::ranges::count(laid.bottom, card);
  };
  std::vector<int> rest;
  // The laid cards are taken out of the deck first, so that filling up does not hand out a second
  // copy.
  std::ranges::copy_if(deck, std::back_inserter(rest), unused);
  chance_.Shuffle(rest);
  auto fill = [&](std::vector<int> cards, size_t size) {
    // Too many cards are cut, too few are topped up. If one laid hand has 2 cards and nothing else
    // is laid, 52 remain: 15 + 17 + 17 for the hands and 3 for the bottom.
    cards.resize(std::min(cards.size(), size));
    while (cards.size() < size && !rest.empty()) {
      cards.push_back(rest.back());
      rest.pop_back();
    }
    return cards;
  };
  for (int seat = 0; seat < kSeats; ++seat) {
    const bool wasOffline = seats_[seat].offline;
    seats_[seat] = Seat{
        .account = seats_[seat].account, .hand = fill(laid.hands[seat], kHandSize), .offline = wasOffline};
  }
  bottom_ = fill(laid.bottom, kBottomSize);
  phase_ = Phase::Bidding;
  landlord_ = tableSeat_ = -1;
  tablePlay_.clear();
  bids_ = curScore_ = bombs_ = 0;
  // A first bidder set by the control stays for later deals too, until the control changes it.
  firstBidder_ = rules_.firstBidder.value_or(chance_.Range(0, kSeats));
  turn_ = firstBidder_;
  // Each player gets a push of his own, because it holds his hand. The bottom is open to all from
  // the start. The push also names the first bidder and his time, so no turn push is sent for the
  // first bid.
  for (int seat = 0; seat < kSeats; ++seat) {
    if (!Real(seat) || seats_[seat].left) continue;
    pb::LandlordsGameStartS2C start;
    for (const int card : seats_[seat].hand) start.add_ownhandpoker(card);
    start.set_firstrob(seats_[firstBidder_].account->id);
    for (const int card : bottom_) start.add_basepoker(card);
    start.set_time(rules_.bidSeconds);
    server_.SendTo(*seats_[seat].account, MsgID::MSGID_LANDLORDS_GAME_START, start);
  }
  turnTotal_ = rules_.bidSeconds;
  turnEnds_ = timers_.now() + rules_.bidSeconds;
  Arm(rules_.bidSeconds, &LandlordTable::TurnTimedOut);
  timers_.Cancel(house_);
  if (Auto(turn_)) house_ = timers_.After(kDealShown + rules_.houseThinks, [this] { HouseActs(); });
}

void LandlordTable::BidTurn() {
  TurnPush(kBid, turn_, rules_.bidSeconds);
  turnTotal_ = rules_.bidSeconds;
  turnEnds_ = timers_.now() + rules_.bidSeconds;
  Arm(rules_.bidSeconds, &LandlordTable::TurnTimedOut);
  timers_.Cancel(house_);
  // For a seat of the house both timers run. It acts if its thinking time is the shorter, and the
  // next turn's Arm then cancels the timeout.
  if (Auto(turn_)) house_ = timers_.After(rules_.houseThinks, [this] { HouseActs(); });
}

void LandlordTable::Operate(Account& account, const pb::LandlordsPlayerOperateC2S& request) {
  const int seat = Find(account);
  auto refuse = [&] {
    pb::LandlordsPlayerOperateS2C refusal;
    refusal.set_result(kRefused);
    refusal.set_userid(account.id);
    server_.SendTo(account, MsgID::MSGID_LANDLORDS_PLAYER_OPERATE, refusal);
  };
  if (seat < 0) return refuse();
  if (phase_ == Phase::Bidding && request.has_roboperate()) {
    const int value = request.roboperate();
    // A bid is a pass (0) or higher than the best so far: after a 2, only 0 and 3 are accepted.
    if (turn_ != seat || (value != 0 && (value <= curScore_ || value > kTopBid))) return refuse();
    return Bid(seat, value);
  }
  if (phase_ == Phase::Doubling && request.has_multiple()) {
    if (seats_[seat].doubled >= 0 || request.multiple() < 0 || request.multiple() > 1) return refuse();
    return Double(seat, request.multiple());
  }
  refuse();
}

void LandlordTable::Bid(int seat, int value) {
  seats_[seat].bid = value;
  ++bids_;
  pb::LandlordsPlayerOperateS2C bid;
  bid.set_result(kResultSuccess);
  bid.set_userid(seats_[seat].account->id);
  bid.set_roboperate(value);
  SendToAll(MsgID::MSGID_LANDLORDS_PLAYER_OPERATE, bid);
  curScore_ = std::max(curScore_, value);
  if (value == kTopBid) return Decide(seat);
  if (bids_ == kSeats) {
    if (curScore_ == 0) {
      // Nobody wants it: a new deal.
      timers_.Cancel(house_);
      phase_ = Phase::Settled;
      return Arm(kRedealAfter, &LandlordTable::Deal);
    }
    int best = 0;
    for (int s = 0; s < kSeats; ++s) {
      // Bids other than 0 rise strictly, so one seat holds the highest: bids of 1, 0 and 2 by seat
      // give seat 2 the role.
      if (seats_[s].bid > seats_[best].bid) best = s;
    }
    return Decide(best);
  }
  turn_ = (turn_ + 1) % kSeats;
  BidTurn();
}

void LandlordTable::Decide(int seat) {
  landlord_ = seat;
  seats_[seat].hand.insert(seats_[seat].hand.end(), bottom_.begin(), bottom_.end());
  pb::LandlordsUpdateLandlordPokserS2C decided;
  decided.set_userid(seats_[seat].account->id);
  SendToAll(MsgID::MSGID_UPDATE_LANDLORD_POKER, decided);
  phase_ = Phase::Doubling;
  turn_ = seat;
  // All three choose at the same time and in any order, so each seat gets its own push and one
  // timeout covers them all.
  for (int s = 0; s < kSeats; ++s) TurnPush(kDouble, s, rules_.doubleSeconds);
  turnTotal_ = rules_.doubleSeconds;
  turnEnds_ = timers_.now() + rules_.doubleSeconds;
  Arm(rules_.doubleSeconds, &LandlordTable::TurnTimedOut);
  timers_.Cancel(house_);
  // Set without asking whose turn it is, since HouseActs itself picks out the seats it may choose
  // for.
  house_ = timers_.After(rules_.houseThinks, [this] { HouseActs(); });
}

void LandlordTable::Double(int seat, int choice) {
  seats_[seat].doubled = choice;
  pb::LandlordsPlayerOperateS2C doubled;
  doubled.set_result(kResultSuccess);
  doubled.set_userid(seats_[seat].account->id);
  doubled.set_multiple(choice);
  SendToAll(MsgID::MSGID_LANDLORDS_PLAYER_OPERATE, doubled);
  if (std::ranges::any_of(seats_, [](const Seat& s) { return s.doubled < 0; })) return;
  phase_ = Phase::Playing;
  turn_ = landlord_;
  PlayTurn();
}

void LandlordTable::PlayTurn() {
  seats_[turn_].lastPlay.clear();
  seats_[turn_].passed = false;
  TurnPush(kPlay, turn_, rules_.playSeconds);
  turnTotal_ = rules_.playSeconds;
  turnEnds_ = timers_.now() + rules_.playSeconds;
  Arm(rules_.playSeconds, &LandlordTable::TurnTimedOut);
  timers_.Cancel(house_);
  if (Auto(turn_)) house_ = timers_.After(rules_.houseThinks, [this] { HouseActs(); });
}

void LandlordTable::Play(Account& account, std::vector<int> cards) {
  const int seat = Find(account);
  // No seat's play on the table means a lead, which may be any shape but not a pass.
  const bool leading = tableSeat_ < 0;
  const Shaped shape = ShapeOf(cards);
  const bool fine = seat >= 0 && phase_ == Phase::Playing && turn_ == seat &&
                    (cards.empty() ? !leading
                                   : HoldsAll(seats_[seat].hand, cards) &&
                                         Tops(shape, leading ? Shaped{} : ShapeOf(tablePlay_)));
  // A refusal changes nothing: the turn and its timer run on, and the player may try again until
  // the time is up.
  if (!fine) {
    pb::LandlordsPlayerPlayPokerS2C refusal;
    refusal.set_result(kRefused);
    refusal.set_userid(account.id);
    refusal.set_type(0);
    return server_.SendTo(account, MsgID::MSGID_LANDLORDS_PLAYER_PLAYPOKER, refusal);
  }
  Played(seat, std::move(cards));
}

void LandlordTable::Played(int seat, std::vector<int> cards) {
  Seat& s = seats_[seat];
  pb::LandlordsPlayerPlayPokerS2C play;
  play.set_result(kResultSuccess);
  play.set_userid(s.account->id);
  for (const int card : cards) play.add_pokerid(card);
  play.set_type(0);
  SendToAll(MsgID::MSGID_LANDLORDS_PLAYER_PLAYPOKER, play);
  if (cards.empty()) {
    s.passed = true;
    s.lastPlay.clear();
  } else {
    // The cards must be in the hand, since erasing one that is not found is undefined. Play checks
    // this for a player; the house and the timeout pick from the hand itself.
    for (const int card : cards) s.hand.erase(std::ranges::find(s.hand, card));
    s.lastPlay = cards;
    s.passed = false;
    ++s.plays;
    tableSeat_ = seat;
    tablePlay_ = cards;
    if (ShapeOf(cards).bomb()) {
      ++bombs_;
      pb::LandlordsPlayPokerTipS2C multiple;
      multiple.set_multiple(Multiple());
      SendToAll(MsgID::MSGID_LANDLORDS_MULTIPLE_CHANGE, multiple);
    }
    if (s.hand.empty()) return Finish(seat);
  }
  turn_ = (seat + 1) % kSeats;
  // The turn is back at the seat whose play lies on the table, so the other two passed: if seat 1
  // played and seats 2 and 0 passed, seat 1 leads anew.
  if (turn_ == tableSeat_) {
    tableSeat_ = -1;
    tablePlay_.clear();
  }
  PlayTurn();
}

// Each bomb doubles: a bid of 3 and two bombs give 3 << 2 = 12.
int LandlordTable::Multiple() const { return std::max(1, curScore_) << bombs_; }

void LandlordTable::Finish(int winner) {
  timers_.Cancel(timer_);
  timers_.Cancel(house_);
  const bool landlordWon = winner == landlord_;
  int farmerPlays = 0;
  for (int seat = 0; seat < kSeats; ++seat) farmerPlays += seat == landlord_ ? 0 : seats_[seat].plays;
  // A spring doubles the result: the landlord wins before either farmer has played a card, or
  // loses after making just his opening play. Passes do not count as plays.
  const bool spring = landlordWon ? farmerPlays == 0 : seats_[landlord_].plays == 1;
  const int multiple = Multiple() * (spring ? 2 : 1);
  const int landlordFactor = seats_[landlord_].doubled == 1 ? 2 : 1;

  // Each farmer stakes against the landlord; what a loser holds caps what he pays.
  std::array<int64_t, kSeats> change{};
  std::array<int, kSeats> multiples{};
  Account& landlord = *seats_[landlord_].account;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (seat == landlord_) continue;
    // With a multiple of 8, a landlord who doubled and one farmer who did, that farmer's factor is
    // 8 * 2 * 2 = 32 and the other's is 16; the landlord's line shows 48.
    const int factor = multiple * landlordFactor * (seats_[seat].doubled == 1 ? 2 : 1);
    multiples[seat] = factor;
    multiples[landlord_] += factor;
    Account& farmer = *seats_[seat].account;
    Account& payer = landlordWon ? farmer : landlord;
    // A losing landlord pays in seat order, and `change` holds what he already owes. With 30 chips
    // and two stakes of 20, the first farmer gets 20 and the second min(20, 30 - 20) = 10.
    const int64_t stake = std::min(baseBet_ * factor, payer.chips() + (landlordWon ? 0 : change[landlord_]));
    change[seat] += landlordWon ? -stake : stake;
    change[landlord_] += landlordWon ? stake : -stake;
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    Account& account = *seats_[seat].account;
    // Chips move only after all stakes are worked out, because the cap above reads what each payer
    // held before the payout.
    if (change[seat] >= 0)
      wallet_.Give(account, change[seat]);
    else if (!wallet_.Take(account, -change[seat]))
      Log::Warn("landlord: {} cannot pay {}", account.id, -change[seat]);
    wallet_.Played(account, change[seat] > 0);
  }

  pb::LandlordsGameOverS2C over;
  for (int seat = 0; seat < kSeats; ++seat) {
    const Seat& s = seats_[seat];
    pb::LandlordsAccount& line = *over.add_accountdata();
    line.set_userid(s.account->id);
    line.set_score(ChipsText(baseBet_));
    line.set_multiple(multiples[seat]);
    line.set_account(ChipsText(change[seat]));
    for (const int card : s.hand) line.add_handlpoker(card);
    line.set_landlordmark(std::max(1, curScore_) * landlordFactor);
    if (seat != landlord_) line.set_farmermultiple(s.doubled == 1 ? 2 : 1);
    if (bombs_ > 0) line.set_boom(1 << bombs_);
    if (spring) line.set_spring(2);
    line.set_status(s.offline ? 1 : 0);
  }
  over.set_time(rules_.settleSeconds);
  SendToAll(MsgID::MSGID_LANDLORDS_GAME_OVER, over);
  // A player who left during the deal and is still connected hears how it ended.
  for (int seat = 0; seat < kSeats; ++seat) {
    if (Real(seat) && seats_[seat].left)
      server_.SendTo(*seats_[seat].account, MsgID::MSGID_LANDLORDS_GAME_OVER, over);
  }

  // Set before any seat is freed: Free puts the phase back to Waiting when no real player stays,
  // and that has to stand.
  phase_ = Phase::Settled;
  landlord_ = -1;
  for (int seat = 0; seat < kSeats; ++seat) {
    seats_[seat].ready = !Real(seat);
    if (seats_[seat].left || (Real(seat) && seats_[seat].offline)) Free(seat);
  }
}

void LandlordTable::TurnTimedOut() {
  switch (phase_) {
    case Phase::Bidding: return Bid(turn_, 0);
    case Phase::Doubling:
      for (int seat = 0; seat < kSeats; ++seat) {
        // The phase is tested each time round because the last Double already starts the play.
        if (phase_ == Phase::Doubling && seats_[seat].doubled < 0) Double(seat, 0);
      }
      return;
    case Phase::Playing: {
      std::vector<int> lead;
      if (tableSeat_ < 0) {
        // Whoever leads may not pass, so his lowest card goes out. As an answer to a play the list
        // stays empty, which is a pass.
        const auto lowest = std::ranges::min_element(seats_[turn_].hand, {}, LandlordRank);
        lead.push_back(*lowest);
      }
      return Played(turn_, lead);
    }
    default: return;
  }
}

void LandlordTable::HouseActs() {
  house_ = 0;
  switch (phase_) {
    case Phase::Bidding: {
      // The player may have come back since this timer was set; then the turn is his again.
      if (!Auto(turn_)) return;
      int bid = rules_.houseBids[turn_].value_or(Strength(seats_[turn_].hand));
      // A wish that does not top the score so far turns into a pass: a 2 after a 2 becomes 0.
      if (bid <= curScore_ || bid > kTopBid) bid = 0;
      return Bid(turn_, bid);
    }
    case Phase::Doubling:
      for (int seat = 0; seat < kSeats; ++seat) {
        if (phase_ == Phase::Doubling && Auto(seat) && seats_[seat].doubled < 0)
          Double(seat, std::clamp(rules_.houseDoubles[seat].value_or(0), 0, 1));
      }
      return;
    case Phase::Playing: {
      if (!Auto(turn_)) return;
      // A farmer does not play over the other farmer: with the landlord at seat 0 and seat 1's
      // play on the table, seat 2 passes.
      const bool partner = tableSeat_ >= 0 && tableSeat_ != landlord_ && turn_ != landlord_;
      std::vector<int> choice;
      if (!partner) choice = HouseChoice(seats_[turn_].hand, tableSeat_ < 0 ? Shaped{} : ShapeOf(tablePlay_));
      if (choice.empty() && tableSeat_ < 0) return TurnTimedOut();
      return Played(turn_, choice);
    }
    default: return;
  }
}

void LandlordTable::Exit(Account& account) {
  const int seat = Find(account);
  pb::LandlordsExitRoomS2C reply;
  reply.set_userid(account.id);
  reply.set_result(kResultSuccess);
  if (seat < 0) return server_.SendTo(account, MsgID::MSGID_LANDLORDS_EXIT_ROOM, reply);
  if (phase_ == Phase::Waiting || phase_ == Phase::Settled) return Free(seat);
  // Left during a deal: the seat plays on by its timer and is freed when the deal ends.
  server_.SendTo(account, MsgID::MSGID_LANDLORDS_EXIT_ROOM, reply);
  seats_[seat].left = true;
  // A turn already running began for a real player and set no house timer, so one is set now.
  // During the doubling the earlier one may have fired already.
  if (turn_ == seat || phase_ == Phase::Doubling) {
    timers_.Cancel(house_);
    house_ = timers_.After(rules_.houseThinks, [this] { HouseActs(); });
  }
}

void LandlordTable::Continue(Account& account) {
  const int seat = Find(account);
  pb::LandlordsContinueGameS2C reply;
  reply.set_result(seat >= 0 ? kResultSuccess : kRefused);
  server_.SendTo(account, MsgID::MSGID_LANDLORDS_CONTIUNE_GAME, reply);
  if (seat < 0 || phase_ != Phase::Settled) return;
  seats_[seat].ready = true;
  SendRoomData(account);
  // The next deal goes by way of FillWithHouse, which takes up freed seats and starts once all are
  // ready.
  Arm(kHouseArrives, &LandlordTable::FillWithHouse);
}

void LandlordTable::Dropped(Account& account) {
  const int seat = Find(account);
  if (seat < 0) return;
  // Between deals a lost connection gives up the seat. During a deal the seat is kept for a later
  // Join, its turns run out by timer, and Finish frees it if he has not come back.
  if (phase_ == Phase::Waiting || phase_ == Phase::Settled) return Free(seat);
  seats_[seat].offline = true;
  pb::LandlordsPlayerStatusS2C offline;
  offline.set_userid(account.id);
  offline.set_status(1);
  SendToAll(MsgID::MSGID_LANDLORDS_PLAYER_STATUS, offline);
}

void LandlordTable::HouseLeaves(int seat) {
  if (seat < 0 || seat >= kSeats || !seats_[seat].account || Real(seat)) return;
  if (phase_ != Phase::Waiting && phase_ != Phase::Settled) return;
  // Noted before Free clears the seat, so that the same house player is not picked again.
  Account* leaving = seats_[seat].account;
  Free(seat);
  // Another takes the seat: the first house player who is not the one who left.
  for (Account* house : wallet_.house_players()) {
    if (house == leaving || std::ranges::any_of(seats_, [&](const Seat& s) { return s.account == house; }))
      continue;
    seats_[seat] = Seat{.account = house, .ready = true};
    pb::LandlordsPlayerJoinS2C arrival;
    *arrival.mutable_playerdata() = Record(seat, -1);
    SendToAll(MsgID::MSGID_LANDLORDS_PLAYER_JOIN, arrival);
    break;
  }
}

void LandlordTable::HouseStatus(int seat, int status) {
  if (seat < 0 || seat >= kSeats || !seats_[seat].account) return;
  // For a house player this changes only what the others see: Auto does not look at the flag, so
  // he plays on.
  seats_[seat].offline = status == 1;
  pb::LandlordsPlayerStatusS2C change;
  change.set_userid(seats_[seat].account->id);
  change.set_status(status);
  SendToAll(MsgID::MSGID_LANDLORDS_PLAYER_STATUS, change);
}

}  // namespace hall::sandbox
