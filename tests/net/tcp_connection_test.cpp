/*
 * Runs a real TcpConnection against a hand-worked loopback peer and checks its bytes, events,
 * errors and shutdown. The fixture is the connection's INetHandler and also owns the codec,
 * registry and dispatcher, so a frame written by the peer ends up in pings_ and arrivals_. Tests
 * drive the connection by calling Update, which reports events, delivers packets and advances the
 * timeout by the time passed in. A connection must be started before the peer accepts, because
 * Accept blocks until one is pending.
 */
#include "net/tcp_connection.h"

#include <gmock/gmock.h>

#include <mutex>
#include <span>

#include "net/msg_registry.h"
#include "net/packet_dispatcher.h"
#include "net/packet_handler.h"
#include "peer.h"
#include "protocol/codec.h"
#include "protocol/lobby/heartbeat.pb.h"

namespace hall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::string_literals;

constexpr float kTimeout = 5;

// A ping whose encoding takes exactly `size` bytes, for sizes that need a three-byte length.
std::shared_ptr<pb::FLCSPing> PingOfSize(size_t size) {
  auto ping = std::make_shared<pb::FLCSPing>();
  // One byte of key and three of length precede the text, hence size - 4. Three length bytes cover
  // texts of 16'384 to 2'097'151 bytes; a shorter text would make the ping smaller than asked.
  ping->set_ip(std::string(size - 4, 'x'));
  return ping;
}

class TcpConnectionTest : public testing::Test, public Tracked, public INetHandler {
 protected:
  TcpConnectionTest() {
    registry_.RegisterMsgHandler(MsgID::MSGID_PING, {this, &TcpConnectionTest::OnPing});
    // A second handler under the same id: OnPing sees the decoded message or null, this one the
    // packet with its arrival time.
    registry_.RegisterMsgHandler(MsgID::MSGID_PING, {this, &TcpConnectionTest::OnPingPacket});
  }

  // The event list has no lock, so these four callbacks must run on the test's own thread, within
  // Update. Errors may come from another thread and are guarded by a mutex.
  void ConnectSuccessCallback(Threading) override { events_.push_back("success"); }
  void ConnectTimeoutCallback(Threading) override { events_.push_back("timeout"); }
  void ConnectFailCallback(Threading) override { events_.push_back("failure"); }
  void DisconnectCallback(Threading) override { events_.push_back("break"); }
  float GetConnectingTimeout() override { return kTimeout; }
  void ExceptionCaught(std::string_view error) override {
    std::scoped_lock lock(errors_mutex_);
    errors_.emplace_back(error);
  }

  void OnPing(const pb::FLCSPing* ping) { pings_.push_back(ping ? std::optional(*ping) : std::nullopt); }
  void OnPingPacket(const Packet& packet) { arrivals_.push_back(packet.Now); }

  std::vector<std::string> TakeErrors() {
    std::scoped_lock lock(errors_mutex_);
    return std::exchange(errors_, {});
  }

  void Start(int port) {
    connection_.Connect(kLoopback, port, this, &codec_, &dispatcher_);
    // A frame of zero length: it runs the connection's work without using up any of the timeout.
    connection_.Update(0);
  }
  bool RunUntil(const std::function<bool()>& done) {
    return Eventually(done, [this] { connection_.Update(0); });
  }
  bool RunUntilEvent(std::string_view event) {
    // Looks at the latest event only, so it returns at once if that event is left over from
    // before.
    return RunUntil([&] { return !events_.empty() && events_.back() == event; });
  }
  void Open() {
    // Lets a test open several times: an old event would otherwise spoil the exact lists compared
    // later.
    events_.clear();
    Start(peer_.port());
    peer_.Accept();
    ASSERT_TRUE(RunUntilEvent("success"));
  }
  void Send(MessagePtr message, MsgID id = MsgID::MSGID_PING) {
    connection_.SendPacket({.Cmd = id, .Msg = std::move(message)});
  }

  std::vector<std::string> events_;
  std::vector<std::optional<pb::FLCSPing>> pings_;
  std::vector<std::chrono::system_clock::time_point> arrivals_;
  std::mutex errors_mutex_;
  std::vector<std::string> errors_;

  Peer peer_;
  ANetMsgManager registry_;
  GatePacketHandler codec_;
  PacketDispatcher dispatcher_{registry_};
  // Declared last and so destroyed first, while the peer, codec, dispatcher and error list it uses
  // still exist.
  TcpConnection connection_{NetType::NetType_Gate};
};

TEST_F(TcpConnectionTest, RefusesBadArgumentsAndKeepsTheConnection) {
  const auto fails_with = [](const char* text) {
    return testing::ThrowsMessage<NetError>(testing::StrEq(text));
  };
  // No Connect has been made yet, so there is no host to go back to.
  EXPECT_THAT([&] { connection_.Reconnect(); }, fails_with("mHost is empty!"));
  Open();
  EXPECT_THAT([&] { connection_.Connect("", 1, this, &codec_, &dispatcher_); }, fails_with("host is empty!"));
  EXPECT_THAT([&] { Start(0); }, fails_with("port <= 0!"));
  EXPECT_THAT([&] { connection_.Connect("a", 1, this, nullptr, &dispatcher_); },
              fails_with("mPacketHandler is null!"));
  // None of the refused calls touched the open connection, so it still counts as connected.
  EXPECT_TRUE(connection_.Update(0));
}

