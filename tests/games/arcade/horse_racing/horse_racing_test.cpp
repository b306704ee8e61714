/*
 * Covers a horse race from its messages to its animation. The first tests check plain rules on
 * numbers and text. The proxy tests deliver server messages and look at two results: the
 * notifications that were posted and the shared HorseUtil, which keeps the round's stakes, limits,
 * chips and history. The racetrack tests then put a result into that same HorseUtil and step the
 * world while the horses run. Since HorseUtil is one shared object, tests set the fields they
 * depend on or send the message that does.
 */
#include <gmock/gmock.h>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "engine/base/type.h"
#include "engine/scene/world.h"
#include "games/arcade/horse_racing/horse_proxy.h"
#include "games/arcade/horse_racing/horse_util.h"
#include "games/arcade/horse_racing/racetrack.h"
#include "games/arcade/horse_racing/register.h"
#include "lobby/data/account_util.h"
#include "net/msg_registry.h"
#include "net/register.h"
#include "ui/table/ticks.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

pb::HorseHistroyData Result(int id, int area = 1, int multiple = 5) {
  pb::HorseHistroyData result;
  result.set_iid(id);
  result.set_result(area);
  result.set_multiple(multiple);
  return result;
}

// Reduces a history to its ids, so order and length can be compared at once.
std::vector<int> Ids(const std::vector<pb::HorseHistroyData>& history) {
  std::vector<int> ids;
  for (const auto& result : history) ids.push_back(result.iid());
  return ids;
}

TEST(HorseRulesTest, AreasNamePairsAndNothingOutsideThem) {
  // Six horses make fifteen pairs. The second horse counts down: 1 to 5 are 1-6 to 1-2, 6 to 9 are
  // 2-6 to 2-3, and so on up to 15, which is 5-6.
  EXPECT_EQ(horse::AreaLabel(1), "1-6");
  EXPECT_EQ(horse::AreaLabel(5), "1-2");
  EXPECT_EQ(horse::AreaLabel(9), "2-3");
  EXPECT_EQ(horse::AreaLabel(15), "5-6");
  EXPECT_EQ(horse::AreaLabel(0), "");
  EXPECT_EQ(horse::AreaLabel(16), "");
  EXPECT_EQ(horse::AreaLabel(-3), "");
}

TEST(HorseRulesTest, TheHistoryKeepsTheFiveNewestAndShowsTheNewestFirst) {
  std::vector<pb::HorseHistroyData> history;
  for (int id = 1; id <= 4; ++id) horse::AppendResult(history, Result(id));
  horse::AppendResult(history, Result(5));
  EXPECT_THAT(Ids(history), ElementsAre(1, 2, 3, 4, 5));
  horse::AppendResult(history, Result(6));
  EXPECT_THAT(Ids(history), ElementsAre(2, 3, 4, 5, 6));
  // The history is stored oldest first and shown newest first: row 0 of 5 is index 4, row 4 is
  // index 0. A row beyond the history has no index.
  EXPECT_EQ(horse::HistoryIndex(5, 0), 4u);
  EXPECT_EQ(horse::HistoryIndex(5, 4), 0u);
  EXPECT_EQ(horse::HistoryIndex(3, 3), std::nullopt);
}

TEST(HorseRulesTest, TheChipCyclesAndAStrangerGoesToTheFirst) {
  const std::vector<int64_t> chips = {1000, 5000, 10000};
  EXPECT_EQ(horse::NextChip(chips, 1000), 5000);
  // After the last chip the choice starts over at the first; an empty list has no chip to give.
  EXPECT_EQ(horse::NextChip(chips, 10000), 1000);
  EXPECT_EQ(horse::NextChip(chips, 7), 1000);
  EXPECT_EQ(horse::NextChip({}, 1000), std::nullopt);
}

TEST(HorseRulesTest, LegTimesReadAsDecimalSecondsOrNotAtAll) {
  const std::vector<std::pair<std::string_view, std::optional<float>>> cases = {
      {"1.5", 1.5f},          {"0", 0.f},           {"2", 2.f},
      {"0.25", 0.25f},        {"", std::nullopt},   {"fast", std::nullopt},
      {"1.5s", std::nullopt}, {"-1", std::nullopt}, {"nan", std::nullopt}};
  // The whole text has to be a number, so "1.5s" is refused, and a negative or undefined time is
  // no duration.
  for (const auto& [text, seconds] : cases) EXPECT_EQ(horse::LegSeconds(text), seconds) << text;
}

