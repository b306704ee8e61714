/*
 * Runs the gate, game and login connection managers against a local peer and checks what they
 * send, report, queue and log. Outcomes reach the test through connect callbacks and facade
 * events, both gathered in one list so that their order can be compared. Stepping the world runs
 * the frames on which results and received messages are handed out. The heartbeat tests drive time
 * by hand, through a stepped pacer, the wall clock or counted frames, except for one that uses a
 * real thread.
 */
#include "net/connection_managers.h"

#include <gmock/gmock.h>

#include <mutex>

#include "core/base/app_facade.h"
#include "core/base/global_variable.h"
#include "engine/base/type.h"
#include "engine/base/wall_clock.h"
#include "engine/scene/world.h"
#include "net/heartbeat.h"
#include "net/net_proxy.h"
#include "net/pacer.h"
#include "net/register.h"
#include "net/tcp_connection.h"
#include "peer.h"
#include "protocol/codec.h"
#include "protocol/lobby/envelope.pb.h"
#include "protocol/lobby/heartbeat.pb.h"
#include "protocol/lobby/signin.pb.h"

namespace hall {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr MsgID kRequest{1211};

pb::FLCSPing Ping(uint32_t count) {
  pb::FLCSPing ping;
  ping.set_dwpingcount(count);
  return ping;
}

// Leaves the facade inside its own handler.
class OneReplyProxy : public NetProxy {
 public:
  explicit OneReplyProxy(std::vector<std::string>& tokens) : NetProxy("OneReply"), tokens_(tokens) {}
  void OnRegister() override { Handle(game(), MsgID::MSGID_LOGIN_RES, &OneReplyProxy::OnReply); }

 private:
  void OnReply(const pb::CSMsgBody& body) {
    // Leaving first and touching tokens_ afterwards makes the handler depend on the proxy staying
    // alive until it returns.
    facade().Remove(this);
    tokens_.push_back(body.webtoken());
  }

  // Belongs to the test and has to outlive the proxy.
  std::vector<std::string>& tokens_;
};

// Holds the three managers on one object and records in heard_ what they report. Being Tracked, it
// can own the listeners and callbacks that capture it.
class ConnectionsTest : public testing::Test, public Tracked {
 protected:
  ConnectionsTest() {
    RegisterNet(The<Types>());
    The<WallClock>().Advance(0);
    Mediator& ear = facade().RegisterMediator<Mediator>("ear");
    for (const char* name :
         {"need_connect_gate", "gate_connect_success", "gate_connect_failure", "gate_connect_break",
          "gate_connect_timeout", "gate_connect_pingovertime", "msgid_gate_ping", "game_connect_success",
          "game_connect_failure", "game_ping_timeout"}) {
      // A numeric body is recorded as its number, so a ping delay reads as 42, and other events by
      // name. The name is captured by value because the loop variable changes.
      ear.Listen(name, *this, [this, name](const Value& body) {
        heard_.push_back(body.IsNumber() ? body.ToString() : name);
        body_ = body;
      });
    }
  }

