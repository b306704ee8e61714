/*
 * Takes each account's hand through three states: a bet takes the chips and deals five faces, an
 * exchange swaps the chosen ones and settles the hand, and a win then waits to be doubled or
 * collected. The bet, exchange, compare and collect handlers look up the machine by account id and
 * act only in the state that fits their request. Chips leave the wallet at the bet and return at
 * the collect, so until then a win exists only in the machine. The faces and outcomes that the
 * controls queue are shared by all machines: whichever draws next takes the front one.
 */
#include "sandbox/games/cards/videopoker/video_poker.h"

#include "engine/base/value.h"
#include "protocol/games/video_poker.pb.h"
#include "protocol/result_code.h"
#include "resources/tables/room_rows.pb.h"
#include "sandbox/games/cards/videopoker/poker_hands.h"

namespace hall::sandbox {
namespace {

constexpr char kMode[] = "VideoPoker";
constexpr int kCannotJoin = 10013, kTooPoor = kResultShortOfChips, kNotNow = 10301;
constexpr int kFaces = 54;
constexpr int kMostDoubles = 7;
constexpr int kPlace = 1;
// By result type, from 1.
constexpr int kMultiples[] = {0, 1000, 800, 50, 25, 9, 6, 4, 3, 2, 1};
// The chips on offer, in whole chips.
constexpr int kChips[] = {10, 50, 100, 500, 1000};

pb::LongType Long(int64_t value) {
  pb::LongType result;
  result.set_ilongvalue(value);
  return result;
}

}  // namespace

VideoPoker::VideoPoker(Sandbox& sandbox) : Feature(sandbox, "videopoker"), server_(game(kMode)) {
  // Kept multiplied by kChip, because OnBet compares the requested amount with this list as it
  // stands and the join reply sends the same numbers.
  for (const int chip : kChips) chipList_.push_back(chip * static_cast<int>(kChip));
  Handle(server_, MsgID::MSGID_VP_JOIN_REQ, &VideoPoker::OnJoin);
  Handle(server_, MsgID::MSGID_VP_QUIT_REQ, &VideoPoker::OnQuit);
  Handle(server_, MsgID::MSGID_VP_BET_REQ, &VideoPoker::OnBet);
  Handle(server_, MsgID::MSGID_VP_EXCHANGECARD_REQ, &VideoPoker::OnExchange);
  Handle(server_, MsgID::MSGID_VP_COMPARE_REQ, &VideoPoker::OnCompare);
  Handle(server_, MsgID::MSGID_VP_COLLECT_REQ, &VideoPoker::OnCollect);
  // Adds behind the faces still waiting, so two calls in a row are dealt one after the other.
  Control("videopoker_deck", [this](const Value& given) {
    for (const int face : given["cards"].As<std::vector<int>>()) stacked_.push_back(face);
  });
  Control("videopoker_double", [this](const Value& given) {
    for (const bool win : given["wins"].As<std::vector<bool>>()) doubles_.push_back(win);
  });
}

int VideoPoker::Draw(Machine& machine) {
  if (!stacked_.empty()) {
    const int face = stacked_.front();
    stacked_.pop_front();
    // A laid face also leaves the deck, so that chance cannot deal it again in this hand. If it
    // has left already, this removes nothing and the face is dealt all the same.
    std::erase(machine.deck, face);
    return face;
  }
  // The deck must not be empty here. One hand draws ten cards at most, five dealt and five
  // exchanged, out of 54.
  const size_t pick = static_cast<size_t>(chance().Range(0, static_cast<int>(machine.deck.size())));
  const int face = machine.deck[pick];
  machine.deck.erase(machine.deck.begin() + static_cast<ptrdiff_t>(pick));
  return face;
}

void VideoPoker::OnJoin(Client& client, const pb::VP_JoinReq& request) {
  Account* account = sandbox().Authenticate(client, request.iplayerid(), request.sztoken());
  const auto rooms = tables().Rows<rows::RoomModeInfo>();
  const auto room = std::ranges::find(rooms, request.iroomtypeid(), &rows::RoomModeInfo::keyid);
  pb::VP_JoinRes reply;
  if (!account || room == rooms.end() || (*room)->szmodeid() != kMode) {
    reply.set_iresultid(kCannotJoin);
    return client.Send(MsgID::MSGID_VP_JOIN_RES, reply);
  }
  // The first join makes a ready machine; a later one finds the hand or the win as it was left,
  // and joining changes neither.
  const Machine& machine = machines_[account->id];
  reply.set_iresultid(kResultSuccess);
  reply.set_igamestate(machine.state);
  pb::VP_PlayerInfo& player = *reply.mutable_stplayer();
  player.set_iplayerid(account->id);
  player.set_iuserlevel(account->level);
  // The open bet is still the player's as far as the machine's total goes.
  const int64_t open = machine.state == kReady ? 0 : machine.bet;
  *player.mutable_stchips() = Long(account->chips() + open);
  // A hand that won nothing leaves its bet in the machine, so the state, not the bet, decides
  // whether anything is open.
  player.set_ibetchips(static_cast<int32_t>(open));
  if (machine.state != kReady) {
    for (size_t i = 0; i < machine.faces.size(); ++i) {
      pb::VP_CardItem& card = *player.add_astpokers();
      card.set_icardid(static_cast<int32_t>(i + 1));
      card.set_ipaimian(machine.faces[i]);
    }
  }
  player.set_icurstars(machine.stars);
  player.set_icurrewardtype(machine.result);
  player.set_itotallottery(static_cast<int32_t>(account->points()));
  for (const int chip : chipList_) reply.add_chiplist(chip);
  client.Send(MsgID::MSGID_VP_JOIN_RES, reply);
}

void VideoPoker::OnBet(Client& client, const pb::VP_ChipsReq& request) {
  Account& account = client.account();
  Machine& machine = machines_[account.id];
  const int64_t bet = request.stchips().ilongvalue();
  pb::VP_ChipsRes reply;
  reply.set_iplayerid(account.id);
  reply.set_ioper(request.ioper());
  const bool offered = std::ranges::find(chipList_, bet) != chipList_.end();
  if (machine.state != kReady || request.ioper() != kPlace || !offered) {
    reply.set_iresultid(kNotNow);
    return client.Send(MsgID::MSGID_VP_BET_RES, reply);
  }
  // Taking the chips is the last check, so a refused request costs nothing and leaves the machine
  // as it was.
  if (!wallet().Take(account, bet)) {
    reply.set_iresultid(kTooPoor);
    return client.Send(MsgID::MSGID_VP_BET_RES, reply);
  }
  // Replaces the whole machine. A hand that won nothing leaves the rest of its deck behind, and
  // the new 54 faces would otherwise be added to it.
  machine = {.state = kDealt, .bet = bet};
  for (int face = 1; face <= kFaces; ++face) machine.deck.push_back(face);
  for (size_t i = 0; i < machine.faces.size(); ++i) {
    machine.faces[i] = Draw(machine);
    pb::VP_CardItem& card = *reply.add_astcard();
    card.set_icardid(static_cast<int32_t>(i + 1));
    card.set_ipaimian(machine.faces[i]);
  }
  reply.set_iresultid(kResultSuccess);
  *reply.mutable_stchips() = Long(bet);
  client.Send(MsgID::MSGID_VP_BET_RES, reply);
}

void VideoPoker::OnExchange(Client& client, const pb::VP_ExchangeCardReq& request) {
  Account& account = client.account();
  Machine& machine = machines_[account.id];
  // The hand is settled once: a second exchange finds another state and gets no answer.
  if (machine.state != kDealt) return;
  pb::VP_ExchangeCardRes reply;
  reply.set_iplayerid(account.id);
  std::vector<int> replaced;
  for (const pb::VP_CardItem& card : request.astcard()) {
    const int place = card.icardid();
    // Places run from 1 to 5, and each is exchanged once. Places 2, 2 and 6 replace only the
    // second card; an empty list keeps all five.
    if (place < 1 || place > 5 || std::ranges::count(replaced, place)) continue;
    replaced.push_back(place);
    // The face given up does not return to the deck, so chance cannot bring it back.
    machine.faces[static_cast<size_t>(place - 1)] = Draw(machine);
    pb::VP_CardItem& item = *reply.add_astcard();
    item.set_icardid(place);
    item.set_ipaimian(machine.faces[static_cast<size_t>(place - 1)]);
  }
  machine.result = PokerHandType(machine.faces);
  // The type is the index into the multiples. A bet of 100 with a full house, type 5, wins 100 * 9
  // = 900 and goes on to doubling; type 0 wins 0 and the machine is ready again.
  machine.win = machine.bet * kMultiples[machine.result];
  machine.stars = 0;
  machine.state = machine.win > 0 ? kDoubling : kReady;
  wallet().Played(account, machine.win > 0);
  reply.set_iresult(machine.result);
  reply.set_iusergrade(account.level);
  client.Send(MsgID::MSGID_VP_EXCHANGECARD_RES, reply);
}

void VideoPoker::OnCompare(Client& client, const pb::VP_CompareReq& request) {
  Account& account = client.account();
  Machine& machine = machines_[account.id];
  // The request must name the next try, so one that repeats a try already won is dropped. After
  // kMostDoubles wins in a row only collecting is left.
  if (machine.state != kDoubling || request.ireqindex() != machine.stars + 1 || machine.stars >= kMostDoubles)
    return;
  bool won = chance().Chance(0.5f);
  if (!doubles_.empty()) {
    won = doubles_.front();
    doubles_.pop_front();
  }
  pb::VP_CompareRes reply;
  reply.set_iplayerid(account.id);
  reply.set_iwinorlose(won ? 1 : 0);
  reply.set_iresindex(request.ireqindex());
  if (won) {
    ++machine.stars;
    // Two tries won in a row turn 900 into 3600. The wallet is not touched before OnCollect.
    machine.win *= 2;
  } else {
    // A lost try drops the win and readies the machine for a new bet. Nothing is taken here, as
    // the bet was paid when the hand was dealt.
    machine = {};
  }
  *reply.mutable_stmytotalchips() = Long(account.chips());
  client.Send(MsgID::MSGID_VP_COMPARE_RES, reply);
}

void VideoPoker::OnCollect(Client& client) {
  Account& account = client.account();
  Machine& machine = machines_[account.id];
  if (machine.state != kDoubling) return;
  // Copied out because the machine is cleared before the reply is filled. Clearing it also makes a
  // second collect do nothing.
  const int64_t win = machine.win;
  wallet().Give(account, win);
  machine = {};
  pb::VP_CollectRes reply;
  reply.set_iplayerid(account.id);
  *reply.mutable_stwinchips() = Long(win);
  *reply.mutable_stmytotalchips() = Long(account.chips());
  reply.set_itotallottery(static_cast<int32_t>(account.points()));
  client.Send(MsgID::MSGID_VP_COLLECT_RES, reply);
}

}  // namespace hall::sandbox