TEST(HorseRulesTest, GatesAndThePanFollowTheCanvasWidth) {
  EXPECT_EQ(horse::Gate(1, 1), (horse::Point{-2808, 1130}));
  // Lanes are 75 apart: 1130 - 5 * 75 = 755.
  EXPECT_EQ(horse::Gate(6, 1), (horse::Point{-2808, 755}));
  // The scale stretches x alone: -2808 * 1.5 = -4212, while y stays at 1130 - 2 * 75 = 980.
  EXPECT_EQ(horse::Gate(3, 1.5f), (horse::Point{-4212, 980}));
  EXPECT_EQ(horse::TrackStart(2), (horse::Point{4686, -997.8f}));

  const auto legs = horse::PanLegs(1.5f, horse::kPanDurations);
  ASSERT_EQ(legs.size(), 6u);
  float total = 0;
  for (const auto& leg : legs) total += leg.seconds;
  EXPECT_FLOAT_EQ(total, 21.3f);
  EXPECT_FLOAT_EQ(*legs[0].x, -3333);
  // A leg with neither x nor y is a pause: it has a duration but no target.
  EXPECT_FALSE(legs[1].x || legs[1].y);
  EXPECT_FLOAT_EQ(*legs[3].y, 950);
  // The last leg ends at the x where the track starts, 2343 times the scale.
  EXPECT_FLOAT_EQ(*legs[5].x, 2343 * 1.5f);
}

TEST(HorseRulesTest, TheLowestHorseIsDrawnInFrontAndTheEarlierOfTwoAtOneHeight) {
  // Back to front.
  EXPECT_THAT(horse::DrawOrder({1130, 1055, 980, 905, 830, 755}), ElementsAre(0, 1, 2, 3, 4, 5));
  // The result holds indices, highest horse first: 500, 300, 100 are at 1, 2, 0. What is drawn
  // last lies in front, so of two equal heights the later index comes first.
  EXPECT_THAT(horse::DrawOrder({100, 500, 300}), ElementsAre(1, 2, 0));
  EXPECT_THAT(horse::DrawOrder({200, 200, 900}), ElementsAre(2, 1, 0));
}

// Sets up the proxy as the game would and gives it an ear that records each posted notification by
// name. Helpers build the server's messages; Deliver passes them through the dispatcher, so the
// whole way from message to notification is under test.
class HorseProxyTest : public testing::Test, public Tracked {
 protected:
  HorseProxyTest() {
    RegisterNet(The<Types>());
    Mediator& ear = facade().RegisterMediator<Mediator>("ear");
    for (const char* name :
         {HorseNoti::GetRoomData, HorseNoti::GameStart, HorseNoti::OwnBet, HorseNoti::AllBet,
          HorseNoti::GameOver, HorseNoti::ExitRoom, HorseNoti::ShowDetailData}) {
      ear.Listen(name, *this, [this, name](const Value&) { heard_.push_back(name); });
    }
    facade().RegisterProxy<HorseRacingProxy>();
    // The balance from which the tests count down accepted bets.
    AccountUtil::SetPlayerChips(50000);
  }

  // Returns what was heard since the last call and empties the record, so each expectation sees
  // its own message. This needs dispatch and notification to be finished when DispatchMsgHandler
  // returns, as they are here.
  std::vector<std::string> Deliver(MsgID id, MessagePtr message) {
    AGameNetMsgManager::Instance().DispatchMsgHandler({.Cmd = id, .Msg = std::move(message)});
    return std::exchange(heard_, {});
  }

  // A join answered, which asks for the room's data.
  void Join() {
    // The request comes before its answer. What Deliver hears in here is thrown away, so it does
    // not leak into the next expectation.
    HorseRacingProxy::instance()->OnJoinRoomReq({});
    auto joined = std::make_shared<pb::HorseJoinRoomS2C>();
    joined->set_iret(kResultSuccess);
    Deliver(MsgID::MSGID_HORSE_JOIN_ROOM, joined);
  }