  Owned<void(bool)> Callback() {
    return {*this, [this](bool connected) { heard_.push_back(connected ? "true" : "false"); }};
  }
  static void Step(float seconds = 0) { The<World>().Step(seconds); }
  // Steps frames until enough has been heard, then takes the list and leaves it empty for the next
  // wait. If the wait runs out it returns what there is, and the caller's matcher shows the
  // difference.
  std::vector<std::string> AwaitHeard(size_t count) {
    Eventually([&] { return heard_.size() >= count; }, [] { Step(); });
    return std::exchange(heard_, {});
  }
  // Connects a manager to the peer and forgets the events of doing so, so that a test sees only
  // what follows. A failed assertion here leaves this helper, not the test.
  void Open(ConnectionManager& manager) {
    manager.Connect(kLoopback, peer_.port());
    Step();
    peer_.Accept();
    ASSERT_TRUE(
        Eventually([&] { return manager.transport().state() == NET_STATE::ns_Connected; }, [] { Step(); }));
    heard_.clear();
  }
  // Waits until the frame has been received before stepping; a step taken too early would find no
  // message to hand out.
  void Deliver(ConnectionManager& manager, const std::string& frame) {
    const uint64_t before = manager.transport().status().packets_received;
    peer_.Write(frame);
    ASSERT_TRUE(Eventually([&] { return manager.transport().status().packets_received > before; }));
    Step();
  }
  // Skips the frame head, since only the body is protobuf.
  pb::FLCSPing ReadPing() {
    pb::FLCSPing ping;
    DecodeMessage(peer_.ReadFrame().substr(kFrameHeadSize), ping);
    return ping;
  }
  // The pacer has to be in place before the ping starts. NetWorkPing takes ownership, so the
  // returned reference is good only while that pacer stays set.
  SteppedPacer& StartSteppedHeartbeat() {
    auto owned = std::make_unique<SteppedPacer>();
    SteppedPacer& pacer = *owned;
    NetWorkPing::Ins().SetPacer(std::move(owned));
    Open(gate_);
    NetWorkPing::Ins().StartGatePing();
    return pacer;
  }

