/*
 * Pushes server messages through the message dispatcher and checks which notifications LhdbProxy
 * raises for them. The fixture has a mediator append the name of each notification it hears to
 * heard_, and Deliver returns that list and empties it. A start, a drop or a room data counts only
 * while the proxy waits for it, so the tests send the request first and then the answer, while
 * exits and the jackpot arrive with no request before them. An answer refused as impossible leaves
 * its request waiting.
 */
#include "games/arcade/lhdb/lhdb_proxy.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/base/app_facade.h"
#include "engine/base/type.h"
#include "engine/scene/world.h"
#include "net/msg_registry.h"
#include "net/register.h"
#include "protocol/result_code.h"

namespace hall {
namespace {

constexpr int kRefused = 10024;

class LhdbProxyTest : public testing::Test, public Tracked {
 protected:
  LhdbProxyTest() {
    RegisterNet(The<Types>());
    Mediator& ear = facade().RegisterMediator<Mediator>("ear");
    // The callback copies the pointer in name, so it still holds the right name after the loop has
    // moved on. The ear listens before the proxy is registered below, so none of these names is
    // missed from then on.
    for (const char* name : {LhdbNoti::GetRoomData, LhdbNoti::GameStart, LhdbNoti::GameStartRefused,
                             LhdbNoti::Exitroom, LhdbNoti::LongZhuTanBao, LhdbNoti::LongZhuTanBaoRefused,
                             LhdbNoti::LongZhuTanBaoResult, LhdbNoti::LhdbJackpot}) {
      ear.Listen(name, *this, [this, name](const Value&) { heard_.push_back(name); });
    }
    facade().RegisterProxy<LhdbProxy>();
  }

  // The list is read right after the dispatch, so it holds what was raised during it or by a
  // request sent since the last Deliver. Two notifications from one message would show as two
  // entries and fail a one-entry expectation.
  std::vector<std::string> Deliver(MsgID id, MessagePtr message) {
    AGameNetMsgManager::Instance().DispatchMsgHandler({.Cmd = id, .Msg = std::move(message)});
    return std::exchange(heard_, {});
  }

  template <class Message, class Fill>
  static MessagePtr Make(Fill fill) {
    auto message = std::make_shared<Message>();
    fill(*message);
    return message;
  }

  // A join's answer, told `times` times.
  void Joined(int times = 1) {
    auto joined = std::make_shared<pb::LhdbJoinRoomS2C>();
    joined->set_irect(kResultSuccess);
    for (int i = 0; i < times; ++i) Deliver(MsgID::MSGID_LHDB_JOIN_ROOM, joined);
  }

  // A round of level 1 on a board of 16 gems of the kind given at key 3, the others of the first five kinds.
  static void Lay(pb::LhdbGameStartS2C& reply, int kind = 1) {
    reply.set_level(1);
    for (int i = 0; i < 16; ++i) {
      pb::LhdbResultData& gem = *reply.add_result();
      // Key 3 would get 1 + 3 % 5 = 4 from the pattern; kind takes its place, so a test can put
      // one impossible gem on an otherwise valid board. Ids run from 1 to 16, one above the key.
      gem.set_data(i == 3 ? kind : 1 + i % 5);
      gem.set_iid(i + 1);
    }
  }

  static MessagePtr Room(std::vector<int> lines, std::vector<int64_t> bets) {
    return Make<pb::LhdbGetRoomDataS2C>([&](pb::LhdbGetRoomDataS2C& room) {
      room.set_rank(1);
      for (int count : lines) room.add_zhushus(count);
      for (int64_t bet : bets) room.add_danzhudianshus(bet);
    });
  }