  // Leaves a bet waiting for its reply; a reply with no such bet on its area is ignored.
  static void Ask(int area, int chips) {
    pb::HorseOwnBetC2S request;
    request.set_areaid(area);
    request.set_chips(chips);
    HorseRacingProxy::instance()->OwnBetReq(request);
  }

  // An own bet of 0 leaves the field unset, as for an area without a stake.
  static pb::HorseAreaData Area(int id, int multiple, int limit, int ownBet = 0) {
    pb::HorseAreaData area;
    area.set_areaid(id);
    area.set_multiple(multiple);
    area.set_limit(limit);
    if (ownBet) area.set_ownbet(ownBet);
    return area;
  }

  // Flag 2 means that betting is open; 1 and 3 leave it closed.
  static MessagePtr Room(int flag, std::vector<int> chips, std::vector<pb::HorseAreaData> areas,
                         std::vector<pb::HorseHistroyData> history = {}) {
    auto room = std::make_shared<pb::HorseGetRoomDataS2C>();
    room->set_flag(flag);
    room->set_residuetime(12);
    for (int chip : chips) room->add_chips(chip);
    for (auto& area : areas) *room->add_areadata() = area;
    for (auto& result : history) *room->add_historyresult() = result;
    return room;
  }

  static MessagePtr Start(std::vector<pb::HorseAreaData> areas) {
    auto start = std::make_shared<pb::HorseGameStartS2C>();
    start->set_time(20);
    for (auto& area : areas) *start->add_areadata() = area;
    return start;
  }

  static MessagePtr Bet(int ret, int area, int chips) {
    auto bet = std::make_shared<pb::HorseOwnBetS2C>();
    bet->set_iret(ret);
    bet->set_areaid(area);
    bet->set_chips(chips);
    return bet;
  }

  // The player's win stays unset unless it is given.
  static MessagePtr Over(int id, int64_t chips, std::optional<int64_t> win = {}) {
    auto over = std::make_shared<pb::HorseGameOverS2C>();
    *over->mutable_result() = Result(id, 4, 9);
    over->set_ownallchips(chips);
    if (win) over->set_mywin(*win);
    return over;
  }

  // The object the proxy writes to, so messages can be checked and states prepared through it.
  HorseUtil& round_ = HorseUtil::Ins();
  Object& core_ = Object::Create("CoreManager");
  ConnectionManager& game_ = core_.AddComponent<GameConnectionManager>();
  std::vector<std::string> heard_;
};

TEST_F(HorseProxyTest, RoomDataTakesTheRoomsFiguresAndSkipsAreasItDoesNotHave) {
  // A stake left from before, which the room's own figures must replace, not add to.
  round_.PlayerCurRoundBetDic = {{7, 9000}};
  // Unasked, a room data is nobody's.
  EXPECT_THAT(Deliver(MsgID::MSGID_HORSE_GET_ROOM_DATA, Room(3, {}, {})), ElementsAre());
  Join();
  // A room that names what cannot be is refused whole, and the room's own is still awaited.
  for (const MessagePtr& impossible : {Room(2, {5000, 0}, {}), Room(2, {5000}, {Area(3, 12, -1)}),
                                       Room(2, {5000}, {Area(3, 12, 100, -20)})}) {
    // The three fail on a chip of 0, a negative limit and a negative stake. Nothing of them is
    // taken over, so betting stays closed although their flag is 2.
    EXPECT_THAT(Deliver(MsgID::MSGID_HORSE_GET_ROOM_DATA, impossible), ElementsAre());
  }
  EXPECT_FALSE(round_.iBetStage);
  // Area 16 names no pair and is skipped alone, while area 5 is kept with its limit of 0. Of six
  // results the oldest goes.
  EXPECT_THAT(Deliver(MsgID::MSGID_HORSE_GET_ROOM_DATA,
                      Room(2, {5000, 1000}, {Area(3, 12, 40000, 2000), Area(16, 2, 9), Area(5, 4, 0)},
                           {Result(1), Result(2), Result(3), Result(4), Result(5), Result(6)})),
              ElementsAre(HorseNoti::GetRoomData));
  EXPECT_EQ(round_.AllowBetType, (std::vector<int64_t>{5000, 1000}));
  // The first chip in the server's order is chosen, not the smallest.
  EXPECT_EQ(round_.curSingleBetNum, 5000);
  EXPECT_TRUE(round_.iBetStage);
  EXPECT_EQ(round_.CurPerAreaMultiple, (std::map<int, int64_t>{{3, 12}, {5, 4}}));
  EXPECT_EQ(round_.AreaLimit, (std::map<int, int64_t>{{3, 40000}, {5, 0}}));
  // The stakes are the server's own figures for the round.
  EXPECT_EQ(round_.PlayerCurRoundBetDic, (std::map<int, int64_t>{{3, 2000}}));
  EXPECT_THAT(Ids(round_.HistroyDatas), ElementsAre(2, 3, 4, 5, 6));

  for (int flag : {1, 3}) {
    // Each room data uses up one request, so every pass joins again.
    Join();
    Deliver(MsgID::MSGID_HORSE_GET_ROOM_DATA, Room(flag, {}, {}));
    EXPECT_FALSE(round_.iBetStage) << flag;
  }
  // A room without chips keeps the ones there were.
  EXPECT_EQ(round_.AllowBetType, (std::vector<int64_t>{5000, 1000}));
  EXPECT_EQ(round_.curSingleBetNum, 5000);
}

