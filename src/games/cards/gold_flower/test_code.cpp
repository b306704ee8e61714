/*
 * Plays the server's part for an offline table by handing made-up messages to the proxy as if they
 * had come over the wire. The script in AgainNewGame brings room descriptions, a start and a game
 * over, and ends by starting itself again; the other answers are given at once when the proxy
 * passes on a request. Those answers keep no account of the game: the seats and the round 4 they
 * name do not depend on what was played.
 */
#include "games/cards/gold_flower/test_code.h"

#include "engine/base/type.h"
#include "games/cards/gold_flower/roles.h"
#include "lobby/data/account_util.h"
#include "protocol/result_code.h"

namespace hall {
namespace {

constexpr char kTestName[] = "测试玩家";
constexpr char kHead[] = "1006";

void Hand(MsgID id, std::shared_ptr<pb::Message> message) {
  // The message runs through the proxy's own handlers, so its figures and notifications change as
  // with a real push; without a proxy the message is dropped.
  if (GoldFlowerProxy* proxy = GoldFlowerProxy::instance()) proxy->Deliver(id, message);
}

void AddPlayer(pb::GoldFlower_JoinRoomRes& data, int seat, int id, const std::string& name) {
  pb::GoldFlower_PlayerData& record = *data.add_astplayers();
  record.set_iseat(seat);
  record.set_iplayerid(id);
  record.set_sznickname(name);
  record.set_szuserhead(kHead);
  // 8,888,888 shown chips; in thousandths the number is too large for 32 bits.
  record.mutable_stchips()->set_ilongvalue(GoldFlowerTestCode::kChips);
}

}  // namespace

// Null until a simulator has been created; OnCreate puts the latest one in this place.
GoldFlowerTestCode* GoldFlowerTestCode::instance() { return The<Ref<GoldFlowerTestCode>>().get(); }

void GoldFlowerTestCode::OnCreate() { The<Ref<GoldFlowerTestCode>>() = this; }

void GoldFlowerTestCode::AgainNewGame() {
  std::vector<Step> steps;
  // The room of two comes on the first run alone; later runs begin with the room of four.
  if (isFirst) {
    isFirst = false;
    steps.push_back({1, [this] { SendRoomDataS2C(); }});
    steps.push_back({waitTime, [this] { SendRoomData1S2C(); }});
  } else {
    steps.push_back({waitTime, [this] { SendRoomData1S2C(); }});
  }
  steps.push_back({gameStart, [this] { GameStartS2C(); }});
  steps.push_back({betTime, [this] { GameOverS2C(); }});
  steps.push_back({nextGameTime, [this] { AgainNewGame(); }});
  RunScript(std::move(steps));
}

void GoldFlowerTestCode::PlayerAddScoreS2C(const pb::GoldFlowerUserAddScoreC2S& request) {
  auto push = std::make_shared<pb::GoldFlowerUserAddScoreS2C>();
  // The own stake comes back as it was sent, from seat 0, and the turn passes to seat 1; the
  // multiple is 1 whatever the stake was.
  push->set_lcurrenttimes(1);
  push->set_laddscoreuser(0);
  push->set_lcurrentuser(1);
  push->set_lscore(request.lscore());
  push->set_wcurrough(4);
  push->set_waddtag(request.waddtag());
  Hand(MsgID::MSGID_GOLDFLOWER_ADD_SCORE, push);
}

void GoldFlowerTestCode::AlwaysFollow() {
  auto reply = std::make_shared<pb::GoldFlowerAlwaysFollowS2C>();
  reply->set_irect(kResultSuccess);
  reply->set_followbets("0.01");
  Hand(MsgID::MSGID_GOLDFLOWER_ALWAYS_FOLLOW, reply);
}

void GoldFlowerTestCode::ComparePoker() {
  auto push = std::make_shared<pb::GoldFlowerUserCompareCardS2C>();
  push->set_lcurrentuser(3);
  // The seats compareID and compareID1 compare, 1 and 2 unless changed; compareID loses, and the
  // turn goes to seat 3.
  push->add_lcompareusers(compareID);
  push->add_lcompareusers(compareID1);
  push->set_zcompareuser(compareID);
  push->set_llostuser(compareID);
  push->set_wcurrough(4);
  push->set_lscore(0);
  push->set_ltag(0);
  Hand(MsgID::MSGID_GOLDFLOWER_COMPARE_POKER, push);
}

void GoldFlowerTestCode::GiveUpPoker() {
  auto push = std::make_shared<pb::GoldFlowerUserGiveUpS2C>();
  push->set_currentuserseatid(1);
  push->set_giveupuserseatid(0);
  push->set_wcurrough(4);
  Hand(MsgID::MSGID_GOLDFLOWER_GIVE_UP, push);
}

void GoldFlowerTestCode::LookPoker() {
  auto push = std::make_shared<pb::GoldFlowerUserLookCardS2C>();
  push->set_currentuserseatid(0);
  // The window refuses an own look with cards that a pack cannot deal, so these have to be three
  // different ids from 1 to 52. They are a king, an ace and a king, a pair that DisplayOrder shows
  // as 14, 52, 13.
  for (const int card : {13, 14, 52}) push->add_usercardarray(card);
  for (const bool looked : {true, false, true, false, true}) push->add_mingzhu(looked);
  push->set_wcurrough(4);
  Hand(MsgID::MSGID_GOLDFLOWER_LOOK_CART, push);
}

// The stand-in lets the player go, so that a table without a server can be left; the request goes to the
// server as well.
void GoldFlowerTestCode::ExitRoom() {
  auto reply = std::make_shared<pb::GoldFlower_QuitRoomRes>();
  reply->set_iresultid(kResultSuccess);
  reply->set_iplayerid(AccountUtil::UserID());
  Hand(MsgID::MSGID_GOLDFLOWER_EXIT_ROOM, reply);
}

void GoldFlowerTestCode::SendRoomDataS2C() {
  auto data = std::make_shared<pb::GoldFlower_JoinRoomRes>();
  // State 1 with two players and a clock of 5 brings up the window's waiting sign and, 5 - 3 = 2
  // later, the notice that the game will start.
  data->set_gamestate(1);
  data->set_gameclock(5);
  data->set_serverticks(0);
  AddPlayer(*data, 1, 1, kTestName);
  AddPlayer(*data, 0, AccountUtil::UserID(), AccountUtil::NickName());
  Hand(MsgID::MSGID_GOLDFLOWER_GET_ROOM_DATA, data);
}

void GoldFlowerTestCode::SendRoomData1S2C() {
  auto data = std::make_shared<pb::GoldFlower_JoinRoomRes>();
  data->set_gamestate(2);
  data->set_gameclock(3);
  data->set_serverticks(0);
  AddPlayer(*data, 1, 1, kTestName);
  AddPlayer(*data, 0, AccountUtil::UserID(), AccountUtil::NickName());
  // On the first run the window already has seats 0 and 1, which it leaves as they are, and adds
  // these two.
  AddPlayer(*data, 2, 2, std::string(kTestName) + "2");
  AddPlayer(*data, 3, 3, std::string(kTestName) + "3");
  Hand(MsgID::MSGID_GOLDFLOWER_GET_ROOM_DATA, data);
}

void GoldFlowerTestCode::GameStartS2C() {
  auto start = std::make_shared<pb::CMD_S2C_GameStart>();
  // Seat 0 is the own seat in both room descriptions, so the own action buttons come up with the
  // first turn.
  start->set_wbankuser(0);
  start->set_lcellscore(1);
  start->set_lusermaxscore(0);
  start->set_wcurrentuser(0);
  start->set_addtime("1.5");
  start->set_wcurrough(3);
  Hand(MsgID::MSGID_GOLDFLOWER_GAME_START, start);
}

void GoldFlowerTestCode::GameOverS2C() {
  auto over = std::make_shared<pb::GoldFlowerGameOverS2C>();
  over->set_wcurrough(4);
  for (int seat = 0; seat < 5; ++seat) {
    pb::GoldFlowerCardData& cards = *over->add_cbcarddata();
    // Three ids in a row from seat + 1: seat 0 gets 1, 2, 3 and seat 4 gets 5, 6, 7.
    for (int card = seat + 1; card <= seat + 3; ++card) cards.add_lcarddata(card);
    over->add_lgamescore(std::to_string(seat));
  }
  Log::Info("GameOverS2C");
  Hand(MsgID::MSGID_GOLDFLOWER_GAME_OVER, over);
}

void GoldFlowerTestCode::Describe(Type<GoldFlowerTestCode>& type) {
  using Self = GoldFlowerTestCode;
  type.Static("Instance", [] { return instance(); });
  type.Field("isFirst", &Self::isFirst)
      .Field("waitTime", &Self::waitTime)
      .Field("gameStart", &Self::gameStart);
  type.Field("betTime", &Self::betTime).Field("nextGameTime", &Self::nextGameTime);
  type.Field("compareID", &Self::compareID).Field("compareID1", &Self::compareID1);
  type.Method("AgainNewGame", &Self::AgainNewGame).Method("GameOverS2C", &Self::GameOverS2C);
}

}  // namespace hall