TEST_F(TcpConnectionTest, WritesExactBytesInOrderEvenBeforeTheSuccessIsReported) {
  // Sent before there is a connection, so it is dropped: no frame with id 7 is among the bytes
  // read below.
  Send(nullptr, MsgID{7});
  Start(peer_.port());
  peer_.Accept();
  // Waits without calling Update, so the packets below are sent before the success is reported.
  ASSERT_TRUE(Eventually([&] { return connection_.IsConnected(); }));
  auto ping = std::make_shared<pb::FLCSPing>();
  ping->set_dwpingcount(5);
  Send(ping);
  Send(nullptr, MsgID{70000});
  connection_.Update(0);

  // The length counts the id and the body, low byte first: 2 + 2 = 4, then id 10001 as 11 27, then
  // the ping. The id field has 16 bits, so 70000 goes out as 70000 - 65536 = 4464, bytes 70 11.
  EXPECT_EQ(peer_.Read(10), "\x04\x00\x11\x27\x10\x05"s + "\x02\x00\x70\x11"s);
  // The peer can have the bytes before the sender has counted them, so the total is polled.
  EXPECT_TRUE(Eventually([&] { return connection_.GetTotalSendBytes() == 10; }));
}

TEST_F(TcpConnectionTest, ReadsFramesCutAtEveryByte) {
  Open();
  // Frames of 6, 4 and 5 bytes: a full ping, an empty body that is still a valid ping, and a key
  // without its value.
  const std::string stream = Frame(10001, "\x10\x07") + Frame(10001) + Frame(10001, "\x10");
  for (size_t cut = 1; cut < stream.size(); ++cut) {
    pings_.clear();
    peer_.Write(stream.substr(0, cut));
    // Gives the first piece time to arrive alone; sent back to back, the two could be read as one.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    peer_.Write(stream.substr(cut));
    ASSERT_TRUE(RunUntil([&] { return pings_.size() == 3; })) << cut;
    EXPECT_EQ(pings_[0].value().dwpingcount(), 7u);
    EXPECT_FALSE(pings_[1].value().has_dwpingcount());
    EXPECT_FALSE(pings_[2]) << "a body that does not parse arrives without a message";
  }
  // Cuts 1 to 14 send the 15 bytes 14 times, 210 in all.
  EXPECT_EQ(static_cast<size_t>(connection_.GetTotalRecvBytes()), stream.size() * (stream.size() - 1));
}

TEST_F(TcpConnectionTest, APacketCarriesTheTimeOfItsArrival) {
  Open();
  for (int round = 0; round < 2; ++round) {
    const auto before = std::chrono::system_clock::now();
    peer_.Write(Frame(10001) + Frame(10001));
    // Two arrivals per round, so 2 and then 4. The second round would catch a time kept from the
    // first.
    ASSERT_TRUE(RunUntil([&] { return arrivals_.size() == 2u * (round + 1); }));
    for (const auto arrival : std::span(arrivals_).last(2)) {
      EXPECT_LE(before, arrival);
      EXPECT_LE(arrival, std::chrono::system_clock::now());
    }
  }
}