TEST_F(HorseProxyTest, AcceptedBetsAddUpUntilTheNextRoundAndRefusedOnesChangeNothing) {
  Deliver(MsgID::MSGID_HORSE_GAME_START, Start({Area(2, 8, 20000)}));
  EXPECT_TRUE(round_.iBetStage);
  // Three bets wait, one for each of the next three replies: two accepted and one refused.
  for (int i = 0; i < 3; ++i) Ask(2, 1000);
  EXPECT_THAT(Deliver(MsgID::MSGID_HORSE_OWN_BET, Bet(kResultSuccess, 2, 1000)),
              ElementsAre(HorseNoti::OwnBet));
  // The reply's amount counts, not the 1000 that was asked for.
  Deliver(MsgID::MSGID_HORSE_OWN_BET, Bet(kResultSuccess, 2, 5000));
  EXPECT_THAT(Deliver(MsgID::MSGID_HORSE_OWN_BET, Bet(10001, 2, 1000)), IsEmpty());
  // Area 0 names no pair, so even a success is dropped.
  EXPECT_THAT(Deliver(MsgID::MSGID_HORSE_OWN_BET, Bet(kResultSuccess, 0, 1000)), IsEmpty());
  EXPECT_EQ(round_.PlayerCurRoundBetDic, (std::map<int, int64_t>{{2, 6000}}));
  // 50000 - 1000 - 5000.
  EXPECT_EQ(AccountUtil::PlayerChips(), 44000);

  EXPECT_THAT(Deliver(MsgID::MSGID_HORSE_GAME_START, Start({Area(9, 3, 100)})),
              ElementsAre(HorseNoti::GameStart));
  // A new round empties the stakes and replaces the limits, so area 2 is gone from both.
  EXPECT_THAT(round_.PlayerCurRoundBetDic, IsEmpty());
  EXPECT_EQ(round_.AreaLimit, (std::map<int, int64_t>{{9, 100}}));
}

TEST_F(HorseProxyTest, AReplyAnswersOneBetOnItsAreaOnce) {
  Deliver(MsgID::MSGID_HORSE_GAME_START, Start({Area(2, 8, 20000), Area(5, 4, 20000)}));
  // Unasked: pushed by a faulty server.
  EXPECT_THAT(Deliver(MsgID::MSGID_HORSE_OWN_BET, Bet(kResultSuccess, 2, 1000)), IsEmpty());
  Ask(2, 1000);
  // Another area's answer is not this bet's; the bet's own answer counts once, its repeat not at all.
  EXPECT_THAT(Deliver(MsgID::MSGID_HORSE_OWN_BET, Bet(kResultSuccess, 5, 1000)), IsEmpty());
  EXPECT_THAT(Deliver(MsgID::MSGID_HORSE_OWN_BET, Bet(kResultSuccess, 2, 1000)),
              ElementsAre(HorseNoti::OwnBet));
  EXPECT_THAT(Deliver(MsgID::MSGID_HORSE_OWN_BET, Bet(kResultSuccess, 2, 1000)), IsEmpty());
  EXPECT_EQ(round_.PlayerCurRoundBetDic, (std::map<int, int64_t>{{2, 1000}}));
  EXPECT_EQ(AccountUtil::PlayerChips(), 49000);

  // A bet of the round before is no answer for the next round.
  Ask(2, 1000);
  // The start of a round drops bets still waiting, so the late success below takes neither a stake
  // nor chips.
  Deliver(MsgID::MSGID_HORSE_GAME_START, Start({Area(2, 8, 20000)}));
  EXPECT_THAT(Deliver(MsgID::MSGID_HORSE_OWN_BET, Bet(kResultSuccess, 2, 1000)), IsEmpty());
  EXPECT_THAT(round_.PlayerCurRoundBetDic, IsEmpty());
  EXPECT_EQ(AccountUtil::PlayerChips(), 49000);
}

