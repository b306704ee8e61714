/*
 * Runs the rounds of one table as a chain of steps: Ready clears the last round, OpenBets takes
 * stakes, Deal hands out cards, AfterDeal leads to insurance, to the players' turns or straight to
 * the banker, and Finish pays out and goes back to Ready. Steps follow one another directly or
 * through timer_, which holds one pending step, while state_ decides which requests are accepted.
 * Turns are kept as an index into players_, so nobody is removed while a round is on. Stakes leave
 * the wallet when they are placed, so what Finish gives back includes them.
 */
#include "sandbox/games/cards/blackjack/blackjack_table.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "games/cards/blackjack/rules.h"
#include "games/cards/common/chip_split.h"
#include "protocol/result_code.h"
#include "sandbox/server.h"
#include "sandbox/wallet.h"

namespace hall::sandbox {
namespace {

constexpr int kSeats = 3;
constexpr int kDecks = 6, kDeckSize = 52, kReshuffleBelow = 30;
// House players stand on the same total, in HouseTurn.
constexpr int kBankerStandsOn = 17;

constexpr double kReadySeconds = 2.5;
constexpr int kBetSeconds = 10;
constexpr int kInsuranceSeconds = 6;
constexpr int kTurnSeconds = 12;
constexpr double kDealGap = 0.5;  // the client deals one card every half second
constexpr double kAfterCard = 1.0;
constexpr double kAfterSplit = 2.0;
constexpr double kHouseThinks = 1.2;
constexpr double kResultSeconds = 4;

constexpr int kBettingClosed = 10301;
constexpr int kOverLimit = 10302;
constexpr int kTooPoor = kResultShortOfChips;
constexpr int kNotYourTurn = 10304;
constexpr int kCannotInsure = 10300;

constexpr int kPlace = 1, kTakeBack = 2;
constexpr int kBankerId = 0;
// NextTurn goes on from the seat after this.
constexpr size_t kBeforeFirstSeat = static_cast<size_t>(-1);

pb::LongType Long(int64_t value) {
  pb::LongType result;
  result.set_ilongvalue(value);
  return result;
}

int Points(const std::vector<int>& cards) { return PointsOf(cards).total; }

}  // namespace

// The rules are kept by reference and must outlive the table. The shoe starts empty; the first
// Draw that finds no stacked card fills it.
BlackjackTable::BlackjackTable(int roomId, const BlackjackRules& rules, Server& server, Wallet& wallet,
                               Random& chance, Timers& timers)
    : roomId_(roomId), rules_(rules), server_(server), wallet_(wallet), chance_(chance), timers_(timers) {}

BlackjackTable::~BlackjackTable() { timers_.Cancel(timer_); }

bool BlackjackTable::HasRealPlayers() const {
  return std::ranges::any_of(players_, [](const Player& player) { return !player.account->house; });
}

BlackjackTable::Player* BlackjackTable::Find(const Account& account) { return Find(account.id); }

// The result points into players_, so it must not be used after a push_back or an erase there.
BlackjackTable::Player* BlackjackTable::Find(int32_t id) {
  const auto found = std::ranges::find(players_, id, [](const Player& player) { return player.account->id; });
  return found == players_.end() ? nullptr : &*found;
}

bool BlackjackTable::Join(Account& account) {
  if (Player* player = Find(account)) {
    // A player who comes back before being removed keeps the seat, the bet and the hands, and gets
    // messages again.
    player->left = false;
  } else {
    if (std::ssize(players_) >= kSeats) return false;
    // Takes the lowest free seat: with 0 and 2 taken, the loop stops at 1. The newcomer still goes
    // to the end of players_, which leaves turn_ pointing at the same player, and turns follow
    // that order rather than the seat numbers. With inRound false, they sit out a round that is
    // already dealt.
    int seat = 0;
    while (std::ranges::count(players_, seat, &Player::seat)) ++seat;
    players_.push_back({.account = &account, .seat = seat});
    pb::Black_UpdatePlayer arrival;
    arrival.set_iresultid(kResultSuccess);
    arrival.set_iaddplayer(1);
    arrival.set_iroomid(roomId_);
    *arrival.mutable_stplayer() = Record(players_.back(), false);
    SendToAll(MsgID::MSGID_BLACK_UPDATEPLAYER_RES, arrival);
  }
  // The house keeps a newcomer company.
  for (Account* house : wallet_.house_players()) {
    // The last seat is kept from the house, so that another real player can still join. Even with
    // houseCount at 2, one real player gets only one house player, since two of the three seats
    // are then taken.
    if (std::ranges::count_if(players_, [](const Player& p) { return p.account->house; }) >=
            rules_.houseCount ||
        std::ssize(players_) >= kSeats - 1) {
      break;
    }
    if (!Find(*house)) {
      int seat = 0;
      while (std::ranges::count(players_, seat, &Player::seat)) ++seat;
      players_.push_back({.account = house, .seat = seat});
    }
  }
  // Taken after the house has sat down, so that the newcomer sees those players too.
  pb::Black_JoinRoomRes snapshot = Snapshot();
  server_.SendTo(account, MsgID::MSGID_BLACKJACK_JOIN_RES, snapshot);
  // Only a table at rest is started. After replaces the pending step, so starting a running table
  // again would cut its round short.
  if (!running_) {
    running_ = true;
    After(kReadySeconds, &BlackjackTable::Ready);
  }
  return true;
}

void BlackjackTable::Leave(Account& account) {
  Player* player = Find(account);
  if (!player) return;
  // From here SendToAll passes the player over, and the next Ready removes them if they are still
  // seated and have not come back.
  player->left = true;
  // The round finishes without them; while its turns go round the seats, by place, nobody's seat goes. A bet
  // placed keeps the seat until the deal, which gives it back unless the player has come back for it.
  if (player->bet > 0 || player->inRound || std::ranges::any_of(players_, &Player::inRound)) return;
  // The record is made before the erase, because player points into players_.
  pb::Black_UpdatePlayer departure;
  departure.set_iresultid(kResultSuccess);
  departure.set_iaddplayer(0);
  departure.set_iroomid(roomId_);
  *departure.mutable_stplayer() = Record(*player, false);
  std::erase_if(players_, [&](const Player& p) { return p.account == &account; });
  SendToAll(MsgID::MSGID_BLACK_UPDATEPLAYER_RES, departure);
}

// Without the round this gives only who sits where and with how many chips. With it, the bet shows
// as soon as it is placed, but the hands, blackjack and insurance only for a player who was dealt
// in.
pb::Black_PlayerData BlackjackTable::Record(const Player& player, bool withRound) const {
  pb::Black_PlayerData data;
  const Account& account = *player.account;
  data.set_iplayerid(account.id);
  data.set_szuserhead(account.head);
  data.set_iseat(player.seat);
  data.set_sznickname(account.name);
  data.set_ilevel(account.level);
  data.set_ivip(account.vip);
  data.set_ilottery(static_cast<int32_t>(account.points()));
  *data.mutable_stchips() = Long(account.chips());
  if (!withRound) return data;
  for (const int chip : player.betChips) data.add_betchips(chip);
  if (!player.inRound) return data;
  data.set_iisblackjack(player.blackjack ? 1 : 0);
  if (!player.hands.empty()) {
    // The first hand is enough here, because CanDouble refuses once a hand has been split.
    data.set_iisdoublechip(player.hands[0].doubled ? 1 : 0);
    for (const int card : player.hands[0].cards) data.add_firstcardlist(card);
    data.set_iisfirstexplode(Points(player.hands[0].cards) > kBlackjackPoints ? 1 : 0);
  }
  if (player.hands.size() > 1) {
    for (const int card : player.hands[1].cards) data.add_secondcardlist(card);
    data.set_iissecondexplode(Points(player.hands[1].cards) > kBlackjackPoints ? 1 : 0);
  }
  data.set_iisinsurance(player.insurance > 0 ? 1 : 0);
  *data.mutable_stinsurchips() = Long(player.insurance);
  return data;
}

// Someone who has left misses what is sent meanwhile, and catches up from the Snapshot that Join
// sends.
void BlackjackTable::SendToAll(MsgID id, const pb::Message& message) const {
  for (const Player& player : players_) {
    if (!player.account->house && !player.left) server_.SendTo(*player.account, id, message);
  }
}

// Any id other than the bet reply is answered with an insurance message, and oper is then ignored.
// A further kind of refusal needs a branch of its own.
void BlackjackTable::Refuse(Account& account, MsgID id, int code, int oper) const {
  if (id == MsgID::MSGID_BLACKJAC_BET_RES) {
    pb::Blackjack_BetRes refusal;
    refusal.set_iresultid(code);
    refusal.set_iplayerid(account.id);
    refusal.set_ioper(oper);
    return server_.SendTo(account, id, refusal);
  }
  pb::Blackjack_InsuranceRes refusal;
  refusal.set_iresultid(code);
  refusal.set_iplayerid(account.id);
  server_.SendTo(account, id, refusal);
}

// Schedules the table's next step in place of the one pending. An accepted operation relies on
// this to call off the timeout of its turn.
void BlackjackTable::After(double seconds, void (BlackjackTable::*step)()) {
  timers_.Cancel(timer_);
  timer_ = timers_.After(seconds, [this, step] {
    // Cleared before the step runs, because the step usually calls After itself; clearing it later
    // would lose the id of the new timer.
    timer_ = 0;
    (this->*step)();
  });
}

// Only notes the countdown that Snapshot reports. The step that ends the wait has to be scheduled
// separately with After.
void BlackjackTable::StartTimer(int seconds) {
  timerTotal_ = seconds;
  timerEnds_ = timers_.now() + seconds;
}

int BlackjackTable::SecondsLeft() const {
  // Rounds up, so 6.8 seconds left are told as 7. The small subtraction keeps a floating-point
  // error just above 7 from being told as 8, and a countdown that has run out gives 0.
  return std::max(0, static_cast<int>(std::ceil(timerEnds_ - timers_.now() - 1e-6)));
}

int BlackjackTable::Draw() {
  // Stacked cards are dealt as they are and do not come out of the shoe.
  if (!stacked_.empty()) {
    const int card = stacked_.front();
    stacked_.pop_front();
    return card;
  }
  // An empty shoe counts as low too, so front() below has a card to return. A full shoe has 6 * 52
  // = 312 cards; after 283 draws 29 are left, and the next draw replaces them with a new shoe,
  // even in the middle of a round.
  if (std::ssize(shoe_) < kReshuffleBelow) {
    std::vector<int> cards;
    for (int deck = 0; deck < kDecks; ++deck) {
      for (int card = 1; card <= kDeckSize; ++card) cards.push_back(card);
    }
    // A Fisher-Yates shuffle: each place from the last down swaps with itself or an earlier one.
    // It relies on Range leaving out its upper bound, since otherwise the first swap could reach
    // past the end.
    for (size_t i = cards.size() - 1; i > 0; --i) {
      std::swap(cards[i], cards[static_cast<size_t>(chance_.Range(0, static_cast<int>(i) + 1))]);
    }
    shoe_.assign(cards.begin(), cards.end());
  }
  const int card = shoe_.front();
  shoe_.pop_front();
  return card;
}

void BlackjackTable::Stack(std::vector<int> cards) {
  stacked_.insert(stacked_.end(), cards.begin(), cards.end());
}

pb::BlackCardItem BlackjackTable::Card(int id, int32_t owner) const {
  pb::BlackCardItem card;
  card.set_icardid(id);
  card.set_iplayerid(owner);
  return card;
}

// The round

void BlackjackTable::Ready() {
  std::vector<pb::Black_PlayerData> leavers;
  for (const Player& player : players_) {
    if (player.left) leavers.push_back(Record(player, false));
  }
  // Leavers go before the check for real players, so a table whose last real player has left comes
  // to rest. No turn is in progress here, so removing seats does not upset turn_.
  std::erase_if(players_, [](const Player& player) { return player.left; });
  // A table that nobody plays at rests as a fresh one: whoever joins next finds no round of the last.
  if (!HasRealPlayers()) {
    // No further step is scheduled, and the next Join starts the table again. The house players go
    // as well; Join seats them anew.
    running_ = false;
    players_.clear();
    state_ = pb::BLACKJACKREADY;
    banker_.clear();
    return;
  }
  state_ = pb::BLACKJACKREADY;
  banker_.clear();
  pb::BlackJackReadyRes ready;
  ready.set_iresultid(kResultSuccess);
  // Every stake has been paid, lost or given back by now, so setting the bets to zero loses
  // nobody's chips.
  for (Player& player : players_) {
    player.betChips.clear();
    player.bet = player.insurance = 0;
    player.hands.clear();
    player.blackjack = player.inRound = false;
    *ready.add_astplayers() = Record(player, false);
  }
  SendToAll(MsgID::MSGID_BLACKJAC_READY_RES, ready);
  After(kReadySeconds, &BlackjackTable::OpenBets);
}

void BlackjackTable::OpenBets() {
  state_ = pb::BLACKJACKSTARTCHIPS;
  StartTimer(kBetSeconds);
  pb::BlackJackStartChipsRes open;
  open.mutable_ststartchipstimer()->set_icountdown(kBetSeconds);
  open.mutable_ststartchipstimer()->set_itimertype(pb::TIMER_BET);
  SendToAll(MsgID::MSGID_BLACKJAC_STARTCHIPS_RES, open);
  // The house needs a timer of its own. Through After, its step would be cancelled by the one
  // scheduled for Deal just below.
  timers_.After(kHouseThinks, [this] { HouseBets(); });
  After(kBetSeconds, &BlackjackTable::Deal);
}

void BlackjackTable::HouseBets() {
  // The timer for this step is not replaced when the table moves on, so the state is checked
  // again. An empty list has no chip to choose.
  if (state_ != pb::BLACKJACKSTARTCHIPS || rules_.chipList.empty()) return;
  for (Player& player : players_) {
    if (!player.account->house || player.bet > 0) continue;
    pb::Blackjack_BetReq bet;
    bet.set_iplayerid(player.account->id);
    // The upper bound is 2, or 1 when a single value is on offer. With Range leaving it out, the
    // house bets one chip of the first two values in the list.
    bet.add_chips(
        rules_.chipList[static_cast<size_t>(chance_.Range(0, std::min<int>(2, rules_.chipList.size())))]);
    bet.set_ioper(kPlace);
    // Goes the same way as a client's bet, so the limit, the wallet and the announcement apply to
    // the house as well.
    Bet(*player.account, bet);
  }
}

// Placing adds to what is already down, so several requests build up one bet; taking back returns
// all of it at once.
void BlackjackTable::Bet(Account& account, const pb::Blackjack_BetReq& request) {
  Player* player = Find(account);
  const int oper = request.ioper();
  if (!player || state_ != pb::BLACKJACKSTARTCHIPS) {
    return Refuse(account, MsgID::MSGID_BLACKJAC_BET_RES, kBettingClosed, oper);
  }
  pb::Blackjack_BetRes reply;
  reply.set_iresultid(kResultSuccess);
  reply.set_iplayerid(account.id);
  reply.set_ioper(oper);
  if (oper == kTakeBack) {
    // The reply names the chips removed, so it is filled before they are cleared.
    for (const int chip : player->betChips) reply.add_chips(chip);
    wallet_.Give(account, player->bet);
    player->betChips.clear();
    player->bet = 0;
    return SendToAll(MsgID::MSGID_BLACKJAC_BET_RES, reply);
  }
  const std::vector<int> chips(request.chips().begin(), request.chips().end());
  // all_of is true for an empty list, so a request without chips has to be ruled out separately.
  const bool offered = !chips.empty() && std::ranges::all_of(chips, [this](int chip) {
    return std::ranges::find(rules_.chipList, chip) != rules_.chipList.end();
  });
  const int64_t amount = SumOfChips(chips);
  // The limit holds for the whole bet, not for one request. With 1,500,000 down and a limit of
  // 2,000,000, another 600,000 is refused entirely rather than cut to fit. An unknown operation
  // gets the same code.
  if (oper != kPlace || !offered || player->bet + amount > rules_.limit) {
    return Refuse(account, MsgID::MSGID_BLACKJAC_BET_RES, kOverLimit, oper);
  }
  // The wallet is asked last, so a request refused for another reason costs nothing, and the bet
  // grows only once the chips are taken.
  if (!wallet_.Take(account, amount)) return Refuse(account, MsgID::MSGID_BLACKJAC_BET_RES, kTooPoor, oper);
  player->betChips.insert(player->betChips.end(), chips.begin(), chips.end());
  player->bet += amount;
  for (const int chip : chips) reply.add_chips(chip);
  SendToAll(MsgID::MSGID_BLACKJAC_BET_RES, reply);
}

void BlackjackTable::Deal() {
  // These pointers into players_ hold because nobody is seated or removed while the cards are
  // dealt.
  std::vector<Player*> playing;
  for (Player& player : players_) {
    if (player.left && player.bet > 0) {
      wallet_.Give(*player.account, std::exchange(player.bet, 0));
      player.betChips.clear();
    }
    player.inRound = player.bet > 0 && !player.left;
    if (player.inRound) playing.push_back(&player);
  }
  // With no bets there is nothing to deal, and the table starts over from Ready, which also
  // removes the leavers.
  if (playing.empty()) return Ready();
  state_ = pb::ASSIGNPOKERFIRST;
  pb::AssignPokerFirstRes deal;
  for (Player* player : playing) player->hands.assign(1, {});
  // One card goes to each player in the order of players_, then one to the banker, twice over.
  // With two players, the third card drawn is the banker's hidden one and the sixth the one that
  // shows, which matters when stacking cards.
  for (int round = 0; round < 2; ++round) {
    for (Player* player : playing) {
      const int card = Draw();
      player->hands[0].cards.push_back(card);
      *deal.add_astpokerlist() = Card(card, player->account->id);
    }
    // The hidden card is banker_[0] and the open one banker_[1]. AfterDeal, SettleInsurance and
    // Snapshot depend on this order.
    banker_.push_back(Draw());
    // The hole card goes out face down.
    *deal.add_astpokerlist() = Card(round == 0 ? rules_.faceDown : banker_.back(), kBankerId);
  }
  for (Player* player : playing) {
    player->blackjack = IsBlackjack(player->hands[0].cards);
    pb::Black_Chip_Node& node = *deal.add_astplayerbetlist();
    node.set_iplayerid(player->account->id);
    for (const int chip : player->betChips) node.add_chipcount(chip);
    *node.mutable_sttotalchips() = Long(player->account->chips());
  }
  SendToAll(MsgID::MSGID_BLACKJAC_ASSIGNPOKERFIRST_RES, deal);
  // Waits until the client has dealt every card: two players and the banker make 6 cards, so 6 *
  // 0.5 + 1 = 4 seconds.
  After(deal.astpokerlist_size() * kDealGap + kAfterCard, &BlackjackTable::AfterDeal);
}

void BlackjackTable::AfterDeal() {
  pb::BlackJackPlayerListRes blackjacks;
  for (const Player& player : players_) {
    if (player.inRound && player.blackjack) blackjacks.add_blackjackplayers(player.account->id);
  }
  if (blackjacks.blackjackplayers_size() > 0)
    SendToAll(MsgID::MSGID_BLACKJAC_BLACKJACKPLAYERLIST_RES, blackjacks);
  // An open ace leads to the offer whether or not the banker has blackjack, so the offer itself
  // gives nothing away.
  if (BlackjackCardOf(banker_[1]).kind == BLACK_POKER_TYPE::BLACK_A) return OfferInsurance();
  // Here the ace can only be the hidden card, as with an open ten. The round is already decided,
  // so no turns are offered.
  if (BankerHasBlackjack()) return BankerPlays();
  // As the largest size_t this fails the bounds check in NextTurn, and the increment there wraps
  // it round to 0, the first player.
  turn_ = kBeforeFirstSeat;
  hand_ = 0;
  NextTurn();
}

void BlackjackTable::OfferInsurance() {
  state_ = pb::INSURANCEWAITING;
  StartTimer(kInsuranceSeconds);
  pb::BlackJackInsuranceWaitingRes offer;
  offer.mutable_stinsurancetimer()->set_icountdown(kInsuranceSeconds);
  offer.mutable_stinsurancetimer()->set_itimertype(pb::TIMER_INSURE);
  // Lists the players in the round, the ones whose purchase BuyInsurance can accept.
  for (const Player& player : players_) {
    if (player.inRound) offer.add_invalidplayer(player.account->id);
  }
  SendToAll(MsgID::MSGID_BLACKJAC_INSURANCE_RES, offer);
  After(kInsuranceSeconds, &BlackjackTable::SettleInsurance);
}

void BlackjackTable::BuyInsurance(Account& account) {
  Player* player = Find(account);
  // Half the bet, rounded down: a bet of 1001 is insured for 500.
  const int64_t price = player ? player->bet / 2 : 0;
  // The wallet comes last in the chain, so chips are taken only when all the other conditions
  // hold. A positive insurance means it was already bought, and stops a second charge.
  if (!player || !player->inRound || state_ != pb::INSURANCEWAITING || player->insurance > 0 ||
      !wallet_.Take(account, price)) {
    return Refuse(account, MsgID::MSGID_BLACKJAC_BUYINSURANCE_RES, kCannotInsure);
  }
  player->insurance = price;
  pb::Blackjack_InsuranceRes reply;
  reply.set_iresultid(kResultSuccess);
  reply.set_iplayerid(account.id);
  SendToAll(MsgID::MSGID_BLACKJAC_BUYINSURANCE_RES, reply);
}

void BlackjackTable::SettleInsurance() {
  const bool blackjack = BankerHasBlackjack();
  pb::Blackjack_InsuranceResultRes result;
  result.set_ibankerisbj(blackjack ? 1 : 0);
  // The hidden card is told only when it makes blackjack; otherwise 0 is sent and the card stays
  // secret until the banker plays.
  result.set_ibankercardid(blackjack ? banker_[0] : 0);
  // A bet of 1000 insured for 500 gets 1500 back when the banker has blackjack, which makes up for
  // both amounts if the hand itself loses. Otherwise nothing is given and the insurance is lost,
  // since it was paid for on purchase.
  for (Player& player : players_) {
    if (player.insurance <= 0) continue;
    // Insurance pays two to one, and returns its stake.
    if (blackjack) wallet_.Give(*player.account, player.insurance * 3);
    pb::Black_Chip_Node& node = *result.add_astinsresulst();
    node.set_iplayerid(player.account->id);
    *node.mutable_sttotalchips() = Long(player.account->chips());
  }
  SendToAll(MsgID::MSGID_BLACKJAC_INSURANCERESLUT_RES, result);
  if (blackjack) {
    timers_.Cancel(timer_);
    timer_ = timers_.After(kAfterCard, [this] { BankerPlays(); });
    return;
  }
  // Starts the turns from the first player, as AfterDeal does when there is no insurance.
  turn_ = kBeforeFirstSeat;
  hand_ = 0;
  After(kAfterCard, &BlackjackTable::NextTurn);
}

void BlackjackTable::NextTurn() {
  // The next hand of the same player, else the next player who has one to play.
  if (turn_ < players_.size() && hand_ + 1 < players_[turn_].hands.size()) {
    ++hand_;
    return OfferTurn();
  }
  // Passes over those who sit out and those with blackjack, whose hands need no decision. When
  // nobody is left, the banker plays.
  for (++turn_; turn_ < players_.size(); ++turn_) {
    const Player& player = players_[turn_];
    if (player.inRound && !player.blackjack) {
      hand_ = 0;
      return OfferTurn();
    }
  }
  BankerPlays();
}

void BlackjackTable::OfferTurn() {
  state_ = pb::PLAYEROPER;
  Player& player = players_[turn_];
  // A hand that already has the full total, such as a split hand that drew to it, gets no turn.
  // The two methods call each other here, but every pass moves on by a hand or a player, so it
  // ends.
  if (Points(player.hands[hand_].cards) >= kBlackjackPoints) return NextTurn();
  // Runs again after each hit, so the player gets the full time for every decision.
  StartTimer(kTurnSeconds);
  pb::BlackJackPlayerOperTimerRes turn;
  turn.mutable_stplayertimer()->set_iplayerid(player.account->id);
  turn.mutable_stplayertimer()->set_icountdown(kTurnSeconds);
  turn.mutable_stplayertimer()->set_itimertype(pb::TIMER_OPER);
  turn.set_iplayerid(player.account->id);
  turn.set_iplayercandoublechip(CanDouble(player) ? 1 : 0);
  turn.set_iplayercanbreakup(CanSplit(player) ? 1 : 0);
  turn.set_ioperindex(static_cast<int32_t>(hand_));
  SendToAll(MsgID::MSGID_BLACKJAC_PLAYEROPERTIMER_RES, turn);
  // A real player who has left counts as real here, so the table waits out the full turn before
  // standing for them.
  if (player.account->house) {
    After(kHouseThinks, &BlackjackTable::HouseTurn);
  } else {
    After(kTurnSeconds, &BlackjackTable::TurnTimedOut);
  }
}

// Only on the first two cards of an unsplit hand, and with enough chips left for a second stake as
// large as the first.
bool BlackjackTable::CanDouble(const Player& player) const {
  return player.hands.size() == 1 && player.hands[0].cards.size() == 2 &&
         player.account->chips() >= player.bet;
}

bool BlackjackTable::CanSplit(const Player& player) const {
  // A player who has split has two hands and cannot split again. Record, Finish and the messages
  // count on there being at most two.
  if (player.hands.size() != 1 || player.hands[0].cards.size() != 2) return false;
  const auto& cards = player.hands[0].cards;
  // Compares realnum rather than the points that the cards are worth.
  return BlackjackCardOf(cards[0]).realnum == BlackjackCardOf(cards[1]).realnum &&
         player.account->chips() >= player.bet;
}

// Hits on 16 and stands on 17; the house does not double or split.
void BlackjackTable::HouseTurn() {
  const Player& player = players_[turn_];
  const int points = Points(player.hands[hand_].cards);
  Operate(*player.account, points < kBankerStandsOn ? pb::BLACK_HIT : pb::BLACK_STAND);
}

// Stands through Operate, so the others get the same message as for a player's own choice.
void BlackjackTable::TurnTimedOut() { Operate(*players_[turn_].account, pb::BLACK_STAND); }

void BlackjackTable::Operate(Account& account, int operation) {
  // Accounts are compared by address, so the caller must pass the same object that was seated.
  if (state_ != pb::PLAYEROPER || turn_ >= players_.size() || players_[turn_].account != &account) {
    pb::Black_Player_StopCard_Res refusal;
    refusal.set_iresultid(kNotYourTurn);
    refusal.set_iplayerid(account.id);
    return server_.SendTo(account, MsgID::MSGID_BLACKJAC_STOPCARD_RES, refusal);
  }
  Player& player = players_[turn_];
  Hand& hand = player.hands[hand_];
  const int32_t id = account.id;
  switch (operation) {
    case pb::BLACK_HIT: {
      const int card = Draw();
      hand.cards.push_back(card);
      pb::Black_Player_GetCard_Res reply;
      reply.set_iresultid(kResultSuccess);
      reply.set_iplayerid(id);
      *reply.mutable_stcard() = Card(card, id);
      reply.set_ifirstqueue(static_cast<int32_t>(hand_));
      reply.set_iplayerpoint(Points(hand.cards));
      reply.set_iplayerexplode(Points(hand.cards) > kBlackjackPoints ? 1 : 0);
      SendToAll(MsgID::MSGID_BLACKJAC_PLAYGETCARD_RES, reply);
      // Another turn at the same hand, unless it is over.
      if (Points(hand.cards) >= kBlackjackPoints) return After(kAfterCard, &BlackjackTable::NextTurn);
      return After(kAfterCard, &BlackjackTable::OfferTurn);
    }
    case pb::BLACK_DOUBLE: {
      // The second stake is taken now, but player.bet stays the stake of one hand. The doubled
      // flag is what makes Finish count it twice. Exactly one card follows, and then the turn
      // passes on whatever the total.
      if (!CanDouble(player) || !wallet_.Take(account, player.bet)) break;
      hand.doubled = true;
      const int card = Draw();
      hand.cards.push_back(card);
      pb::Black_Player_DoubleChip_Res reply;
      reply.set_iresultid(kResultSuccess);
      reply.set_iplayerid(id);
      *reply.mutable_stcard1() = Card(card, id);
      reply.set_iplayerpoint(Points(hand.cards));
      reply.set_iplayerexplode(Points(hand.cards) > kBlackjackPoints ? 1 : 0);
      SendToAll(MsgID::MSGID_BLACKJAC_PLAYEDOUBLECHIP_RES, reply);
      return After(kAfterCard, &BlackjackTable::NextTurn);
    }
    case pb::BLACK_SPLIT: {
      // The new hand is paid for with a stake equal to the first. Each half then draws a card: two
      // eights that draw a 3 and then a 10 become 8 and 3, and 8 and 10.
      if (!CanSplit(player) || !wallet_.Take(account, player.bet)) break;
      Hand second{.cards = {hand.cards[1]}};
      hand.cards.pop_back();
      hand.cards.push_back(Draw());
      second.cards.push_back(Draw());
      pb::Black_Player_BreakUp_Res reply;
      reply.set_iresultid(kResultSuccess);
      reply.set_iplayerid(id);
      *reply.mutable_stcard1() = Card(hand.cards[1], id);
      *reply.mutable_stcard2() = Card(second.cards[1], id);
      // The reference hand must not be used after this, because push_back can move the hands in
      // memory. The reply above has already read what it needs.
      player.hands.push_back(std::move(second));
      SendToAll(MsgID::MSGID_BLACKJAC_PLAYEBREAKUP_RES, reply);
      hand_ = 0;
      return After(kAfterSplit, &BlackjackTable::OfferTurn);
    }
    // Any value other than the three above counts as standing, BLACK_STAND included.
    default: {
      pb::Black_Player_StopCard_Res reply;
      reply.set_iresultid(kResultSuccess);
      reply.set_iplayerid(id);
      SendToAll(MsgID::MSGID_BLACKJAC_STOPCARD_RES, reply);
      return After(kDealGap, &BlackjackTable::NextTurn);
    }
  }
  // Reached when a double or split is not allowed or cannot be paid for. Nothing has changed and
  // the timeout still runs, so the player can choose something else in the time that remains.
  pb::Black_Player_StopCard_Res refusal;
  refusal.set_iresultid(kTooPoor);
  refusal.set_iplayerid(id);
  server_.SendTo(account, MsgID::MSGID_BLACKJAC_STOPCARD_RES, refusal);
}

bool BlackjackTable::BankerHasBlackjack() const { return IsBlackjack(banker_); }

void BlackjackTable::BankerPlays() {
  state_ = pb::BANKEROPER;
  // When every hand in the round is bust, the result no longer depends on the banker, who then
  // draws nothing.
  const bool anyStanding = std::ranges::any_of(players_, [](const Player& player) {
    return player.inRound && std::ranges::any_of(player.hands, [&](const Hand& hand) {
             return player.blackjack || Points(hand.cards) <= kBlackjackPoints;
           });
  });
  pb::Black_Banker_GetCard_Res reply;
  const bool blackjack = BankerHasBlackjack();
  if (!blackjack && anyStanding) {
    // On 16 the banker draws and on 17 stops, so one card may be enough or several may follow.
    while (Points(banker_) < kBankerStandsOn) {
      banker_.push_back(Draw());
      *reply.add_astbankercards() = Card(banker_.back(), kBankerId);
    }
  }
  reply.set_ibankerexplode(Points(banker_) > kBlackjackPoints ? 1 : 0);
  reply.set_ibankerisblackjack(blackjack ? 1 : 0);
  reply.set_ibankerpoint(Points(banker_));
  reply.set_ibankeranpai(banker_[0]);
  SendToAll(MsgID::MSGID_BLACKJAC_BANKERGETCARD_RES, reply);
  // The extra one allows for turning over the hidden card: with two cards drawn, the wait is 3 *
  // 0.5 + 1 = 2.5 seconds.
  After((reply.astbankercards_size() + 1) * kDealGap + kAfterCard, &BlackjackTable::Finish);
}

void BlackjackTable::Finish() {
  state_ = pb::BLACKJACKGAMEEND;
  const int banker = Points(banker_);
  const bool bankerBlackjack = BankerHasBlackjack();
  // Goes by inRound and not by left, so a player who went away in the middle of the round is still
  // paid.
  for (Player& player : players_) {
    if (!player.inRound) continue;
    int64_t wins[2] = {0, 0};
    int points[2] = {0, 0};
    for (size_t h = 0; h < player.hands.size() && h < 2; ++h) {
      const Hand& hand = player.hands[h];
      const int p = Points(hand.cards);
      // Each result below is what goes back to the wallet, stake included. For a doubled bet of
      // 1000 the stake is 2000: a win gives 4000, a tie 2000. A hand below the banker's total
      // matches no branch and keeps 0.
      const int64_t stake = player.bet * (hand.doubled ? 2 : 1);
      points[h] = p;
      // The flag was set at the deal, so a split hand that reaches the same total later is paid as
      // an ordinary win. A bet of 1000 returns 1000 + 1500 = 2500; an odd 1001 returns 1001 + 1501
      // = 2502, as the half is dropped.
      if (player.blackjack) {
        // Three to two, and a push against the banker's own.
        wins[h] = bankerBlackjack ? stake : stake + stake * 3 / 2;
      } else if (bankerBlackjack || p > kBlackjackPoints) {
        // Comes before the test for a bust banker, so a player who is bust loses even when the
        // banker is bust too.
        wins[h] = 0;
      } else if (banker > kBlackjackPoints || p > banker) {
        wins[h] = stake * 2;
      } else if (p == banker) {
        wins[h] = stake;
      }
    }
    wallet_.Give(*player.account, wins[0] + wins[1]);
    // A round counts as won only if more comes back than was staked on all hands. After a split at
    // 1000 a hand, one win and one loss return 2000 of 2000, which is not a win. Insurance is left
    // out of the sum.
    int64_t staked = 0;
    for (size_t h = 0; h < player.hands.size() && h < 2; ++h)
      staked += player.bet * (player.hands[h].doubled ? 2 : 1);
    wallet_.Played(*player.account, wins[0] + wins[1] > staked);
    pb::Black_FinalResult_Res result;
    result.set_iresultid(kResultSuccess);
    result.set_iplayerid(player.account->id);
    result.set_iplayerpoint1(points[0]);
    result.set_iplayerpoint2(points[1]);
    result.set_ibankerpoints(banker);
    result.set_ibankerisblackjack(bankerBlackjack ? 1 : 0);
    result.set_ibankeranpai(banker_[0]);
    *result.mutable_stchipin() = Long(player.bet);
    *result.mutable_stwinchips1() = Long(wins[0]);
    *result.mutable_stwinchips2() = Long(wins[1]);
    *result.mutable_sttotalchips() = Long(player.account->chips());
    result.set_iplayerlevel(player.account->level);
    result.set_iuserlottery(static_cast<int32_t>(player.account->points()));
    SendToAll(MsgID::MSGID_BLACKJAC_FINALRESULT_RES, result);
  }
  After(kResultSeconds, &BlackjackTable::Ready);
}

// Gives someone who joins or comes back in mid-round everything needed to show the table as it
// stands.
pb::Black_JoinRoomRes BlackjackTable::Snapshot() const {
  pb::Black_JoinRoomRes reply;
  reply.set_iresultid(kResultSuccess);
  reply.set_iroomid(roomId_);
  reply.set_imaxlimit(rules_.limit);
  reply.set_iroomsm(state_);
  for (const int chip : rules_.chipList) reply.add_chiplist(chip);
  const bool timed =
      state_ == pb::BLACKJACKSTARTCHIPS || state_ == pb::INSURANCEWAITING || state_ == pb::PLAYEROPER;
  // In other states the timer fields still hold the last countdown, so they are not sent.
  if (timed) {
    reply.set_itotalcountdown(timerTotal_);
    reply.set_icountdown(SecondsLeft());
  }
  if (state_ == pb::PLAYEROPER && turn_ < players_.size()) {
    const Player& player = players_[turn_];
    reply.set_icuroperplayerid(player.account->id);
    reply.set_icuroperplayerseatid(player.seat);
    reply.set_iplayercandoublechip(CanDouble(player) ? 1 : 0);
    reply.set_iplayercanbreakup(CanSplit(player) ? 1 : 0);
    reply.set_iplayeroperindex(static_cast<int32_t>(hand_));
  }
  for (size_t i = 0; i < banker_.size(); ++i) {
    // The hidden card is replaced by faceDown until the banker's turn. The comparison depends on
    // the numeric order of the states, with those before the banker's turn below BANKEROPER.
    reply.add_bankercardlist(i == 0 && state_ < pb::BANKEROPER ? rules_.faceDown : banker_[i]);
  }
  for (const Player& player : players_) {
    if (!player.left) *reply.add_astplayers() = Record(player, true);
  }
  return reply;
}

}  // namespace hall::sandbox