TEST_F(TcpConnectionTest, ReadsTheLongestFramesBackToBack) {
  Open();
  // The largest length the two-byte field can hold: 65'533 of body and 2 of id make 65'535, or FF
  // FF. The text inside is 4 bytes shorter, 65'529.
  const std::string frame = Frame(10001, EncodeMessage(*PingOfSize(65'533)));
  ASSERT_EQ(frame.substr(0, 2), "\xFF\xFF");
  for (int i = 0; i < 20; ++i) peer_.Write(frame);
  ASSERT_TRUE(RunUntil([&] { return pings_.size() == 20; }));
  for (const auto& ping : pings_) EXPECT_EQ(ping.value().ip().size(), 65'529u);
}

TEST_F(TcpConnectionTest, ABrokenStreamEndsTheConnectionOnceAfterWhatCameBefore) {
  // The s suffix keeps the zero bytes, at which a plain literal would end. A length of 0 or 1
  // cannot even cover the two-byte id; 09 00 promises nine bytes, of which only the id follows.
  const std::pair<std::string, std::string> kCases[] = {
      {"\x00\x00"s, "_RecvThreadingFunc body length invalid:0"},
      {"\x01\x00\x11"s, "too short"},
      {"", "    _RecvThreadingFunc receive size = 0"},
      {"\x09"s, "    _RecvThreadingFunc receive size = 0"},
      {"\x09\x00\x11\x27"s, "receive size = 0"},
  };
  for (const auto& [bytes, error] : kCases) {
    pings_.clear();
    Open();
    peer_.Write(Frame(10001) + bytes);
    peer_.Close();
    ASSERT_TRUE(RunUntilEvent("break")) << error;
    // One more frame, to show that the break is not reported again.
    connection_.Update(0);
    EXPECT_THAT(events_, ElementsAre("success", "break"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error)));
    EXPECT_EQ(pings_.size(), 1u);
  }
}

TEST_F(TcpConnectionTest, AFrameOneByteOverTheLimitEndsTheConnection) {
  Open();
  // With 4 bytes of head this fills the limit of 64'512 exactly; the next ping is one byte longer,
  // is not sent, and ends the connection.
  Send(PingOfSize(64'508));
  EXPECT_EQ(peer_.ReadFrame().size(), 64'512u);
  Send(PingOfSize(64'509));
  EXPECT_EQ(peer_.ReadFrame(), "");
  ASSERT_TRUE(RunUntilEvent("break"));
  EXPECT_THAT(TakeErrors(), ElementsAre("GatePacketHandler total > buf.Length"));
}

TEST_F(TcpConnectionTest, WritingToADeadPeerIsABreakAndNoSignal) {
  Open();
  peer_.Close();
  // The first writes to a closed peer can still succeed, as the system only buffers them. Three
  // million bytes carry on until one fails, which on POSIX systems raises SIGPIPE and kills the
  // process unless it is suppressed.
  for (int i = 0; i < 50; ++i) Send(PingOfSize(60'000));
  EXPECT_TRUE(RunUntilEvent("break"));
}

TEST_F(TcpConnectionTest, DisconnectIsSilentAndLosesNothingAlreadyUnderWay) {
  Open();
  peer_.Write(Frame(10001));
  // Polls the counter without Update, so the ping has been received but not yet delivered when
  // Disconnect comes.
  ASSERT_TRUE(Eventually([&] { return connection_.status().packets_received == 1; }));
  Send(nullptr, MsgID{7});
  connection_.Disconnect();
  EXPECT_EQ(peer_.ReadFrame(), Frame(7));
  EXPECT_EQ(peer_.ReadFrame(), "");

  // Update reports no connection, yet still delivers the waiting ping, and adds no break event for
  // a close the caller asked for.
  EXPECT_FALSE(connection_.Update(0));
  EXPECT_EQ(pings_.size(), 1u);
  EXPECT_THAT(events_, ElementsAre("success"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TcpConnectionTest, APeerThatStopsReadingCannotHoldTheThreads) {
  auto connection = std::make_unique<TcpConnection>(NetType::NetType_Game);
  connection->Connect(kLoopback, peer_.port(), this, &codec_, &dispatcher_);
  ASSERT_TRUE(Eventually([&] { return connection->Update(0); }));
  peer_.Accept();
  const Packet big{.Cmd = MsgID{7}, .Msg = PingOfSize(60'000)};
  // 60 MB for a peer that reads nothing, far more than the socket buffers take, so the sending
  // side gets stuck.
  for (int i = 0; i < 1000; ++i) connection->SendPacket(big);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_LT(connection->GetTotalSendBytes(), 1000 * 60'000);
  // Has to return although a write is stuck; a destructor waiting for the peer would hang the test
  // here.
  connection.reset();
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TcpConnectionTest, ARefusalIsAFailureAndReconnectTriesAgain) {
  const Peer closed(Peer::Manner::Refuses);
  Start(closed.port());
  ASSERT_TRUE(RunUntilEvent("failure"));
  connection_.Reconnect();
  // Waits for a count, because the latest event is already a failure and RunUntilEvent would
  // return at once.
  ASSERT_TRUE(RunUntil([&] { return events_.size() == 2; }));
  EXPECT_THAT(events_, ElementsAre("failure", "failure"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("refused"), HasSubstr("refused")));
}

TEST_F(TcpConnectionTest, TheTimeoutCountsFrameTimeFromTheLatestAttempt) {
  const Peer silent(Peer::Manner::NeverAnswers);
  Start(silent.port());
  connection_.Update(kTimeout - 1);
  // Starts the count again: without that, the 4 from before and the 4 below would make 8, past the
  // timeout of 5.
  Start(silent.port());
  connection_.Update(kTimeout - 1);
  connection_.Update(1);
  EXPECT_THAT(events_, IsEmpty());
  // The count reached 5 in the frame before, but the timeout is reported only in this one; the
  // frame after adds no second report.
  connection_.Update(0);
  connection_.Update(0);
  EXPECT_THAT(events_, ElementsAre("timeout"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(TcpConnectionTest, OnlyTheLastOfSeveralAttemptsIsReported) {
  const Peer closed(Peer::Manner::Refuses);
  const Peer silent(Peer::Manner::NeverAnswers);
  const Peer other;
  for (int i = 0; i < 10; ++i) {
    // Thirty attempts, each replaced by the next: refused, unanswered or accepted by the system,
    // so that late results of every kind can turn up.
    for (const Peer* peer : {&closed, &silent, &other}) Start(peer->port());
  }
  Open();
  peer_.Write(Frame(10001));
  ASSERT_TRUE(RunUntil([&] { return pings_.size() == 1; }));
  // Open cleared the earlier events, so this catches an old attempt that reports afterwards.
  EXPECT_THAT(events_, ElementsAre("success"));
}

}  // namespace
}  // namespace hall