TEST_F(HorseProxyTest, TheRoundsEndClosesBettingSetsTheChipsAndKeepsFiveResults) {
  round_.iBetStage = true;
  for (int id = 1; id <= 4; ++id) horse::AppendResult(round_.HistroyDatas, Result(id));
  // The end carries the balance itself, which replaces the old 50000 rather than being added to
  // it.
  EXPECT_THAT(Deliver(MsgID::MSGID_HORSE_GAME_OVER, Over(5, 61000)), ElementsAre(HorseNoti::GameOver));
  EXPECT_FALSE(round_.iBetStage);
  EXPECT_EQ(AccountUtil::PlayerChips(), 61000);
  EXPECT_THAT(Ids(round_.HistroyDatas), ElementsAre(1, 2, 3, 4, 5));
  Deliver(MsgID::MSGID_HORSE_GAME_OVER, Over(6, 70000, 9000));
  EXPECT_THAT(Ids(round_.HistroyDatas), ElementsAre(2, 3, 4, 5, 6));
  ASSERT_TRUE(round_.CurGameOverData);
  EXPECT_EQ(round_.CurGameOverData->result().iid(), 6);
}

TEST_F(HorseProxyTest, OnlyAnAcceptedExitIsPosted) {
  auto exit = std::make_shared<pb::HorseExitRoomS2C>();
  exit->set_userid(77);
  exit->set_iret(10001);
  EXPECT_THAT(Deliver(MsgID::MSGID_HORSE_EXIT_ROOM, exit), IsEmpty());
  // The same message object is sent again, with just the result changed.
  exit->set_iret(kResultSuccess);
  EXPECT_THAT(Deliver(MsgID::MSGID_HORSE_EXIT_ROOM, exit), ElementsAre(HorseNoti::ExitRoom));
}

TEST_F(HorseProxyTest, ABetIsJudgedOnTheKeptStakes) {
  round_.iBetStage = true;
  round_.curSingleBetNum = 1000;
  round_.AreaLimit = {{4, 5000}};
  round_.PlayerCurRoundBetDic = {{4, 4000}};
  EXPECT_EQ(JudgeBet(round_, 50000, 4), HorseBet::Send);  // 4000 + 1000 is the limit, not above it
  round_.PlayerCurRoundBetDic[4] = 5000;
  // 5000 + 1000 is above the limit of 5000.
  EXPECT_EQ(JudgeBet(round_, 50000, 4), HorseBet::OverLimit);
  // An area without an entry is not unlimited; it cannot be bet on.
  EXPECT_EQ(JudgeBet(round_, 50000, 8), HorseBet::NoLimit);
  // The stake is already at its limit here, so this also shows that the player's chips are judged
  // first.
  EXPECT_EQ(JudgeBet(round_, 999, 4), HorseBet::TooPoor);
  round_.iBetStage = false;
  // A closed table comes before everything else, even before too few chips.
  EXPECT_EQ(JudgeBet(round_, 999, 4), HorseBet::Closed);

  // A chip or a stake that the wire cannot carry goes no further than the limit.
  round_.iBetStage = true;
  round_.AreaLimit = {{4, int64_t{1} << 40}};
  // 2^33 is below both the limit and the chips, 2^40 each, but does not fit the 32 bits of a
  // message field.
  round_.curSingleBetNum = int64_t{1} << 33;
  EXPECT_EQ(JudgeBet(round_, int64_t{1} << 40, 4), HorseBet::OverLimit);
  round_.curSingleBetNum = 1000;
  // 2147483000 + 1000 passes the largest 32-bit number, 2147483647, so here it is the sum that is
  // refused.
  round_.PlayerCurRoundBetDic[4] = 2147483000;
  EXPECT_EQ(JudgeBet(round_, int64_t{1} << 40, 4), HorseBet::OverLimit);
}