  Peer peer_;
  // Declared before the managers because members are initialised in order and the managers are its
  // components.
  Object& core_ = Object::Create("CoreManager");
  ConnectionManager& gate_ = core_.AddComponent<GateConnectionManager>();
  ConnectionManager& game_ = core_.AddComponent<GameConnectionManager>();
  ConnectionManager& login_ = core_.AddComponent<LoginConnectionManager>();
  std::vector<std::string> heard_;
  Value body_;
};

TEST_F(ConnectionsTest, OutcomesReachTheCallbackFirstAndThenTheFacade) {
  const Peer closed(Peer::Manner::Refuses);
  const Peer silent(Peer::Manner::NeverAnswers);
  // For login only the callback speaks; the game and gate attempts are each followed by an event.
  login_.Connect(kLoopback, closed.port(), Callback());
  EXPECT_THAT(AwaitHeard(1), ElementsAre("false"));
  game_.Connect(kLoopback, closed.port(), Callback());
  EXPECT_THAT(AwaitHeard(2), ElementsAre("false", "game_connect_failure"));

  gate_.Connect(kLoopback, silent.port(), Callback());
  // Twenty frames of 0.25 make five seconds without an answer, long enough for the timeout.
  for (int frame = 0; frame < 20; ++frame) Step(0.25f);
  EXPECT_THAT(AwaitHeard(2), ElementsAre("false", "gate_connect_timeout"));
  gate_.Connect(kLoopback, peer_.port(), Callback());
  Step();
  peer_.Accept();
  // The peer closes before the success has been handed out, yet success must still be told before
  // the break.
  peer_.Close();
  EXPECT_THAT(AwaitHeard(3), ElementsAre("true", "gate_connect_success", "gate_connect_break"));
}

TEST_F(ConnectionsTest, ADownGateAsksForAConnectionExceptForPingsAndReauthentication) {
  // Three messages, one event: only the ordinary request asks for a connection, and it travels in
  // the event's body.
  for (const MsgID id : {MsgID::MSGID_PING, MsgID::MSGID_RECONNECT_REQ, kRequest}) gate_.SendMsg(id);
  ASSERT_THAT(heard_, ElementsAre("need_connect_gate"));
  EXPECT_EQ(body_.Get<Packet>()->Cmd, kRequest);
}

TEST_F(ConnectionsTest, ADownGameQueuesCopiesAndConnectsWithoutTheEarlierCallback) {
  const Peer silent(Peer::Manner::NeverAnswers);
  // This attempt is still pending when the send below starts another. Its callback would add an
  // entry to heard_, so the single event shows that it was dropped.
  game_.Connect(kLoopback, silent.port(), Callback());
  globals().gameIP = kLoopback;
  globals().gamePort = peer_.port();
  const auto reused = std::make_shared<pb::FLCSPing>(Ping(1));
  game_.SendMsg(kRequest, reused);
  // Changing the message after the send must not reach the queue, which has to hold a copy.
  reused->set_dwpingcount(2);

  EXPECT_THAT(AwaitHeard(1), ElementsAre("game_connect_success"));
  ASSERT_EQ(connections().gameSendMsgObjList.size(), 1u);
  // The two bytes are field 2 with value 1, the count at the time of the send; 2 would mean a
  // shared message.
  EXPECT_EQ(EncodeMessage(*connections().gameSendMsgObjList[0].Msg), "\x10\x01");
}

TEST_F(ConnectionsTest, LoginSharesTheGamesHandlersKeepsBindRepliesAndLogsNoSecret) {
  std::string log;
  std::vector<std::string> tokens;
  // Its handler is registered on the game connection, while the replies below arrive on the login
  // one.
  facade().RegisterProxy<OneReplyProxy>(tokens);
  {
    const LogListener listener([&](LogLevel, std::string_view line) { log += line; });
    Open(login_);
    pb::SQLoginCheck check;
    check.set_account("ann");
    check.set_password("hunter2");
    login_.SendMsg(MsgID::MSGID_LOGIN_CHECK, check);
    pb::CSMsgBody body;
    body.set_webtoken("hunter3");
    // The same reply comes twice, but the proxy leaves during the first, so the token is recorded
    // once.
    for (int i = 0; i < 2; ++i) Deliver(login_, Frame(2, EncodeMessage(body)));
  }
  EXPECT_THAT(tokens, ElementsAre("hunter3"));
  // Both secret values begin alike, so one matcher covers what was sent and what was received. The
  // account and the field's name may be logged.
  EXPECT_THAT(log, AllOf(HasSubstr("ann"), HasSubstr("webToken"), Not(HasSubstr("hunter"))));

  // The first bind reply arrives before haveSendBind is set and is kept; the second, after it,
  // must not overwrite it.
  Deliver(login_, Frame(4, "\x08\x01"));
  connections().haveSendBind = true;
  Deliver(login_, Frame(4, "\x08\x02"));
  EXPECT_EQ(EncodeMessage(*connections().bindResData), "\x08\x01");
}

TEST_F(ConnectionsTest, ScriptsSendHandleAndUnregister) {
  Open(gate_);
  const Value handler = Value::Function([&](Value::Arguments arguments) {
    // The message is the second argument, and its field goes by dwPingCount here, not by the
    // lower-case C++ accessor.
    heard_.push_back(GetField(arguments[1], "dwPingCount").ToString());
    return Value();
  });
  CallMethod(gate_, "RegisterMsgHandler", Value::List{10001, handler});
  CallMethod(gate_, "SendMsg", Value::List{10001, Ping(3)});
  const std::string echo = peer_.ReadFrame();
  Deliver(gate_, echo);
  CallMethod(gate_, "UnregisterMsgHandler", Value::List{handler});
  // The same frame again, now without a handler, so 3 stays the only entry.
  Deliver(gate_, echo);
  EXPECT_THAT(heard_, ElementsAre("3"));
}

TEST_F(ConnectionsTest, TheGateIsDroppedAfterFiveUnansweredPings) {
  SteppedPacer& pacer = StartSteppedHeartbeat();
  pacer.Advance(3s);
  // The first ping is answered, so the silence starts with the second.
  NetWorkPing::Ins().GatePingRes(ReadPing());
  // Four beats send pings 2 to 5, and four unanswered pings do not drop the gate yet.
  pacer.Advance(12s);
  Step();
  EXPECT_THAT(heard_, IsEmpty());
  // Ten more beats bring only ping 6, the fifth without an answer; then the gate is dropped, and
  // the peer reads nothing more.
  pacer.Advance(30s);
  Step();
  EXPECT_THAT(heard_, ElementsAre("gate_connect_pingovertime"));
  for (uint32_t count = 2; count <= 6; ++count) EXPECT_EQ(ReadPing().dwpingcount(), count);
  EXPECT_EQ(peer_.ReadFrame(), "");
}

TEST_F(ConnectionsTest, ALateAnswerFromBeforeAClearDoesNotDropTheGate) {
  SteppedPacer& pacer = StartSteppedHeartbeat();
  // The count 40 is ahead of every ping sent since the start. Taken as a distance from the current
  // count it would look like a long silence, and the next beat would drop the gate.
  NetWorkPing::Ins().GatePingRes(Ping(40));
  pacer.Advance(3s);
  Step();
  EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(ConnectionsTest, TheGateDelayIsTimedLocallyAndPostedWhenItChanges) {
  SteppedPacer& pacer = StartSteppedHeartbeat();
  // 0.042 seconds is posted as 42 milliseconds, the same delay again is not posted, and 12 seconds
  // is capped at 9999.
  for (const double delay : {0.042, 0.042, 12.0}) {
    pacer.Advance(3s);
    The<WallClock>().Advance(delay);
    NetWorkPing::Ins().GatePingRes(ReadPing());
  }
  EXPECT_THAT(heard_, ElementsAre("42", "9999"));
}

TEST_F(ConnectionsTest, TheGateHeartbeatBeatsOnItsOwnThreadWhileNoFramesRun) {
  // Ignores the interval asked for and beats every millisecond, so the real thread is tested
  // without long waits.
  struct HurriedPacer : ThreadPacer {
    HurriedPacer() : ThreadPacer("test") {}
    void Start(std::chrono::milliseconds, std::function<void()> beat) override {
      ThreadPacer::Start(1ms, beat);
    }
  };
  NetWorkPing::Ins().SetPacer(std::make_unique<HurriedPacer>());
  Open(gate_);
  NetWorkPing::Ins().StartGatePing();
  NetWorkPing::Ins().GatePingRes(ReadPing());
  // No frame is stepped while these are read, so the pings can come only from the pacer's thread.
  // The event below is collected once frames run again.
  for (int unanswered = 0; unanswered < 4; ++unanswered) EXPECT_EQ(ReadPing().ip(), "127.0.0.1");
  EXPECT_THAT(AwaitHeard(1), ElementsAre("gate_connect_pingovertime"));
}

TEST_F(ConnectionsTest, TheGameHeartbeatMeasuresTheDelayAndGivesUpOnTheFiftiethSilence) {
  const auto beat = [](int times) {
    // Twelve frames of 0.25 seconds make one heartbeat of three seconds.
    for (int frame = 0; frame < times * 12; ++frame) Step(0.25f);
  };
  Open(game_);
  core_.AddComponent<GamePing>();
  beat(1);
  The<WallClock>().Advance(0.08);
  Deliver(game_, peer_.ReadFrame());
  // The answer comes 80 milliseconds after the ping, and the delay is half the round trip.
  EXPECT_NEAR(globals().gameNetDelayTime, 40, 0.01);
  // An answer with a count that was never sent must not disturb the counting of silences that
  // follows.
  Deliver(game_, Frame(10001, EncodeMessage(Ping(900))));

  // The first ping was answered, so these are 49 silences, one short of the limit.
  beat(49);
  EXPECT_THAT(heard_, IsEmpty());
  beat(1);
  EXPECT_THAT(heard_, ElementsAre("game_ping_timeout"));
  beat(2);
  // A ping sent on a closed game connection would be queued, so an empty queue means that none was
  // sent.
  EXPECT_THAT(connections().gameSendMsgObjList, IsEmpty()) << "a disconnect switches the heartbeat off";
}

}  // namespace
}  // namespace hall
