/*
 * Runs a table's rounds as a chain of timed steps: each does its work, tells the real players and
 * books the next one, from Ready round to Ready again until no real player is left. Requests
 * arrive between the steps and work on the same players and cards; the room state decides whether
 * bets and squeeze moves count. House players sit in the same list and stake from the wallet too,
 * but act through timers of their own. The coup is drawn whole when betting closes, then laid out
 * card by card, so the payout reads the coup while the squeeze works on the cards laid out so far.
 */
#include "sandbox/games/cards/baccarat/baccarat_table.h"

#include <algorithm>

#include "protocol/result_code.h"
#include "sandbox/server.h"
#include "sandbox/wallet.h"

namespace hall::sandbox {
namespace {

constexpr int kRefused = 10001, kNoMoney = 10022;
constexpr int kPlace = 1, kTakeBack = 2;
constexpr int kPlayerSide = 1, kBankerSide = 2;
// Areas are numbered from 1, so the odds of an area stand at its number less one.
constexpr int kAreas = 5;
// What each area pays besides the stake: the banker, the player, a tie, the banker's pair, the player's pair.
constexpr int kOdds[] = {1, 1, 11, 8, 8};
// The house's bets while betting is open, and its squeezer's moves.
constexpr int kHouseBets = 6;
constexpr double kHouseTouch = 1.5, kHouseDragStep = 0.6, kHouseDrags = 4;
// Where a house squeezer's finger goes, in the interface's design units: up from below the card's middle.
constexpr float kHouseFingerY = -150, kHouseDragUp = 70;

pb::LongType Long(int64_t value) {
  pb::LongType result;
  result.set_ilongvalue(value);
  return result;
}

// The most of one player's chips an area takes in a round: the room's limit on the banker and the player, a
// tenth of it on a tie, a twentieth on a pair.
int64_t AreaLimit(int64_t limit, int area) {
  // With a room limit of 1000, a tie takes 100 and each pair 50. The same sums go to the client in
  // the snapshot and decide whether a bet is accepted.
  if (area == pb::TIE) return limit / 10;
  if (area == pb::BANKPAIR || area == pb::PLAYPAIR) return limit / 20;
  return limit;
}

}  // namespace

BaccaratTable::BaccaratTable(int roomId, BaccaratRules& rules, Server& server, Wallet& wallet, Random& chance,
                             Timers& timers)
    : roomId_(roomId), rules_(rules), server_(server), wallet_(wallet), chance_(chance), timers_(timers) {
  shoe_.Shuffle(chance_);
}

BaccaratTable::~BaccaratTable() {
  // The timers' callbacks hold this table's address, so none may fire once the table is gone.
  timers_.Cancel(timer_);
  for (const TimerId id : houseTimers_) timers_.Cancel(id);
}

// Someone who left with stakes on the table does not count, so he alone does not keep the rounds
// going.
bool BaccaratTable::HasRealPlayers() const {
  return std::ranges::any_of(players_,
                             [](const Player& player) { return !player.account->house && !player.left; });
}

// The pointer leads into the players' vector and holds only until a player is added or erased.
// Callbacks that fire later keep the id and look the player up again.
BaccaratTable::Player* BaccaratTable::Find(int32_t id) {
  const auto found = std::ranges::find(players_, id, [](const Player& player) { return player.account->id; });
  return found == players_.end() ? nullptr : &*found;
}

const BaccaratTable::Player* BaccaratTable::Find(int32_t id) const {
  return const_cast<BaccaratTable*>(this)->Find(id);
}

pb::BJL_PlayerData BaccaratTable::Record(const Player& player) const {
  pb::BJL_PlayerData data;
  const Account& account = *player.account;
  data.set_iplayerid(account.id);
  data.set_szuserhead(account.head);
  data.set_iseat(player.seat);
  data.set_sznickname(account.name);
  data.set_ilevel(account.level);
  data.set_ivip(account.vip);
  // A record counts the chips on the table as still the player's, and lists them: the client takes them off
  // as it lays them on the areas.
  int64_t staked = 0;
  for (const pb::ChipItem& chip : player.chips) {
    *data.add_astchipitem() = chip;
    staked += chip.stchips().ilongvalue();
  }
  *data.mutable_stchips() = Long(account.chips() + staked);
  return data;
}

// House players have no client to tell, and those who left are skipped. The exception is usually
// the sender of a request, who has his own reply or has already made the move on his screen.
void BaccaratTable::SendToAll(MsgID id, const pb::Message& message, const Account* except) const {
  for (const Player& player : players_) {
    if (!player.account->house && !player.left && player.account != except)
      server_.SendTo(*player.account, id, message);
  }
}

void BaccaratTable::Announce(const Player& player, int add) const {
  pb::BJL_UpdatePlayer update;
  update.set_iresultid(kResultSuccess);
  update.set_iaddplayer(add);
  update.set_iroomid(roomId_);
  *update.mutable_stplayer() = Record(player);
  SendToAll(MsgID::MSGID_BJL_ROOM_UPDATEPLAYER_RES, update, player.account);
}

void BaccaratTable::Join(Account& account) {
  if (Player* player = Find(account.id)) {
    // He left with stakes still on the table and is back before the next round: his seat and chips
    // are as they were. Nobody is told, because his leaving was not announced either.
    player->left = false;
  } else {
    int seat = 1;
    while (seat <= kSeats && std::ranges::count(players_, seat, &Player::seat)) ++seat;
    // The search for the lowest free seat ends at 9 when all eight are taken, and the newcomer
    // then stands, with seat 0.
    players_.push_back({.account = &account, .seat = seat <= kSeats ? seat : 0});
    Announce(players_.back(), 1);
  }
  // The house keeps the newcomer company: some of its players on the seats from the last, the others
  // watching without a seat.
  int seated = 0, standing = 0;
  // Counted afresh at each join, so a second newcomer brings in only the house players that are
  // missing, and none when both groups are full.
  for (const Player& player : players_) {
    if (player.account->house) ++(player.seat >= 1 ? seated : standing);
  }
  for (Account* house : wallet_.house_players()) {
    if (Find(house->id)) continue;
    int seat = kSeats;
    while (seat >= 1 && std::ranges::count(players_, seat, &Player::seat)) --seat;
    if (seated < rules_.houseSeats && seat >= 1) {
      ++seated;
    } else if (standing < rules_.houseStanding) {
      seat = 0;
      ++standing;
    } else {
      break;
    }
    players_.push_back({.account = house, .seat = seat});
    Announce(players_.back(), 1);
  }
  // Sent after the house has come in, so the snapshot already lists the newcomer and his company.
  server_.SendTo(account, MsgID::MSGID_JOIN_ROOM_RES, Snapshot());
  // Only the first to join an idle table starts the rounds; a later one must not, as After would
  // cancel the step that is pending.
  if (!running_) {
    running_ = true;
    After(kReadySeconds, &BaccaratTable::Ready);
  }
}

void BaccaratTable::Leave(Account& account) {
  Player* player = Find(account.id);
  if (!player) return;
  // Stakes on the table stay for the round's payout; the seat goes at the next round.
  player->left = true;
  if (!player->chips.empty()) return;
  // Copied before the erase, which makes the pointer invalid, because the others are still to be
  // sent this player's record.
  const Player gone = *player;
  std::erase_if(players_, [&](const Player& p) { return p.account == &account; });
  Announce(gone, 0);
}

pb::BJL_JoinRoomRes BaccaratTable::Snapshot() const {
  pb::BJL_JoinRoomRes snapshot;
  snapshot.set_iresultid(kResultSuccess);
  snapshot.set_iroomid(roomId_);
  for (const Player& player : players_) {
    if (!player.left) *snapshot.add_astplayers() = Record(player);
  }
  snapshot.set_iroomsm(roomState_);
  snapshot.set_igamestate(gameState_);
  for (const Card& card : cards_) {
    pb::CardItem& item = *snapshot.add_astcard();
    item.set_icardid(card.id);
    item.set_ipaimian(card.face);
    item.set_iopen(card.open ? 1 : 0);
    item.set_iwho(card.who);
  }
  // Rounded to the nearest second: 7.6 seconds left show as 8, and 0.4 as none, which leaves the
  // countdown out.
  const int left = static_cast<int>(std::max(0.0, timerEnds_ - timers_.now()) + 0.5);
  if (timerTotal_ > 0 && left > 0) {
    snapshot.set_itotalcountdown(timerTotal_);
    snapshot.set_icountdown(left);
  }
  snapshot.set_ibankid(bankerSqueezer_);
  snapshot.set_iplayid(playerSqueezer_);
  for (int area = 1; area <= kAreas; ++area) {
    pb::LimitData& limit = *snapshot.add_limitlist();
    limit.set_areaid(area);
    limit.set_limit(AreaLimit(rules_.limit, area));
  }
  return snapshot;
}

void BaccaratTable::After(double seconds, void (BaccaratTable::*step)()) {
  // Only one step is ever pending: booking another replaces it.
  timers_.Cancel(timer_);
  timer_ = timers_.After(seconds, [this, step] {
    // Cleared before the step runs, since the step usually books the next one; cleared afterwards,
    // it would wipe out the new timer's id and the destructor could not cancel it.
    timer_ = 0;
    (this->*step)();
  });
}

void BaccaratTable::State(int state) {
  // Kept as well as sent: bets, squeeze moves and the snapshot of a late joiner all go by it.
  roomState_ = state;
  pb::BJL_StateTransformRes push;
  push.set_iroomsm(state);
  SendToAll(MsgID::MSGID_BJL_ROOM_STATETRANSFORM_RES, push);
}

void BaccaratTable::Timer(int seconds) {
  // This is only the countdown the clients show. The caller books the step itself with After and
  // must give it the same length.
  timerTotal_ = seconds;
  timerEnds_ = timers_.now() + seconds;
  pb::BJL_TimerRes push;
  push.set_icountdown(seconds);
  SendToAll(MsgID::MSGID_BJL_TIMER_RES, push);
}

void BaccaratTable::Shuffle() {
  // A coup that is already drawn is not touched, so a shuffle in mid-round counts from the next
  // deal.
  shoe_.Shuffle(chance_);
  road_.clear();
  pb::BJL_Shuffle push;
  push.set_iresultid(kResultSuccess);
  SendToAll(MsgID::MSGID_BJL_SHUFFLE_RES, push);
}

// The round

void BaccaratTable::Ready() {
  // House moves left from the last round would otherwise act on the new one.
  for (const TimerId id : std::exchange(houseTimers_, {})) timers_.Cancel(id);
  // The leavers are set aside, erased and only then announced, so the list is already right when
  // the others hear of it.
  std::vector<Player> gone;
  for (const Player& player : players_) {
    if (player.left) gone.push_back(player);
  }
  std::erase_if(players_, [](const Player& player) { return player.left; });
  for (Player& player : gone) {
    // A record adds the chips on the table to the balance, so the copy must hold none.
    player.chips.clear();
    Announce(player, 0);
  }
  for (Player& player : players_) player.chips.clear();
  cards_.clear();
  bankerSqueezer_ = playerSqueezer_ = 0;
  timerTotal_ = 0;
  // The chain ends here with no step booked. House players stay in the list, and the next real
  // player to join starts the rounds again.
  if (!HasRealPlayers()) {
    running_ = false;
    return;
  }
  // Checked only between coups: one begins with at least 15 cards in the shoe and takes six at
  // most, so it does not run dry halfway.
  if (shoe_.Spent()) Shuffle();
  gameState_ = pb::BJL_GAMESTATE_READY;
  State(pb::READY);
  After(kReadySeconds, &BaccaratTable::OpenBets);
}

void BaccaratTable::OpenBets() {
  gameState_ = pb::BJL_GAMESTATE_CHIPIN;
  State(pb::STARTCHIPS);
  Timer(kBetSeconds);
  HouseBets();
  After(kBetSeconds, &BaccaratTable::CloseBets);
}

// The house's players bet a few chips each, at moments of their own.
void BaccaratTable::HouseBets() {
  if (rules_.chips.empty()) return;
  for (Player& player : players_) {
    if (!player.account->house || player.seat < 1) continue;
    const int32_t id = player.account->id;
    for (int i = 0; i < kHouseBets; ++i) {
      // With 15 seconds of betting the moments are tenths of a second from 1 to about 13: a draw
      // of 45 bets at 5.5 seconds, well before the close.
      const double at = 1 + chance_.Range(0, (kBetSeconds - 3) * 10) / 10.0;
      houseTimers_.push_back(timers_.After(at, [this, id] {
        Player* house = Find(id);
        // A bet that comes due after the close is dropped, as the squeezers are already chosen
        // from the stakes.
        if (!house || roomState_ != pb::STARTCHIPS) return;
        // A draw of 0 gives area 1, of 4 area 2 and of 5 area 3; the house does not bet on pairs.
        const int area = 1 + chance_.Range(0, 10) % 3;  // mostly the banker and the player
        const int64_t amount = rules_.chips[static_cast<size_t>(
            chance_.Range(0, static_cast<int>(std::min<size_t>(2, rules_.chips.size()))))];
        // A bet over the limit is skipped, not cut down, so a house player may place fewer than
        // six.
        if (StakeOf(*house, area) + amount > AreaLimit(rules_.limit, area)) return;
        // The money goes first: when the wallet refuses, no chip is laid and nobody is told.
        if (!wallet_.Take(*house->account, amount)) return;
        pb::ChipItem chip;
        chip.set_iplayerid(id);
        chip.set_ichipstype(area);
        *chip.mutable_stchips() = Long(amount);
        house->chips.push_back(chip);
        pb::BJL_ChipsRes report;
        report.set_iresultid(kResultSuccess);
        report.set_iplayerid(id);
        report.set_ioper(kPlace);
        *report.add_astchips() = chip;
        SendToAll(MsgID::MSGID_BJL_PLAYERSCHIP_INFO, report);
      }));
    }
  }
}

int64_t BaccaratTable::StakeOf(const Player& player, int area) const {
  int64_t sum = 0;
  for (const pb::ChipItem& chip : player.chips) {
    if (chip.ichipstype() == area) sum += chip.stchips().ilongvalue();
  }
  return sum;
}

// The biggest stake on a side squeezes it; the player's side goes to someone other than the banker's.
int BaccaratTable::SqueezerOf(int area) const {
  int best = 0;
  int64_t most = 0;
  for (const Player& player : players_) {
    // Say one player has 500 on both sides and another 100 on the player: the first squeezes the
    // banker's cards and the second the player's. Were the first alone, nobody would squeeze the
    // player's.
    if (area == pb::PLAYER && player.account->id == bankerSqueezer_) continue;
    const int64_t stake = StakeOf(player, area);
    // Strictly more, so of two equal stakes the one earlier in the list wins, and a side without
    // stakes gets 0, no squeezer.
    if (stake > most) {
      most = stake;
      best = player.account->id;
    }
  }
  return best;
}

void BaccaratTable::CloseBets() {
  State(pb::STOPCHIPS);
  timerTotal_ = 0;
  // The banker's must be named first, because the choice for the player's side leaves him out.
  bankerSqueezer_ = SqueezerOf(pb::BANKER);
  playerSqueezer_ = SqueezerOf(pb::PLAYER);
  pb::BJL_ChipList list;
  list.set_ibankid(bankerSqueezer_);
  list.set_iplayid(playerSqueezer_);
  for (const Player& player : players_) {
    if (!player.chips.empty()) *list.add_astplayers() = Record(player);
  }
  SendToAll(MsgID::MSGID_BJL_ROOM_PLAY_CHIPLIST, list);
  // All the cards, thirds included, are drawn now. Cards stacked on the shoe later in the round go
  // to the next one.
  coup_ = shoe_.Deal(chance_);
  dealt_ = 0;
  gameState_ = pb::BJL_GAMESTATE_NORMAL;
  After(kDealGap, &BaccaratTable::DealNext);
}

// The first four cards, half a second apart; then each third card once the squeeze before it ended.
void BaccaratTable::DealNext() {
  static constexpr int kFirstIds[] = {pb::PLAYER_1, pb::BANKER_1, pb::PLAYER_2, pb::BANKER_2};
  pb::BJL_SendCardRes card;
  if (dealt_ < 4) {
    // Even counts are the player's and odd ones the banker's; half the count is the place in the
    // hand, so 3 is the banker's second card.
    const bool banker = dealt_ % 2 == 1;
    const int face = (banker ? coup_.banker : coup_.player)[dealt_ / 2];
    card.set_icardid(kFirstIds[dealt_]);
    card.set_ipaimian(face);
    card.set_iwho(banker ? kBankerSide : kPlayerSide);
    // The table keeps the side even when the message below goes out without it, since the squeeze
    // picks cards by side.
    cards_.push_back({card.icardid(), face, card.iwho(), false});
    if (rules_.sideless) card.clear_iwho();
    SendToAll(MsgID::MSGID_BJL_ROOM_FAPAI_RES, card);
    ++dealt_;
    return After(dealt_ < 4 ? kDealGap : kDealGap * 2,
                 dealt_ < 4 ? &BaccaratTable::DealNext : &BaccaratTable::Squeeze);
  }
  // True until the player's third card is laid out, so it goes before the banker's. Otherwise the
  // card due is the banker's; SqueezeEnds comes back here only while the coup has cards left, so
  // it is there.
  const bool playerThird = coup_.player.size() == 3 && std::ranges::none_of(cards_, [](const Card& c) {
                             return c.who == kPlayerSide && c.id >= pb::BUPAI_1;
                           });
  const bool banker = !playerThird;
  const int thirds =
      static_cast<int>(std::ranges::count_if(cards_, [](const Card& c) { return c.id >= pb::BUPAI_1; }));
  // The ids follow the order of coming out, not the side: when the player stood, the banker's
  // third card is BUPAI_1.
  card.set_icardid(thirds == 0 ? pb::BUPAI_1 : pb::BUPAI_2);
  card.set_ipaimian(banker ? coup_.banker[2] : coup_.player[2]);
  card.set_iwho(banker ? kBankerSide : kPlayerSide);
  // Three cases: the player draws, the banker draws alone, or the banker draws after the player.
  if (playerThird)
    gameState_ = pb::BJL_GAMESTATE_PLAYER;
  else
    gameState_ = thirds == 0 ? pb::BJL_GAMESTATE_BANKER : pb::BJL_GAMESTATE_PLAYER_BANKER;
  cards_.push_back({card.icardid(), card.ipaimian(), card.iwho(), false});
  SendToAll(MsgID::MSGID_BJL_ROOM_BUPAI_RES, card);
  After(kDealGap * 2, &BaccaratTable::Squeeze);
}

void BaccaratTable::Squeeze() {
  State(pb::STARTVS);
  // The first squeeze covers the four opening cards and both sides; each later one covers just the
  // third card laid out last.
  const bool first = cards_.size() <= 4;
  Timer(first ? kSqueezeSeconds : kThirdSeconds);
  if (first) {
    HouseSqueeze(kBankerSide);
    HouseSqueeze(kPlayerSide);
  } else {
    HouseSqueeze(cards_.back().who);
  }
  After(first ? kSqueezeSeconds : kThirdSeconds, &BaccaratTable::SqueezeEnds);
}

// A house squeezer touches, drags a few times and opens each card of its side that is being squeezed; the
// viewers see the moves relayed.
void BaccaratTable::HouseSqueeze(int who) {
  const int squeezer = who == kBankerSide ? bankerSqueezer_ : playerSqueezer_;
  const Player* player = Find(squeezer);
  // A real squeezer makes his moves through requests. When nobody moves, the cards stay closed
  // until SqueezeEnds opens them.
  if (rules_.idle || !player || !player->account->house) return;
  std::vector<int> ids;
  for (const Card& card : cards_) {
    if (card.who == who && !card.open && (cards_.size() <= 4 || &card == &cards_.back()))
      ids.push_back(card.id);
  }
  // The first card is touched at 1.5 seconds, dragged at 2.1, 2.7, 3.3 and 3.9 and opened by the
  // last drag. The second starts at 4.5 and opens at 6.9, inside the ten seconds of the squeeze.
  double at = kHouseTouch;
  for (const int id : ids) {
    houseTimers_.push_back(timers_.After(at, [this, squeezer, id, who] {
      pb::BJL_SetTouchPointRes touch;
      touch.set_iplayerid(squeezer);
      touch.set_icardid(id);
      touch.set_iwho(who);
      touch.set_fposx(0);
      touch.set_fposy(kHouseFingerY);
      SendToAll(MsgID::MSGID_BJL_SETTOUCH_POINT_RES, touch);
    }));
    for (int step = 1; step <= kHouseDrags; ++step) {
      at += kHouseDragStep;
      const bool opens = step == kHouseDrags;
      houseTimers_.push_back(timers_.After(at, [this, squeezer, id, who, step, opens] {
        pb::BJL_DragPokerRes drag;
        drag.set_iplayerid(squeezer);
        drag.set_icardid(id);
        drag.set_iwho(who);
        drag.set_fdeltax(0);
        // The four drags go to -80, -10, 60 and 130.
        drag.set_fdeltay(kHouseFingerY + kHouseDragUp * static_cast<float>(step));
        drag.set_iopencard(opens ? 1 : 0);
        if (opens) {
          // Marked open so that SqueezeEnds does not open it a second time.
          if (Card* card = CardById(id, who)) card->open = true;
        }
        SendToAll(MsgID::MSGID_BJL_DRAG_POKER_RES, drag);
      }));
    }
    at += kHouseDragStep;
  }
}

BaccaratTable::Card* BaccaratTable::CardById(int id, int who) {
  for (Card& card : cards_) {
    // Each of the first four ids names one card, so the side is not looked at and a request
    // without one still finds it. A third card's id may belong to either side, so there the side
    // must match.
    if (card.id == id && (id < pb::BUPAI_1 || card.who == who)) return &card;
  }
  return nullptr;
}

const BaccaratTable::Card* BaccaratTable::CardById(int id, int who) const {
  return const_cast<BaccaratTable*>(this)->CardById(id, who);
}

// The squeeze time is up: what is still closed opens for everybody; then the next third card, or the results.
void BaccaratTable::SqueezeEnds() {
  // Stops house moves still to come, so none follows the opening of the cards.
  for (const TimerId id : std::exchange(houseTimers_, {})) timers_.Cancel(id);
  timerTotal_ = 0;
  for (Card& card : cards_) {
    if (card.open) continue;
    card.open = true;
    pb::BJL_Mipai open;
    open.set_icardid(card.id);
    open.set_iwho(card.who);
    open.set_ipaimian(card.face);
    open.set_ipercent(100);
    SendToAll(MsgID::MSGID_BJL_ROOM_MIPAI_RES, open);
  }
  // With both third cards the coup has six: after the first squeeze four are out, so the fifth is
  // dealt and squeezed, then the sixth, and only then come the results.
  const size_t all = coup_.player.size() + coup_.banker.size();
  if (cards_.size() < all) return After(kDealGap, &BaccaratTable::DealNext);
  After(1, &BaccaratTable::Results);
}

void BaccaratTable::Results() {
  gameState_ = pb::BJL_GAMESTATE_GAMEEND;
  std::vector<int> results{coup_.Winner()};
  if (coup_.BankerPair()) results.push_back(pb::BANKPAIR);
  if (coup_.PlayerPair()) results.push_back(pb::PLAYPAIR);
  for (const int result : results) {
    pb::BJL_ResultRes push;
    push.set_iresult(result);
    SendToAll(MsgID::MSGID_BJL_ROOM_RESULT_RES, push);
  }
  // The clients hear the winner first, but the road takes the pairs first: a banker's win with a
  // banker's pair adds BANKPAIR and then 1. The winner's code thus closes each round.
  for (size_t i = 1; i < results.size(); ++i) road_.push_back(results[i]);
  road_.push_back(results.front());
  After(1, &BaccaratTable::Pay);
}

// Each winning area pays its stake and the winnings at the shown odds; a tie gives the banker's and the
// player's stakes back as well, which the client returns without being told.
void BaccaratTable::Pay() {
  std::vector<int> won{coup_.Winner()};
  if (coup_.BankerPair()) won.push_back(pb::BANKPAIR);
  if (coup_.PlayerPair()) won.push_back(pb::PLAYPAIR);
  const bool tie = coup_.Winner() == pb::TIE;
  pb::BJL_WinChipsRes wins;
  // Players who left are paid here too, as their stakes stayed in play; they only get no message
  // below.
  for (Player& player : players_) {
    int64_t back = 0;
    for (const int area : won) {
      const int64_t stake = StakeOf(player, area);
      if (stake <= 0) continue;
      // A stake of 100 on a tie comes back as 100 * (1 + 11) = 1200.
      const int64_t paid = stake * (1 + kOdds[area - 1]);
      back += paid;
      pb::ChipItem& item = *wins.add_astchips();
      item.set_iplayerid(player.account->id);
      item.set_ichipstype(area);
      *item.mutable_stchips() = Long(paid);
    }
    // With 100 on the tie and 300 on the player, 1200 + 300 = 1500 goes to the wallet, while the
    // message lists only the 1200.
    if (tie) back += StakeOf(player, pb::BANKER) + StakeOf(player, pb::PLAYER);
    if (back > 0) wallet_.Give(*player.account, back);
    if (!player.chips.empty()) {
      int64_t staked = 0;
      for (const pb::ChipItem& chip : player.chips) staked += chip.stchips().ilongvalue();
      // The flag is set only when more came back than was staked: 100 on the banker and 100 on the
      // player return 200 of 200 at best, which does not count as a win.
      wallet_.Played(*player.account, back > staked);
    }
  }
  // A second pass, because each message carries everybody's winnings and these are complete only
  // after the first. Each player gets a copy with his own balance, level and points added.
  for (Player& player : players_) {
    if (player.account->house || player.left) continue;
    pb::BJL_WinChipsRes mine = wins;
    *mine.mutable_stmytotalchips() = Long(player.account->chips());
    mine.set_iusergrade(player.account->level);
    mine.set_iuserlottery(static_cast<int32_t>(player.account->points()));
    server_.SendTo(*player.account, MsgID::MSGID_BJL_ROOM_WINCHIPS_RES, mine);
  }
  // Paid chips must not stay, or records would count them on top of the balance. With none left, a
  // player who leaves during the rest is removed at once.
  for (Player& player : players_) player.chips.clear();
  After(kRestSeconds, &BaccaratTable::Ready);
}

// Requests

void BaccaratTable::Bet(Account& account, const pb::BJL_ChipsReq& request) {
  Player* player = Find(account.id);
  if (!player) return;
  pb::BJL_ChipsRes reply;
  reply.set_iplayerid(account.id);
  reply.set_ioper(request.ioper());
  const auto refuse = [&](int code) {
    // The refused chips go back as they were sent.
    reply.set_iresultid(code);
    *reply.mutable_astchips() = request.astchips();
    server_.SendTo(account, MsgID::MSGID_BJL_ROOM_CHIPS_RES, reply);
  };
  if (roomState_ != pb::STARTCHIPS) return refuse(kRefused);
  if (request.ioper() == kTakeBack) {
    int64_t back = 0;
    // Takes back all the player's chips of this round, on every area, whatever chips the request
    // names.
    for (const pb::ChipItem& chip : player->chips) back += chip.stchips().ilongvalue();
    if (back > 0) wallet_.Give(account, back);
    *reply.mutable_astchips() = {player->chips.begin(), player->chips.end()};
    player->chips.clear();
    reply.set_iresultid(kResultSuccess);
    server_.SendTo(account, MsgID::MSGID_BJL_ROOM_CHIPS_RES, reply);
    return SendToAll(MsgID::MSGID_BJL_PLAYERSCHIP_INFO, reply, &account);
  }
  if (request.ioper() != kPlace || request.astchips_size() == 0) return refuse(kRefused);
  int64_t total = 0;
  // Sums this request's chips by area, so that several on one area are checked together: with a
  // limit of 1000 and 600 staked, two chips of 300 reach 900 and then 1200, and the request is
  // refused.
  std::array<int64_t, kAreas + 1> added{};
  for (const pb::ChipItem& chip : request.astchips()) {
    const int area = chip.ichipstype();
    const int64_t amount = chip.stchips().ilongvalue();
    if (area < 1 || area > kAreas || amount <= 0) return refuse(kRefused);
    added[static_cast<size_t>(area)] += amount;
    if (StakeOf(*player, area) + added[static_cast<size_t>(area)] > AreaLimit(rules_.limit, area))
      return refuse(kRefused);
    total += amount;
  }
  // Taken in one sum after all the chips have passed, so a request is accepted whole or changes
  // nothing.
  if (!wallet_.Take(account, total)) return refuse(kNoMoney);
  for (const pb::ChipItem& chip : request.astchips()) {
    pb::ChipItem& kept = player->chips.emplace_back(chip);
    // The chip is filed under the account that sent it, whatever id the request gave.
    kept.set_iplayerid(account.id);
    *reply.add_astchips() = kept;
  }
  reply.set_iresultid(kResultSuccess);
  server_.SendTo(account, MsgID::MSGID_BJL_ROOM_CHIPS_RES, reply);
  SendToAll(MsgID::MSGID_BJL_PLAYERSCHIP_INFO, reply, &account);
}

bool BaccaratTable::MaySqueeze(const Account& account, int who) const {
  const int squeezer = who == kBankerSide ? bankerSqueezer_ : playerSqueezer_;
  // Moves count only while a squeeze is running, and only from the player named for that side at
  // the close of betting.
  return roomState_ == pb::STARTVS && squeezer == account.id;
}

void BaccaratTable::OpenCard(Account& account, const pb::BJL_Mipai& request) {
  Card* card = CardById(request.icardid(), request.iwho());
  // A card that is already open is not announced again.
  if (!card || card->open) return;
  card->open = true;
  pb::BJL_Mipai open = request;
  // The side and the face come from the table's own card; the rest of the request goes on as it
  // came.
  open.set_iwho(card->who);
  open.set_ipaimian(card->face);
  SendToAll(MsgID::MSGID_BJL_ROOM_MIPAI_RES, open);
}

void BaccaratTable::Touch(Account& account, const pb::BJL_SetTouchPointReq& request) {
  if (!MaySqueeze(account, request.iwho())) return;
  pb::BJL_SetTouchPointRes relay;
  relay.set_iplayerid(account.id);
  relay.set_icardid(request.icardid());
  relay.set_iwho(request.iwho());
  relay.set_fposx(request.fposx());
  relay.set_fposy(request.fposy());
  // The table keeps nothing of a touch; it only passes it on to the other viewers.
  SendToAll(MsgID::MSGID_BJL_SETTOUCH_POINT_RES, relay, &account);
}

void BaccaratTable::Drag(Account& account, const pb::BJL_DragPokerReq& request) {
  if (!MaySqueeze(account, request.iwho())) return;
  if (request.iopencard() == 1) {
    // The drag that opens the card also marks it here, and the end of the squeeze then passes it
    // over.
    if (Card* card = CardById(request.icardid(), request.iwho())) card->open = true;
  }
  pb::BJL_DragPokerRes relay;
  relay.set_iplayerid(account.id);
  relay.set_icardid(request.icardid());
  relay.set_iwho(request.iwho());
  relay.set_iopencard(request.iopencard());
  relay.set_fdeltax(request.fdeltax());
  relay.set_fdeltay(request.fdeltay());
  SendToAll(MsgID::MSGID_BJL_DRAG_POKER_RES, relay, &account);
}

void BaccaratTable::Rotate(Account& account, const pb::BJL_RotatePokerReq& request) {
  if (!MaySqueeze(account, request.iwho())) return;
  pb::BJL_RotatePokerRes relay;
  relay.set_iplayerid(account.id);
  relay.set_icardid(request.icardid());
  relay.set_iwho(request.iwho());
  SendToAll(MsgID::MSGID_BJL_ROTATE_POKER_RES, relay, &account);
}

void BaccaratTable::Road(Account& account) const {
  pb::BJL_CardRoadRes road;
  for (const int code : road_) road.add_which(code);
  server_.SendTo(account, MsgID::MSGID_BJL_CARD_ROAD_RES, road);
}

void BaccaratTable::ChangeSeat(Account& account, const pb::BJL_ChangeSeatReq& request) {
  Player* player = Find(account.id);
  const int seat = request.iseatid();
  pb::BJL_ChangeSeatRes reply;
  reply.set_iplayerid(account.id);
  reply.set_iseatid(seat);
  // The player's own seat counts as taken, and so does that of someone who left with stakes on the
  // table, until the next round.
  if (!player || seat < 1 || seat > kSeats || std::ranges::count(players_, seat, &Player::seat)) {
    reply.set_iresultid(kRefused);
    return server_.SendTo(account, MsgID::MSGID_BJL_ROOM_CHANGESEAT_RES, reply);
  }
  player->seat = seat;
  reply.set_iresultid(kResultSuccess);
  // A change goes to everybody, the asker included; a refusal went to him alone.
  SendToAll(MsgID::MSGID_BJL_ROOM_CHANGESEAT_RES, reply);
}

void BaccaratTable::Standing(Account& account) const {
  pb::BJL_SitPlayerS2C list;
  for (const Player& player : players_) {
    // Lists the house's standing players along with the real ones.
    if (player.seat >= 1 || player.left) continue;
    pb::SANiuNiuSitDown& row = *list.add_sabjl_sitdown();
    row.set_iplayerid(player.account->id);
    row.set_sznickname(player.account->name);
    row.set_szfaceicon(player.account->head);
    row.set_ichips(player.account->chips());
    row.set_ivip(player.account->vip);
    row.set_iseatid(0);
  }
  server_.SendTo(account, MsgID::MSGID_BJL_GET_NO_SIT_PLAYER, list);
}

}  // namespace hall::sandbox