// In the common rooms the countdown's last three seconds close the betting; elsewhere it stays open.
TEST(HorseCountdownTest, TheCommonRoomsCloseTheBettingAtThree) {
  RegisterHorseRacing(The<Types>());
  for (const auto& [roomType, open] : {std::pair{"HorseRacing_Common", false}, {"HorseRacing_Other", true}}) {
    globals().current_roomType = roomType;
    // Set again on each pass, since the first room closes it.
    HorseUtil::Ins().iBetStage = true;
    auto& tick = Object::Create("tick").AddComponent<UGUITick>();
    tick.setStateTime(5);
    for (int step = 0; step < 30; ++step) The<World>().Step(0.05f);  // 3.5 s left
    EXPECT_TRUE(HorseUtil::Ins().iBetStage) << roomType;
    for (int step = 0; step < 20; ++step) The<World>().Step(0.05f);  // 2.5 s left
    EXPECT_EQ(HorseUtil::Ins().iBetStage, open) << roomType;
  }
}

// The course without its pictures: six horses under the moving track node, its first child the track picture.
class RacetrackTest : public testing::Test, public Tracked {
 protected:
  RacetrackTest() {
    Object& track = Object::Create("MoveRacetrack", &panel_.object());
    // Created before the horses, because the first child is taken as the picture.
    Object::Create("BG", &track);
    for (int id = 1; id <= horse::kHorses; ++id) {
      HorseBehavior& horse =
          Object::Create("Horse" + std::to_string(id), &track).AddComponent<HorseBehavior>();
      horse.HorseID = id;
      // Added in the order of their ids, so horse id is found at index id - 1.
      panel_.HorseBehaviors.push_back(&horse);
    }
    Mediator& ear = facade().RegisterMediator<Mediator>("ear");
    ear.Listen(HorseNoti::RuningEnd, *this, [this] { ++ends_; });
  }
  // Takes the ear away together with the ends_ that it counts in.
  ~RacetrackTest() override { facade().RemoveMediator("ear"); }

  static void Wait(float seconds) {
    // The same small slack against an extra step from rounding: 0.75 seconds are 15 steps.
    for (float waited = 0; waited < seconds - 0.001f; waited += 0.05f) The<World>().Step(0.05f);
  }

  // Adds one leg to a horse's path. The time is text, as in the message, so unreadable ones can be
  // given too.
  static void Leg(pb::HorseGameOverData& data, float x, float y, const std::string& time, int anim = 2) {
    pb::HorsePathData& point = *data.add_path();
    point.mutable_movepoint()->set_x(x);
    point.mutable_movepoint()->set_y(y);
    point.set_time(time);
    point.set_animid(anim);
  }

  Vec3 At(int id) const {
    return panel_.HorseBehaviors[static_cast<size_t>(id - 1)]->object().localPosition();
  }

  HorseUtil& round_ = HorseUtil::Ins();
  RacetrackPanel& panel_ = Object::Create("RacetrackPanel").AddComponent<RacetrackPanel>();
  int ends_ = 0;
};

