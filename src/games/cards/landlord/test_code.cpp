/*
 * Plays a landlord deal without a server by building the protobuf messages a server would push and
 * delivering them to the proxy by message id. `AgainNewGame` queues the room data, the third
 * player's join and the start as timed steps. After that the deal only moves when called: a bid is
 * answered with its result, a landlord and a play turn, and each play is echoed for the three
 * seats. `curPlayPokerCount`, reset at the start and raised by each own play, decides when the
 * settlement replaces the next turn.
 */
#include "games/cards/landlord/test_code.h"

#include "engine/base/random.h"
#include "engine/base/type.h"
#include "games/cards/landlord/roles.h"
#include "lobby/data/account_util.h"
#include "protocol/result_code.h"

namespace hall {
namespace {

constexpr int kPlayTurn = 3;

// Without a proxy the message is dropped, so a script step that fires after the proxy is gone does
// nothing.
void Hand(MsgID id, std::shared_ptr<pb::Message> message) {
  if (FightLandlordProxy* proxy = FightLandlordProxy::instance()) proxy->Deliver(id, message);
}

}  // namespace

FightLandlordTestCode* FightLandlordTestCode::instance() { return The<Ref<FightLandlordTestCode>>().get(); }

void FightLandlordTestCode::OnCreate() { The<Ref<FightLandlordTestCode>>() = this; }

// The offset is both the distance from the own user id and the index into `seatIdSort`, so it must
// stay within 0 to 2. Offset 0 is the own player.
pb::LandlordsPlayerData FightLandlordTestCode::Player(int offset, const std::string& name) const {
  pb::LandlordsPlayerData player;
  player.set_userid(AccountUtil::UserID() + offset);
  player.set_username(name);
  player.set_usergoldnum(AccountUtil::PlayerChips());
  player.set_ilandlord(false);
  player.set_seatid(seatIdSort[offset]);
  return player;
}

// A join made while a deal still plays stops that deal: one script runs at a time.
void FightLandlordTestCode::AgainNewGame() {
  std::vector<Step> steps;
  // Only the first run of this object sends the room data; later runs begin with the join of the
  // third player, as the first two are seated already.
  if (isFirst) {
    isFirst = false;
    steps.push_back({0.2f, [this] { SendRoomDataS2C(); }});
  }
  steps.push_back({0.2f, [this] { PlayerJoinRoom(); }});
  steps.push_back({0.1f, [this] { GameStartS2C(); }});
  RunScript(std::move(steps));
}

void FightLandlordTestCode::SendRoomDataS2C() {
  auto data = std::make_shared<pb::LandlordsGetRoomDataS2C>();
  *data->add_playerdataarr() = Player(0, "我自己");
  *data->add_playerdataarr() = Player(1, "电脑人1");
  for (const int bid : {1, 2, 3}) data->add_robscoretype(bid);
  data->set_basebet("1");
  data->set_igamestart(false);
  Hand(MsgID::MSGID_LANDLORDS_GET_ROOM_DATA, data);
}

void FightLandlordTestCode::PlayerJoinRoom() {
  auto join = std::make_shared<pb::LandlordsPlayerJoinS2C>();
  *join->mutable_playerdata() = Player(2, "电脑人2");
  Hand(MsgID::MSGID_LANDLORDS_PLAYER_JOIN, join);
}

void FightLandlordTestCode::GameStartS2C() {
  // The count belongs to one deal. Left over from the last one, it would bring the settlement
  // before the new hand is played out.
  curPlayPokerCount = 0;
  auto start = std::make_shared<pb::LandlordsGameStartS2C>();
  for (const int card : handPoker) start->add_ownhandpoker(card);
  start->set_firstrob(AccountUtil::UserID());
  for (const int card : basePoker) start->add_basepoker(card);
  start->set_time(0);
  Hand(MsgID::MSGID_LANDLORDS_GAME_START, start);
}

// The answer does not depend on what was bid: the own bid is reported as 1 and the next player
// becomes the landlord. The landlord is told before the turn, so the table has its roles when the
// play buttons open.
void FightLandlordTestCode::RobBankS2C() {
  const int own = AccountUtil::UserID();
  auto bid = std::make_shared<pb::LandlordsPlayerOperateS2C>();
  bid->set_result(kResultSuccess);
  bid->set_userid(own);
  bid->set_roboperate(1);
  Hand(MsgID::MSGID_LANDLORDS_PLAYER_OPERATE, bid);
  auto landlord = std::make_shared<pb::LandlordsUpdateLandlordPokserS2C>();
  landlord->set_userid(own + 1);
  Hand(MsgID::MSGID_UPDATE_LANDLORD_POKER, landlord);
  auto turn = std::make_shared<pb::LandlordsAllowOperateS2C>();
  turn->set_allowoperate(kPlayTurn);
  turn->set_userid(own);
  turn->set_time(0);
  Hand(MsgID::MSGID_LANDLORDS_PLAYER_ALLOW_OPERATE, turn);
}

void FightLandlordTestCode::PlayerPlayPokerS2C(const pb::LandlordsPlayerPlayPokerC2S& data) {
  const int own = AccountUtil::UserID();
  // A pass carries no cards and adds nothing. With the 17 cards of `handPoker`, plays of 5 and
  // then 12 bring the count to 17 and end the deal.
  curPlayPokerCount += data.pokerid_size();
  auto play = [&](int user) {
    auto reply = std::make_shared<pb::LandlordsPlayerPlayPokerS2C>();
    reply->set_result(kResultSuccess);
    reply->set_userid(user);
    *reply->mutable_pokerid() = data.pokerid();
    reply->set_type(0);
    Hand(MsgID::MSGID_LANDLORDS_PLAYER_PLAYPOKER, reply);
  };
  play(own);
  // The deal ends once the own hand is played out.
  if (curPlayPokerCount >= static_cast<int>(handPoker.size())) return Settlement();
  play(own + 1);
  play(own + 2);
  auto turn = std::make_shared<pb::LandlordsAllowOperateS2C>();
  turn->set_allowoperate(kPlayTurn);
  turn->set_userid(own);
  turn->set_time(0);
  Hand(MsgID::MSGID_LANDLORDS_PLAYER_ALLOW_OPERATE, turn);
}

void FightLandlordTestCode::Settlement() {
  auto over = std::make_shared<pb::LandlordsGameOverS2C>();
  for (int offset = 0; offset < 3; ++offset) {
    pb::LandlordsAccount& entry = *over->add_accountdata();
    entry.set_userid(AccountUtil::UserID() + offset);
    entry.set_score("10");
    entry.set_multiple(5);
    // Each player's result is drawn separately, so the three need not add up to zero. No row sets
    // the spring field, so the window plays no spring effect for this end.
    entry.set_account(std::to_string(The<Random>().Range(-10, 10)));
    entry.set_landlordmark(10);
    entry.set_farmermultiple(5);
    entry.set_status(0);
  }
  over->set_time(0);
  Hand(MsgID::MSGID_LANDLORDS_GAME_OVER, over);
}

void FightLandlordTestCode::ExitRoomHandler() {
  auto exit = std::make_shared<pb::LandlordsExitRoomS2C>();
  exit->set_result(kResultSuccess);
  exit->set_userid(AccountUtil::UserID());
  Hand(MsgID::MSGID_LANDLORDS_EXIT_ROOM, exit);
}

void FightLandlordTestCode::Describe(Type<FightLandlordTestCode>& type) {
  using Self = FightLandlordTestCode;
  type.Static("instance", [] { return instance(); });
  type.Method("AgainNewGame", &Self::AgainNewGame).Method("RobBankS2C", &Self::RobBankS2C);
  type.Method("ExitRoomHandler", &Self::ExitRoomHandler);
}

}  // namespace hall