  // Member initialisers run before the constructor's body, and in this order, so the connection
  // manager is in place when the net and the proxy are registered.
  Object& core_ = Object::Create("CoreManager");
  ConnectionManager& game_ = core_.AddComponent<GameConnectionManager>();
  std::vector<std::string> heard_;
};

TEST_F(LhdbProxyTest, EachRoomDataOfAJoinReplacesTheBetLists) {
  using Heard = std::vector<std::string>;
  LhdbProxy& proxy = *LhdbProxy::instance();
  // Unasked, a room data is nobody's.
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GET_ROOM_DATA, Room({7}, {7})), Heard{});
  proxy.JionRoomReq({});
  Joined();
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GET_ROOM_DATA, Room({1, 2, 3, 4, 5}, {1000, 2000})),
            Heard{LhdbNoti::GetRoomData});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GET_ROOM_DATA, Room({7}, {7})), Heard{});
  // A join sent again before its answer, and the answer told twice: one room data is asked for and taken.
  proxy.JionRoomReq({});
  proxy.JionRoomReq({});
  Joined(2);
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GET_ROOM_DATA, Room({9}, {500})), Heard{LhdbNoti::GetRoomData});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GET_ROOM_DATA, Room({7}, {7})), Heard{});
  ASSERT_NE(LhdbProxy::instance(), nullptr);
  // Replaced, not appended: the list would otherwise read 1, 2, 3, 4, 5, 9. The unasked {7} that
  // came last did not get in either.
  EXPECT_EQ(LhdbProxy::instance()->zhuShuList, std::vector<int32_t>{9});
  EXPECT_EQ(LhdbProxy::instance()->danDianList, std::vector<int64_t>{500});
}

TEST_F(LhdbProxyTest, RefusalsAreToldApartFromWhatTheyRefuse) {
  using Heard = std::vector<std::string>;
  // The refused reply carries a valid board too, so the code alone decides between the two
  // notifications.
  const auto start = [](int code) {
    return Make<pb::LhdbGameStartS2C>([=](auto& reply) {
      reply.set_iret(code);
      Lay(reply);
    });
  };
  const auto exit = [](int code) {
    return Make<pb::LhdbExitRoomS2C>([=](auto& reply) { reply.set_result(code); });
  };
  const auto drop = [](int code) {
    return Make<pb::LhdbLootingS2C>([=](auto& reply) { reply.set_iret(code); });
  };
  LhdbProxy& proxy = *LhdbProxy::instance();
  proxy.GameStartReq({});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, start(kResultSuccess)), Heard{LhdbNoti::GameStart});
  proxy.GameStartReq({});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, start(kRefused)), Heard{LhdbNoti::GameStartRefused});
  // No request precedes either exit answer. A refused exit is heard as none of the names listened
  // for; a success is heard as Exitroom.
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDB_EXIT_ROOM, exit(kRefused)), Heard{});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDB_EXIT_ROOM, exit(kResultSuccess)), Heard{LhdbNoti::Exitroom});
  proxy.LongZhuTanBaoReq({});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDB_LOOTING_START, drop(kRefused)), Heard{LhdbNoti::LongZhuTanBaoRefused});
  proxy.LongZhuTanBaoReq({});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDB_LOOTING_START, drop(kResultSuccess)), Heard{LhdbNoti::LongZhuTanBao});
  const auto prizes = std::make_shared<pb::LhdbLootingResultS2C>();
  // Five prizes make a list that is told; a list of four is refused in a later test.
  for (int64_t prize : {1, 2, 3, 4, 5}) prizes->add_result(prize);
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDB_LOOTING_RESULTTAB, prizes), Heard{LhdbNoti::LongZhuTanBaoResult});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDB_JACKPOT, std::make_shared<pb::LhdbJackpotS2C>()),
            Heard{LhdbNoti::LhdbJackpot});
}

TEST_F(LhdbProxyTest, AReplyAnswersTheRequestThatWaitsOnce) {
  using Heard = std::vector<std::string>;
  const auto start = std::make_shared<pb::LhdbGameStartS2C>();
  start->set_iret(kResultSuccess);
  Lay(*start);
  const auto drop = std::make_shared<pb::LhdbLootingS2C>();
  drop->set_iret(kResultSuccess);
  LhdbProxy& proxy = *LhdbProxy::instance();
  // Unasked, then a start's answer and its repeat.
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, start), Heard{});
  proxy.GameStartReq({});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, start), Heard{LhdbNoti::GameStart});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, start), Heard{});
  // A start's answer does not answer a drop.
  proxy.GameStartReq({});
  // The start sent just before is still waiting here, so a proxy that kept one shared flag for all
  // requests would take the drop's answer.
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDB_LOOTING_START, drop), Heard{});
  // The room's data after a join is the server's word on a start that went out before it.
  proxy.JionRoomReq({});
  Joined();
  // The result is left unchecked because only the side effect counts: taking the room data ends
  // the wait of the start sent above, so its late answer is ignored.
  Deliver(MsgID::MSGID_LHDBR_GET_ROOM_DATA, Room({1}, {1000}));
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, start), Heard{});
}