TEST_F(RacetrackTest, TheGatesAndTheTrackFollowTheCanvasWidthOnEverySetUp) {
  round_.MapScaleX = 1.5f;
  // A second set-up must start from the unscaled figures: 2343 * 1.5 is 3514.5 both times, not 1.5
  // times as much again.
  for (int visit = 0; visit < 2; ++visit) {
    panel_.SetUp();
    panel_.InitialRacetrack();
    EXPECT_FLOAT_EQ(panel_.mRacetrackTran->localPosition().x, 2343 * 1.5f);
    EXPECT_FLOAT_EQ(panel_.mRacetrackTran->localPosition().y, -997.8f);
  }
  for (int id = 1; id <= horse::kHorses; ++id) {
    EXPECT_FLOAT_EQ(At(id).x, -4212);
    EXPECT_FLOAT_EQ(At(id).y, 1130 - 75.f * static_cast<float>(id - 1));
  }
  // The horse's width follows the scale, 155 * 1.5 = 232.5, and its height does not.
  EXPECT_FLOAT_EQ(panel_.HorseBehaviors[0]->object().localScale().x, 232.5f);
  EXPECT_FLOAT_EQ(panel_.HorseBehaviors[0]->object().localScale().y, 155);
  // The lowest horse is drawn last, in front; the track picture stays first.
  EXPECT_EQ(panel_.mRacetrackTran->Child(0).name(), "BG");
  EXPECT_EQ(panel_.mRacetrackTran->Child(horse::kHorses).name(), "Horse6");
  EXPECT_EQ(panel_.mRacetrackTran->Child(1).name(), "Horse1");
}

// Legs that do not read are skipped, a leg of "0" jumps, a horse with no figure is left out, and the first
// horse home ends the race for all.
TEST_F(RacetrackTest, HorsesRunTheirLegsAndTheFirstHomeEndsTheRace) {
  round_.MapScaleX = 1;
  panel_.SetUp();
  panel_.InitialRacetrack();
  pb::HorseGameOverS2C race;
  pb::HorseGameOverData& first = *race.add_horsedata();
  first.set_horseid(2);
  Leg(first, -2000, 1055, "0");
  Leg(first, -1000, 1055, "abc");
  Leg(first, -1500, 1055, "1.5");
  pb::HorseGameOverData& slow = *race.add_horsedata();
  slow.set_horseid(3);
  Leg(slow, 0, 980, "4");
  // There is no ninth horse, so this entry has nobody to move.
  race.add_horsedata()->set_horseid(9);
  round_.CurGameOverData = race;

  panel_.StartAnim();
  EXPECT_TRUE(panel_.iRuning);
  // The leg of "0" takes no time, so this step already goes on to the next leg: 500 units in 1.5 s
  // are about 3 in 0.01 s.
  The<World>().Step(0.01f);
  EXPECT_NEAR(At(2).x, -2000, 10);  // the jump, and a step along the next leg
  // 0.76 s of 1.5 s have passed, which is about 253 of the 500 units.
  Wait(0.75f);
  EXPECT_NEAR(At(2).x, -1750, 20);  // half way along the leg of 1.5 s, the unreadable one skipped
  // 1.56 s in all, just past the end of the leg, while horse 3 still has most of its 4 s to run.
  Wait(0.8f);
  EXPECT_FLOAT_EQ(At(2).x, -1500);
  EXPECT_EQ(ends_, 1);
  // The window stops every horse at the first end.
  panel_.StopAllHorseAnim();
  const float stopped = At(3).x;
  // Long enough for horse 3 to have come home if it were still running; it neither moves nor ends
  // the race again.
  Wait(4);
  EXPECT_FLOAT_EQ(At(3).x, stopped);
  EXPECT_EQ(ends_, 1);
}

TEST_F(RacetrackTest, AHorseWithNoPathIsHomeAtOnce) {
  panel_.SetUp();
  panel_.InitialRacetrack();
  pb::HorseGameOverS2C race;
  // The entry names a horse and has no legs. The race must still end, or the round would wait for
  // it without end.
  race.add_horsedata()->set_horseid(1);
  round_.CurGameOverData = race;
  panel_.StartAnim();
  The<World>().Step(0.01f);
  EXPECT_EQ(ends_, 1);
}

TEST(HorseRulesTest, FiguresAreWholeChipsOrTheirFraction) {
  // The figure is the amount divided by 1000, with no zeros at the end: 2500 is "2.5" and 1234567
  // is "1234.567".
  EXPECT_EQ(horse::Figure(10000), "10");
  EXPECT_EQ(horse::Figure(2500), "2.5");
  EXPECT_EQ(horse::Figure(0), "0");
  EXPECT_EQ(horse::Figure(-1000), "-1");
  EXPECT_EQ(horse::Figure(1234567), "1234.567");
}

}  // namespace
}  // namespace hall
