// Frames from a loopback socket to a typed handler, against a bare loop that only reads and parses the same
// frames.
#include <fmt/format.h>
#include <pthread.h>
#include <time.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <cmath>
#include <cstring>
#include <latch>
#include <stdexcept>
#include <thread>

#include "engine/base/log.h"
#include "engine/base/registry.h"
#include "measures.h"
#include "net/msg_registry.h"
#include "net/packet_dispatcher.h"
#include "net/packet_handler.h"
#include "net/tcp_connection.h"
#include "protocol/frame.h"
#include "protocol/lobby/player.pb.h"

namespace hall {
namespace {

using asio::ip::tcp;
using Reply = pb::CGameShortDataRes;

constexpr int kFrames = 200'000;
constexpr int kRounds = 9;
constexpr MsgID kId = MsgID::MSGID_NEWSHORTDATA_RES;
constexpr int64_t kChips = 123'456'789;
constexpr size_t kBareBufferSize = 409'600;
constexpr auto kFramePause = std::chrono::microseconds(200);

std::string MakeStream() {
  Reply reply;
  reply.set_iresultid(10000);
  reply.set_iuserid(100001);
  reply.mutable_stuserchips()->set_ilongvalue(kChips);
  reply.set_szuserhead("12");
  reply.set_szusername("Lucky Lin");
  reply.set_iuserviplevel(3);
  std::string frame;
  GatePacketHandler().HandlerSend(frame, {.Cmd = kId, .Msg = std::make_shared<Reply>(reply)});
  std::string stream;
  for (int i = 0; i < kFrames; ++i) stream += frame;
  return stream;
}

class Counter : public Tracked, public INetHandler {
 public:
  void OnReply(const Reply& reply) { chips_ += reply.stuserchips().ilongvalue(); }
  bool Done() const { return chips_ == kChips * kFrames; }

  void ConnectSuccessCallback(Threading) override {}
  void ConnectTimeoutCallback(Threading) override { throw NetError("timed out"); }
  void ConnectFailCallback(Threading) override { throw NetError("refused"); }
  void DisconnectCallback(Threading) override { throw NetError("broken"); }
  void ExceptionCaught(std::string_view) override {}
  float GetConnectingTimeout() override { return 1; }

 private:
  int64_t chips_ = 0;
};

void ReadBare(int port) {
  asio::io_context io;
  tcp::socket socket(io);
  socket.connect({asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)});
  std::string buffer(kBareBufferSize, '\0');
  size_t held = 0;
  for (Counter counter; !counter.Done();) {
    held += socket.read_some(asio::buffer(buffer) + held);
    std::string_view stream(buffer.data(), held);
    while (const auto contents = TakeFrame(stream)) {
      const std::string_view body = contents->substr(kIdFieldSize);
      Reply reply;
      reply.ParsePartialFromArray(body.data(), static_cast<int>(body.size()));
      counter.OnReply(reply);
    }
    held = stream.size();
    std::memmove(buffer.data(), stream.data(), held);
  }
}

void ReadDispatched(int port) {
  Counter counter;
  ANetMsgManager registry;
  registry.RegisterMsgHandler(kId, {&counter, &Counter::OnReply});
  const GatePacketHandler codec;
  PacketDispatcher dispatcher(registry);
  TcpConnection connection(NetType::NetType_Gate);
  connection.Connect("127.0.0.1", port, &counter, &codec, &dispatcher);
  while (!counter.Done()) {
    connection.Update(0);
    std::this_thread::sleep_for(kFramePause);
  }
}

// One round: a server thread writes the stream to a loopback socket and `read` takes it in. The round has a
// core of its own (`OwnCore`), and every thread that it starts runs there too, for a thread takes its
// creator's core and priority. The reading side's work is spread over threads (the transport reads and
// parses on threads of its own, while the loop that waits for it sleeps), so it counts by the process's CPU
// clock, less the server thread's own.
void TimeRound(const std::string& stream, void (*read)(int port), bench::LeastFrames& rounds) {
  const auto core = rounds.Round();
  asio::io_context io;
  tcp::acceptor acceptor(io, {asio::ip::address_v4::loopback(), 0});
  tcp::socket socket(io);
  const int port = acceptor.local_endpoint().port();
  std::latch counted(1);  // the server's clock can be read only while its thread lives
  std::jthread server([&] {
    acceptor.accept(socket);
    asio::write(socket, asio::buffer(stream));
    counted.wait();
  });
  const struct Release {
    std::latch& latch;
    ~Release() { latch.count_down(); }
  } release{counted};
  clockid_t serverClock{};
  if (pthread_getcpuclockid(server.native_handle(), &serverClock) != 0)
    throw std::runtime_error("the server thread has no clock");
  const double serverBefore = bench::ClockMilliseconds(serverClock);
  const bench::Clocked whole = bench::Milliseconds([&] { read(port); }, CLOCK_PROCESS_CPUTIME_ID);
  rounds.Note({whole.cpu - (bench::ClockMilliseconds(serverClock) - serverBefore), whole.wall});
}

}  // namespace
}  // namespace hall

int main() {
  using namespace hall;
  const Registry registry;
  Log::SetLevel(LogLevel::Off);
  const std::string stream = MakeStream();
  // A round of each in turn, on the same core.
  bench::LeastFrames bareRounds(1), dispatchedRounds(1);
  while (bareRounds.Wants(kRounds)) {
    TimeRound(stream, ReadBare, bareRounds);
    TimeRound(stream, ReadDispatched, dispatchedRounds);
  }
  const bench::Clocked bare = bareRounds.Mean(), dispatched = dispatchedRounds.Mean();
  fmt::print("net.bare_parse_ms {:.1f}\nnet.bare_parse_wall_ms {:.1f}\n", bare.cpu, bare.wall);
  fmt::print("net.dispatch_ms {:.1f}\nnet.dispatch_wall_ms {:.1f}\n", dispatched.cpu, dispatched.wall);
  fmt::print("net.dispatch_vs_bare_parse {:.2f}\nnet.dispatch_vs_bare_parse_wall {:.2f}\n",
             dispatched.cpu / bare.cpu, dispatched.wall / bare.wall);
}