TEST_F(LhdbProxyTest, AMessageThatNamesWhatCannotBeIsRefusedBeforeItAnswers) {
  using Heard = std::vector<std::string>;
  const auto round = [](int kind) {
    return Make<pb::LhdbGameStartS2C>([=](pb::LhdbGameStartS2C& reply) {
      reply.set_iret(kResultSuccess);
      Lay(reply, kind);
    });
  };
  const auto drop = [](int jar) {
    return Make<pb::LhdbLootingS2C>([=](pb::LhdbLootingS2C& reply) {
      reply.set_iret(kResultSuccess);
      reply.set_winindex(jar);
    });
  };
  const auto refusal = [](int kind) {
    return Make<pb::LhdbGameStartS2C>([=](pb::LhdbGameStartS2C& reply) {
      reply.set_iret(kRefused);
      Lay(reply, kind);
    });
  };
  LhdbProxy& proxy = *LhdbProxy::instance();
  proxy.GameStartReq({});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, round(99)), Heard{});
  // The round with kind 99 left the start waiting, so this one answers the same request. Kind 16
  // is accepted and 99 is not.
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, round(16)), Heard{LhdbNoti::GameStart});
  // A refusal that names a gem of no kind may hide a round that the server played: it answers nothing.
  proxy.GameStartReq({});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, refusal(99)), Heard{});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, refusal(1)), Heard{LhdbNoti::GameStartRefused});
  proxy.LongZhuTanBaoReq({});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDB_LOOTING_START, drop(5)), Heard{});
  // Jar 4 is accepted and jar 5 is not, and again the refused answer did not use up the request.
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDB_LOOTING_START, drop(4)), Heard{LhdbNoti::LongZhuTanBao});
  const auto prizes = std::make_shared<pb::LhdbLootingResultS2C>();
  for (int64_t prize : {1, 2, 3, 4}) prizes->add_result(prize);
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDB_LOOTING_RESULTTAB, prizes), Heard{});
}

TEST_F(LhdbProxyTest, ASecondImpossibleAnswerToOneStartAsksForTheRoom) {
  using Heard = std::vector<std::string>;
  const auto round = [](int kind) {
    return Make<pb::LhdbGameStartS2C>([=](pb::LhdbGameStartS2C& reply) {
      reply.set_iret(kResultSuccess);
      Lay(reply, kind);
    });
  };
  LhdbProxy& proxy = *LhdbProxy::instance();
  // One impossible answer to each of two starts, the first answered for real in between: the room waits.
  proxy.GameStartReq({});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, round(99)), Heard{});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, round(1)), Heard{LhdbNoti::GameStart});
  // The count of impossible answers begins again with this start: one before the real answer and
  // one after this request make two in all, yet the room is not asked for.
  proxy.GameStartReq({});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, round(99)), Heard{});
  EXPECT_FALSE(proxy.Waits(MsgID::MSGID_LHDBR_GET_ROOM_DATA));
  // A second to the same start: the room's data is asked for, and is the server's word on the start.
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, round(99)), Heard{});
  EXPECT_TRUE(proxy.Waits(MsgID::MSGID_LHDBR_GET_ROOM_DATA));
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GET_ROOM_DATA, Room({1}, {1000})), Heard{LhdbNoti::GetRoomData});
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, round(1)), Heard{});
  // An impossible answer that no start waits for asks for nothing.
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, round(99)), Heard{});
  // Two in a row would have asked for the room if a start were waiting; the room data taken above
  // ended that wait.
  EXPECT_EQ(Deliver(MsgID::MSGID_LHDBR_GAME_START, round(99)), Heard{});
  EXPECT_FALSE(proxy.Waits(MsgID::MSGID_LHDBR_GET_ROOM_DATA));
}

TEST_F(LhdbProxyTest, ARemovedProxyHearsNothingMore) {
  // Removal has to make instance() null and cut the dispatcher's way to the proxy, since the
  // dispatch below runs after the proxy has been given up.
  facade().RemoveProxy(LhdbProxy::NAME);
  EXPECT_EQ(LhdbProxy::instance(), nullptr);
  EXPECT_TRUE(Deliver(MsgID::MSGID_LHDBR_GET_ROOM_DATA, Room({1}, {1000})).empty());
}

}  // namespace
}  // namespace hall
